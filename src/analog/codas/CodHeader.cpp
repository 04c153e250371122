/*
 * Decodes the fixed fields of a CODAS header from a byte reader. From the decoded CodHeader, free
 * functions derive the rate, frame counts, channel scales and a time-stamp check. A field read
 * past the reader's end stays zero.
 */
#include "analog/codas/CodHeader.h"

#include "base/ByteReader.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

template <class T>
T ReadLittle(CByteReader& in)
{
    // The value stays zero when fewer than sizeof(T) bytes remain, so a truncated header decodes
    // as zeros.
    T value{};
    uint8_t bytes[sizeof(T)] = {};
    if (in.ReadBytes(bytes, sizeof bytes))
        std::memcpy(&value, bytes, sizeof value);  // the byte reader requires a little-endian host
    return value;
}

bool FitsFloat(double value)
{
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

}  // namespace

CodHeader DecodeCodHeader(CByteReader& in, bool bExtended)
{
    CodHeader h;
    in.Seek(0);
    const uint16_t word0 = in.ReadWord();  // channels and first part of the numerator
    const uint16_t word1 = in.ReadWord();  // second part of the numerator
    // Example: word0 0x0104 gives 4 channels and a first part of 8 in the standard layout, and 4
    // channels and 1 in the extended one.
    h.m_nChannels = bExtended ? (word0 & 0xFF) : (word0 & 0x1F);
    const uint32_t first = bExtended ? (word0 >> 8) : ((word0 >> 5) & 0x3FF);
    h.m_nNumerator = first + word1;
    in.Seek(8);
    h.m_nByteCount = ReadLittle<uint32_t>(in);
    in.Seek(28);
    h.m_dInterval = ReadLittle<double>(in);
    in.Seek(36);
    h.m_nStartTime = ReadLittle<uint32_t>(in);
    h.m_nEndTime = ReadLittle<uint32_t>(in);
    return h;
}

CodChannelLine DecodeCodChannelLine(CByteReader& in, uint64_t recordAt)
{
    CodChannelLine line;
    in.Seek(recordAt + 8);
    line.m_dSlope = ReadLittle<double>(in);
    line.m_dIntercept = ReadLittle<double>(in);
    return line;
}

bool CodSamplingRate(const CodHeader& header, float& rate)
{
    const double interval = header.m_dInterval;
    if (interval == 0.0) {
        if (header.m_nNumerator == 0)
            return false;
        // Example: a numerator of 2000 over 4 channels gives 500 per second.
        rate = header.m_nChannels ? static_cast<float>(double(header.m_nNumerator) / header.m_nChannels) : 0.0f;
        return true;
    }
    // Negative, NaN or infinite intervals are refused, as is one so small its reciprocal overflows
    // a float. A rate that rounds to 0 fails the final test.
    if (!(interval > 0.0) || !std::isfinite(interval) || !FitsFloat(1.0 / interval))
        return false;
    rate = static_cast<float>(1.0 / interval);
    return rate > 0.0f;
}

uint64_t CodAnnouncedFrames(const CodHeader& header)
{
    return header.m_nChannels ? header.m_nByteCount / (2 * uint64_t(header.m_nChannels)) : 0;
}

uint64_t CodFramesPresent(const CodHeader& header, uint64_t fileSize, uint64_t dataStart)
{
    if (header.m_nChannels == 0)
        return 0;
    const uint64_t after = fileSize > dataStart ? fileSize - dataStart : 0;
    // Takes the smaller of the bytes after the data start and the announced count. Example: 4000
    // bytes present, 8000 announced and 4 channels give 4000 / 8 = 500 frames.
    const uint64_t bytes = after < header.m_nByteCount ? after : header.m_nByteCount;
    return bytes / (2 * uint64_t(header.m_nChannels));
}

bool CodChannelScale(double m, double b, float& scale, float& offset)
{
    if (!FitsFloat(m) || !FitsFloat(b) || static_cast<float>(m) == 0.0f)
        return false;
    // m x sample + b equals (sample - (-b/m)) x m. Example: m 0.5 and b 10 give offset -20.
    const double zero = -b / m;
    if (!FitsFloat(zero))
        return false;
    scale = static_cast<float>(m);
    offset = static_cast<float>(zero) + 0.0f;  // an intercept of 0 gives +0, never -0
    return true;
}

bool CodStampsDisagree(const CodHeader& header, double& seconds)
{
    if (header.m_dInterval == 0.0 || header.m_nStartTime == 0 || header.m_nEndTime == 0 || header.m_nEndTime < header.m_nStartTime)
        return false;
    const double span = double(header.m_nEndTime - header.m_nStartTime);
    seconds = double(CodAnnouncedFrames(header)) * header.m_dInterval;
    const double gap = std::fabs(seconds - span);
    // Example: stamps 100 and 160 span 60 s, and 1000 frames at 0.05 s last 50 s. The gap of 10
    // exceeds both 2 and 3, so they disagree.
    return gap > 2.0 && gap > 0.05 * span;
}
