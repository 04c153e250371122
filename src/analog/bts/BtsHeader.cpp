/*
 * Decodes the fields of the two 512-byte BTS headers that CBts keeps in m_firstHeader and
 * m_secondHeader. Words are read through CByteReader at fixed byte offsets, and times are built in
 * single precision from seconds and milliseconds. The tables of header 2 are addressed by file
 * offset and shifted back by one header size. Texts are cut at their first NUL and padded with
 * blanks. Until ReadHeaders has filled the zero-initialised arrays, words read 0 and texts read as
 * blanks.
 */
#include "analog/bts/Bts.h"

#include "base/ByteReader.h"

namespace {

constexpr size_t kLabelAt = 12;
constexpr size_t kLabelWidth = 8;
constexpr size_t kUnitsAt = 268;
constexpr size_t kUnitsWidth = 4;
constexpr size_t kSetupAt = 398;
constexpr size_t kSetupWidth = 12;

int16_t WordAt(const std::array<uint8_t, CBts::kHeaderSize>& header, size_t offset)
{
    // Each call makes a fresh reader, so no read position is shared between getters.
    CByteReader in(header.data(), header.size());
    in.Seek(offset);
    return in.ReadSignedWord();
}

// Table at offset of header 2, whose offsets count from the start of the file.
int16_t TableEntry(const std::array<uint8_t, CBts::kHeaderSize>& header, size_t offset, int slot)
{
    if (slot < 0 || slot >= CBts::kSlots)
        return 0;
    // For example, GetGain(3) reads offset 576 - 512 + 6 = 70 within header 2.
    return WordAt(header, offset - CBts::kHeaderSize + 2 * static_cast<size_t>(slot));
}

float SecondsOf(int16_t seconds, int16_t milliseconds)
{
    // The arithmetic is in float: 12 seconds and 345 ms give 12 + 345 x 0.001f, rounded to single
    // precision; WorkOutFrameCount widens the result to double only afterwards.
    const float milli = 0.001f;
    return static_cast<float>(seconds) + static_cast<float>(milliseconds) * milli;
}

// The bytes before the first NUL, padded with blanks: the recording software leaves
// filler after the NUL that is no part of the text.
std::string TextField(const std::array<uint8_t, CBts::kHeaderSize>& header, size_t offset, size_t width)
{
    CByteReader in(header.data(), header.size());
    in.Seek(offset);
    std::string text = in.ReadText(width);
    text.resize(width, ' ');
    return text;
}

}  // namespace

int16_t CBts::GetStartMilliseconds() const { return WordAt(m_firstHeader, 0); }
int16_t CBts::GetStartSeconds() const { return WordAt(m_firstHeader, 2); }
int16_t CBts::GetEndMilliseconds() const { return WordAt(m_firstHeader, 4); }
int16_t CBts::GetEndSeconds() const { return WordAt(m_firstHeader, 6); }
int16_t CBts::GetStoredChannelCount() const { return WordAt(m_firstHeader, 8); }
int16_t CBts::GetRate() const { return WordAt(m_firstHeader, 10); }
int16_t CBts::GetExecution() const { return WordAt(m_firstHeader, 396); }
int16_t CBts::GetFswPresent() const { return WordAt(m_firstHeader, 438); }

float CBts::GetStartTime() const { return SecondsOf(GetStartSeconds(), GetStartMilliseconds()); }
float CBts::GetEndTime() const { return SecondsOf(GetEndSeconds(), GetEndMilliseconds()); }

int16_t CBts::GetScale(int slot) const { return TableEntry(m_secondHeader, 512, slot); }
int16_t CBts::GetGain(int slot) const { return TableEntry(m_secondHeader, 576, slot); }
int16_t CBts::GetHpfreq(int slot) const { return TableEntry(m_secondHeader, 640, slot); }
int16_t CBts::GetLpfreq(int slot) const { return TableEntry(m_secondHeader, 704, slot); }
int16_t CBts::GetRectification(int slot) const { return TableEntry(m_secondHeader, 768, slot); }
int16_t CBts::GetIntegral(int slot) const { return TableEntry(m_secondHeader, 832, slot); }

std::string CBts::GetChannelLabel(int slot) const
{
    if (slot < 0 || slot >= kSlots)
        return std::string(kLabelWidth, ' ');
    // Slot 2's label lies at 12 + 8 x 2 = 28, bytes 28 to 35.
    return TextField(m_firstHeader, kLabelAt + kLabelWidth * static_cast<size_t>(slot), kLabelWidth);
}

std::string CBts::GetChannelUnits(int slot) const
{
    if (slot < 0 || slot >= kSlots)
        return std::string(kUnitsWidth, ' ');
    // The last slot, 31, takes bytes 392 to 395, just before the execution word at 396.
    return TextField(m_firstHeader, kUnitsAt + kUnitsWidth * static_cast<size_t>(slot), kUnitsWidth);
}

std::string CBts::GetSetupFile() const { return TextField(m_firstHeader, kSetupAt, kSetupWidth); }
