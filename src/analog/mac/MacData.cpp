#include "analog/mac/Mac.h"

#include <string>

// The announced count must have a value and fit the file: every data line holds 2N
// characters and a line end (the last perhaps none), so a count the file cannot hold
// is refused before any buffer is sized by it.
bool CMac::CheckFrameCount(uint64_t fileSize)
{
    bool fits = m_bFrameCountFits;
    if (fits && m_nChannels > 0) {
        const uint64_t lineBytes = 2 * uint64_t(m_nChannels) + 1;
        fits = uint64_t{m_nExpectedFrames} * lineBytes <= fileSize + 1;
    }
    if (!fits)
        ReportError("Incorrect number of frames found in file");
    return fits;
}

// A header announcing 0 frames fails here as soon as there is a channel: an empty
// buffer is no buffer.
bool CMac::AllocateData(uint64_t fileSize)
{
    if (m_nChannels < 0 || !CheckFrameCount(fileSize))
        return false;
    if (m_nChannels > 0 && m_nExpectedFrames == 0) {
        ReportError("Not Enough Memory");
        return false;
    }
    return CAnalogReader::AllocateData(static_cast<size_t>(m_nChannels), m_nExpectedFrames, true);
}

// The next data line: first the one that ended the channel section, when there is one.
// start gets where the line begins in the file.
bool CMac::NextDataLine(CLineSource& lines, std::string& line, uint64_t& start)
{
    if (!m_bCarriedLine) {
        start = lines.Position();
        return lines.ReadLine(line);
    }
    line = std::move(m_strCarriedLine);
    start = m_nCarriedLineAt;
    m_bCarriedLine = false;
    return true;
}

// Every check comes before the store, so no sample lands beyond a buffer. Once the first
// frame is in, the lines that follow it are taken in one go where they are all alike.
bool CMac::ReadData(CLineSource& lines)
{
    const size_t width = 2 * size_t(m_nChannels);
    uint32_t f = 0;
    std::string line;
    uint64_t start = 0;
    while (NextDataLine(lines, line, start)) {
        if (line.empty() || line.front() == kSkippedMark)
            continue;
        if (f >= m_nExpectedFrames) {
            ReportError("More frames found in file than expected");
            return false;
        }
        if (line.size() != width) {
            ReportError("Incorrect amount of data at Frame " + std::to_string(uint64_t{f} + 1));
            return false;
        }
        for (size_t c = 0; c < m_data.size(); ++c)
            m_data[c].m_pSamples.Ints()[f] = DecodeSample(line[2 * c], line[2 * c + 1]);
        ++f;
        if (f == 1)
            f = ReadPlainLines(lines, start);
    }
    if (f != m_nExpectedFrames) {
        ReportError("Incorrect number of frames found in file");
        return false;
    }
    m_nFrames = f;
    return true;
}
