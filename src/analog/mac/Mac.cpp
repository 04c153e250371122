/*
 * Reads a MAC analog text file. ReadContents runs the header, parameter creation, channel lines,
 * buffer sizing and data reading in that order, stopping at the first failure. The header sets the
 * rate and announced frame count that the later steps check against.
 */
#include "analog/mac/Mac.h"

#include "base/NumberFormat.h"
#include "base/SafeMath.h"

#include <cmath>

namespace {

constexpr int kHeaderTokens = 6;
constexpr int kMaxChannels = 32767;

}  // namespace

CMac::CMac(CLogPort& log) : CAnalogReader(log) {}

bool CMac::ReadMacFile()
{
    // Clearing the carried line before and after each read keeps a line left from an earlier file
    // from becoming this file's first frame.
    m_bCarriedLine = false;
    const bool ok = ReadFrom([this](CFileSource& file) {
        CLineSource lines(file);
        return ReadContents(lines);
    });
    m_bCarriedLine = false;
    m_strCarriedLine.clear();
    return ok;
}

bool CMac::ReadContents(CLineSource& lines)
{
    if (!ReadHeader(lines))
        return false;
    CreateGroups();
    CreateParameters();
    return ReadChannelInfo(lines) && AllocateData(lines.FileSize()) && ReadData(lines);
}

// The first line that is not empty, of exactly six tokens; a channel count that does
// not fit 0 .. 32767 refuses the file as a count of the wrong sign would.
bool CMac::ReadHeader(CLineSource& lines)
{
    std::string line;
    do {
        if (!lines.ReadLine(line))
            return false;
    } while (line.empty());
    const std::vector<std::string> tokens = SplitTokens(line);
    if (tokens.size() != kHeaderTokens)
        return false;
    m_fDuration = safemath::NarrowToFloat(numfmt::ParseDouble(tokens[2]));
    m_fRateNumerator = safemath::NarrowToFloat(numfmt::ParseDouble(tokens[3]));
    m_nRateDivisor = numfmt::ParseInt(tokens[4]);
    // Example: numerator 1000 and divisor 2 give 500; a divisor below 1 leaves the numerator as
    // the rate.
    m_fRate = m_nRateDivisor >= 1 ? static_cast<float>(double{m_fRateNumerator} / m_nRateDivisor) : m_fRateNumerator;
    const int channels = numfmt::ParseInt(tokens[5]);
    m_bFrameCountFits = CountExpectedFrames(m_fDuration, m_fRate, m_nExpectedFrames);
    if (channels < 0 || channels > kMaxChannels)
        return false;
    m_nChannels = static_cast<int16_t>(channels);
    return true;
}

bool CMac::CountExpectedFrames(float duration, float rate, uint32_t& frames)
{
    const double product = double{duration} * double{rate};
    frames = 0;
    // Example: 2.5 s at 500 per second gives 1250 frames, and a product of 0.7 gives 0. A product
    // of 2^32 or more fails.
    if (!std::isfinite(product) || product >= 4294967296.0)
        return false;
    if (product >= 1.0)
        frames = static_cast<uint32_t>(product);
    return true;
}
