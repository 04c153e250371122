/*
 * Builds the bytes of a CODAS file in memory for tests. Bytes() writes a zeroed header with the
 * two header words, the byte count, the interval, the start and end times, and a 36-byte record
 * per channel from offset 110. It then puts the marker word, the data words, the trailer, an
 * optional second marker and an optional cut. Frames() reads the channel count back from word 0,
 * so m_bExtended and Channels() must be set before Frames().
 */
#include "support/CodasFixture.h"

#include <cstring>

namespace {

// Offsets of the marker word in the standard and extended layouts; the header is zero-filled up to
// the marker.
constexpr size_t kStandardMarker = 1154;
constexpr size_t kExtendedMarker = 5294;

template <class T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value)
{
    // The caller keeps at + sizeof(T) within the vector, because memcpy does not check bounds.
    std::memcpy(bytes.data() + at, &value, sizeof value);  // the tests run on little-endian hosts
}

}  // namespace

CodasFixture& CodasFixture::Channels(int channels, uint16_t numerator)
{
    m_nWord0 = static_cast<uint16_t>(channels);
    m_nWord1 = numerator;
    return *this;
}

int CodasFixture::ChannelCount() const
{
    // The standard layout keeps the low 5 bits of word 0 and the extended layout keeps 8. For
    // example, word 0 = 33 gives 1 channel standard and 33 extended.
    return m_bExtended ? (m_nWord0 & 0xFF) : (m_nWord0 & 0x1F);
}

int16_t CodasFrameSample(uint32_t frame, int channel)
{
    // Range -4000 .. 3999; for example, frame 2, channel 1 gives (14 + 3) % 8000 - 4000 = -3983.
    return static_cast<int16_t>((uint64_t(frame) * 7 + uint64_t(channel) * 3) % 8000) - 4000;
}

CodasFixture& CodasFixture::Frames(uint32_t frames)
{
    const int channels = ChannelCount();
    m_words.clear();
    for (uint32_t f = 0; f < frames; ++f)
        for (int j = 0; j < channels; ++j)
            m_words.push_back(static_cast<uint16_t>(CodasFrameSample(f, j) * 4));
    return *this;
}

std::vector<uint8_t> CodasFixture::Bytes() const
{
    const size_t marker = m_bExtended ? kExtendedMarker : kStandardMarker;
    std::vector<uint8_t> bytes(marker + 2, 0);
    Put(bytes, 0, m_nWord0);
    Put(bytes, 2, m_nWord1);
    // Unless it is overridden, the byte count is two bytes per data word.
    Put(bytes, 8, m_nByteCount.value_or(static_cast<uint32_t>(m_words.size() * 2)));
    Put(bytes, 28, m_dInterval);
    Put(bytes, 36, m_nStartTime);
    Put(bytes, 40, m_nEndTime);
    // A record is written only if its intercept (offset +16, 8 bytes) ends by the marker. The
    // standard layout holds channels 0..28 (for i = 28: 110 + 1008 + 24 = 1142 <= 1154), and the
    // extended layout holds 0..143.
    for (int i = 0; i < ChannelCount() && 110 + 36 * size_t(i) + 24 <= marker; ++i) {
        const CodasLine line = size_t(i) < m_lines.size() ? m_lines[i] : CodasLine{};
        Put(bytes, 110 + 36 * size_t(i) + 8, line.m_dSlope);
        Put(bytes, 110 + 36 * size_t(i) + 16, line.m_dIntercept);
    }
    Put(bytes, marker, uint16_t{0x8001});
    // The data words are written low byte first, whatever the host's byte order.
    for (uint16_t w : m_words) {
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    bytes.insert(bytes.end(), m_trailer.begin(), m_trailer.end());
    if (m_bBothMarkers) {
        const size_t other = m_bExtended ? kStandardMarker : kExtendedMarker;
        // Zeros pad the file out to the other marker when the data ends before it; otherwise the
        // marker overwrites data bytes.
        if (bytes.size() < other + 2)
            bytes.resize(other + 2, 0);
        Put(bytes, other, uint16_t{0x8001});
    }
    // The cut only shortens the file; a cut at or past the size leaves it whole.
    if (m_nCut && *m_nCut < bytes.size())
        bytes.resize(*m_nCut);
    return bytes;
}
