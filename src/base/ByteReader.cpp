/*
 * Reads bytes, words, reals and text from a byte span in memory through a moving offset, decoding
 * numbers by processor format. The constructor calls SetFormat, which picks the word and real
 * decoders that ReadWord and ReadReal then call through pointers. Every read goes through Take,
 * which checks bounds and sets the sticky failure flag. Until ClearFailure is called, each later
 * read returns zeros, so a caller can make a run of reads and check Good once at the end. The
 * static bulk decoders handle the same formats without a reader and without bounds checks.
 */
#include "base/ByteReader.h"

#include <bit>
#include <cstring>

// The plain copies in DecodeWords and DecodeReals are only right on a little-endian host, so the
// build stops anywhere else.
static_assert(std::endian::native == std::endian::little, "words and reals are copied as host values");

namespace {

uint16_t LittleWord(const uint8_t* b)
{
    // Low byte first: stored 0x34 0x12 gives 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint16_t BigWord(const uint8_t* b)
{
    // High byte first: stored 0x12 0x34 gives 0x1234.
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

float RealFromLittleBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    const uint32_t bits = static_cast<uint32_t>(b0) | (static_cast<uint32_t>(b1) << 8) |
                          (static_cast<uint32_t>(b2) << 16) | (static_cast<uint32_t>(b3) << 24);
    // The assembled bits are reinterpreted, not converted, with b0 as the least significant byte.
    return std::bit_cast<float>(bits);
}

}  // namespace

float DecodeIntelReal(const uint8_t* b)
{
    return RealFromLittleBytes(b[0], b[1], b[2], b[3]);
}

// VAX F-floating: the 16-bit halves are swapped and the exponent is biased by two
// more than IEEE, so lowering the second stored byte by one divides by four.
float DecodeDecReal(const uint8_t* b)
{
    // The all-zero pattern is returned as zero directly rather than going through the exponent
    // adjustment below.
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0)
        return 0.0f;
    // Stored bytes 2 and 3 become the low half and bytes 0 and 1 the high half, with the exponent
    // lowered as described above.
    return RealFromLittleBytes(b[2], b[3], b[0], static_cast<uint8_t>(b[1] - 1));
}

float DecodeMipsReal(const uint8_t* b)
{
    // Reversed because MIPS stores the most significant byte first.
    return RealFromLittleBytes(b[3], b[2], b[1], b[0]);
}

CByteReader::CByteReader(const uint8_t* data, size_t size, ProcessorFormat format)
    : m_pData(data), m_nSize(data ? size : 0)
{
    SetFormat(format);
}

void CByteReader::SetFormat(ProcessorFormat format)
{
    m_format = format;
    // Only MIPS words are big-endian; Intel and DEC words share one decoder.
    m_pDecodeWord = format == ProcessorFormat::Mips ? BigWord : LittleWord;
    switch (format) {
    case ProcessorFormat::Dec: m_pDecodeReal = DecodeDecReal; break;
    case ProcessorFormat::Mips: m_pDecodeReal = DecodeMipsReal; break;
    // Intel and any other value fall here.
    default: m_pDecodeReal = DecodeIntelReal; break;
    }
}

bool CByteReader::Seek(uint64_t offset)
{
    // An offset equal to the size is allowed and leaves Remaining at 0; a failed seek still moves
    // to the end.
    if (offset > m_nSize) {
        m_nOffset = m_nSize;
        m_bFailed = true;
        return false;
    }
    m_nOffset = static_cast<size_t>(offset);
    return true;
}

bool CByteReader::Skip(uint64_t count)
{
    // Comparing against Remaining rather than adding count to the offset keeps the test free of
    // overflow.
    if (count > Remaining()) {
        m_nOffset = m_nSize;
        m_bFailed = true;
        return false;
    }
    m_nOffset += static_cast<size_t>(count);
    return true;
}

const uint8_t* CByteReader::Take(size_t count)
{
    // Once failed, even a read that would fit is refused, so reads after a failed Seek cannot
    // return misplaced data.
    if (m_bFailed || count > Remaining()) {
        m_nOffset = m_nSize;
        m_bFailed = true;
        return nullptr;
    }
    const uint8_t* p = m_pData + m_nOffset;
    m_nOffset += count;
    return p;
}

uint8_t CByteReader::ReadByte()
{
    const uint8_t* p = Take(1);
    return p ? *p : 0;
}

uint16_t CByteReader::ReadWord()
{
    const uint8_t* p = Take(2);
    return p ? m_pDecodeWord(p) : 0;
}

float CByteReader::ReadReal()
{
    const uint8_t* p = Take(4);
    return p ? m_pDecodeReal(p) : 0.0f;
}

bool CByteReader::ReadBytes(void* dest, size_t count)
{
    const uint8_t* p = Take(count);
    if (!p)
        return false;
    // A zero count skips memcpy, which needs valid pointers even for no bytes.
    if (count)
        std::memcpy(dest, p, count);
    return true;
}

std::string CByteReader::ReadText(size_t count)
{
    const uint8_t* p = Take(count);
    if (!p)
        return std::string();
    const void* nul = count ? std::memchr(p, 0, count) : nullptr;
    // The whole count is consumed either way: "AB\0C" with count 4 gives "AB" and moves the offset
    // by 4.
    const size_t length = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - p) : count;
    return std::string(reinterpret_cast<const char*>(p), length);
}

void CByteReader::DecodeWords(ProcessorFormat format, const uint8_t* src, int16_t* dest, size_t count)
{
    // Intel and DEC words are little-endian like the host, so they copy unchanged.
    if (format != ProcessorFormat::Mips) {
        if (count)
            std::memcpy(dest, src, count * 2);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        dest[i] = static_cast<int16_t>(BigWord(src + 2 * i));
}

void CByteReader::DecodeReals(ProcessorFormat format, const uint8_t* src, float* dest, size_t count)
{
    switch (format) {
    case ProcessorFormat::Dec:
        for (size_t i = 0; i < count; ++i)
            dest[i] = DecodeDecReal(src + 4 * i);
        break;
    case ProcessorFormat::Mips:
        for (size_t i = 0; i < count; ++i)
            dest[i] = DecodeMipsReal(src + 4 * i);
        break;
    default:
        // Intel reals already have the host IEEE layout.
        if (count)
            std::memcpy(dest, src, count * 4);
        break;
    }
}
