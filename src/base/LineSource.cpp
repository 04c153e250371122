/*
 * Splits a file into text lines through one large buffer. ReadLine scans the buffer for LF and
 * 0x1A, Refill loads the next chunk from the CFileSource when it runs dry, and Seek drops the
 * buffer so reading resumes at a new file offset.
 */
#include "base/LineSource.h"

#include <cstring>

namespace {

// Larger than the file source's window, so every load goes straight into the buffer.
constexpr std::size_t kBufferSize = 128 * 1024;

}  // namespace

CLineSource::CLineSource(CFileSource& file) : m_file(file), m_buffer(kBufferSize) {}

bool CLineSource::Refill()
{
    if (m_bEnded)
        return false;
    m_nPos = 0;
    m_nEnd = m_file.Read(m_buffer.data(), m_buffer.size());
    // An empty or failed read ends the source, so later calls return false without reading again.
    if (m_nEnd == 0 || m_file.Failed())
        m_bEnded = true;
    return m_nEnd != 0 && !m_file.Failed();
}

void CLineSource::Seek(uint64_t offset)
{
    m_file.Seek(offset);
    m_nPos = 0;
    m_nEnd = 0;
    m_bEnded = false;
}

bool CLineSource::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;  // a byte of this line, or its LF, has been seen
    for (;;) {
        if (m_nPos == m_nEnd && !Refill())
            return any && !Failed();
        const char* start = m_buffer.data() + m_nPos;
        const std::size_t left = m_nEnd - m_nPos;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', left));
        const std::size_t take = lf ? static_cast<std::size_t>(lf - start) : left;
        // 0x1A is sought only before the LF and cuts the line there; a line that is just 0x1A
        // yields nothing.
        if (const char* eot = static_cast<const char*>(std::memchr(start, kEndOfText, take))) {
            line.append(start, static_cast<std::size_t>(eot - start));
            m_bEnded = true;
            m_nPos = m_nEnd;
            return !line.empty() || any;
        }
        line.append(start, take);
        any = true;
        m_nPos += take;
        if (lf) {
            ++m_nPos;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
    }
}
