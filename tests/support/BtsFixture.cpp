/*
 * Keeps both BTS headers as 1024 zero bytes, with the sample data held apart. The setters write
 * little-endian words and raw bytes at fixed offsets through at(), so any offset past the header
 * throws std::out_of_range. Build appends the data to a copy of the header.
 */
#include "support/BtsFixture.h"

CBtsFixture::CBtsFixture() : m_header(1024, 0)
{
    // Rate 1000 goes to offset 10, so a default fixture has a nonzero rate.
    SetRate(1000);
}

void CBtsFixture::SetWord(size_t offset, int16_t value)
{
    const auto word = static_cast<uint16_t>(value);
    m_header.at(offset) = static_cast<uint8_t>(word & 0xFF);
    m_header.at(offset + 1) = static_cast<uint8_t>(word >> 8);
}

void CBtsFixture::SetBytes(size_t offset, const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        m_header.at(offset + i) = static_cast<uint8_t>(bytes[i]);
}

void CBtsFixture::SetTimes(int16_t startSeconds, int16_t startMilliseconds, int16_t endSeconds,
                           int16_t endMilliseconds)
{
    SetWord(0, startMilliseconds);
    SetWord(2, startSeconds);
    SetWord(4, endMilliseconds);
    SetWord(6, endSeconds);
}

void CBtsFixture::SetFrames(uint32_t frames, int channels, Sample sample)
{
    // Each call replaces any earlier data.
    m_data.clear();
    m_data.reserve(size_t{frames} * static_cast<size_t>(channels) * 2);
    for (uint32_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const auto word = static_cast<uint16_t>(sample(f, c));
            m_data.push_back(static_cast<uint8_t>(word & 0xFF));
            m_data.push_back(static_cast<uint8_t>(word >> 8));
        }
    }
}

// Differs between neighbouring frames and channels, and runs negative.
int16_t CBtsFixture::DistinctSample(uint32_t frame, int channel)
{
    // Frame 0 channel 0 gives -16000 and frame 999 gives 15968. Frames differ by 32, so up to 32
    // channels stay distinct, and frame 1000 repeats frame 0.
    return static_cast<int16_t>(static_cast<int>(frame % 1000) * 32 + channel - 16000);
}

std::vector<uint8_t> CBtsFixture::Build() const
{
    std::vector<uint8_t> bytes = m_header;
    bytes.insert(bytes.end(), m_data.begin(), m_data.end());
    return bytes;
}
