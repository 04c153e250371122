/*
 * Collects bytes in a 64 KiB buffer and hands them to WriteBytes in Flush, which keeps only the
 * first failing errno. WriteText turns each '\n' into CR LF, and WriteField turns CR and LF into
 * blanks. CStringTextSink's WriteBytes appends to a string, so its Text flushes first.
 */
#include "base/TextSink.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

CTextSink::CTextSink() : m_buffer(kBufferSize), m_pNext(m_buffer.data()), m_pEnd(m_buffer.data() + m_buffer.size()) {}

void CTextSink::Append(const char* data, std::size_t size)
{
    // A run longer than the buffer goes to the device at once, not through the buffer.
    if (size >= m_buffer.size() && Flush()) {
        m_nError = WriteBytes(data, size);
        m_nFlushed += size;
        return;
    }
    while (size > 0) {
        if (m_pNext == m_pEnd)
            Flush();
        const std::size_t n = std::min(size, static_cast<std::size_t>(m_pEnd - m_pNext));
        std::memcpy(m_pNext, data, n);
        m_pNext += n;
        data += n;
        size -= n;
    }
}

void CTextSink::WriteText(std::string_view text)
{
    while (!text.empty()) {
        // Each line goes in without its '\n' and is followed by CR LF; a remainder with no newline
        // goes in whole.
        const auto* nl = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        if (!nl) {
            Append(text.data(), text.size());
            return;
        }
        Append(text.data(), static_cast<std::size_t>(nl - text.data()));
        Append("\r\n", 2);
        text.remove_prefix(static_cast<std::size_t>(nl - text.data()) + 1);
    }
}

void CTextSink::WriteField(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each CR and each LF becomes its own blank, so "a\r\nb" gives "a  b".
        if (text[i] == '\r' || text[i] == '\n') {
            Append(text.data() + start, i - start);
            Append(" ", 1);
            start = i + 1;
        }
    }
    Append(text.data() + start, text.size() - start);
}

int CTextSink::Commit()
{
    Flush();
    return Error();
}

bool CTextSink::Flush()
{
    const std::size_t used = static_cast<std::size_t>(m_pNext - m_buffer.data());
    // After the first failure, buffered bytes are dropped, yet m_nFlushed still grows, so
    // BytesWritten counts what was accepted.
    if (used > 0 && m_nError == 0)
        m_nError = WriteBytes(m_buffer.data(), used);
    m_nFlushed += used;
    m_pNext = m_buffer.data();
    return m_nError == 0;
}

void CTextSink::Restart()
{
    m_pNext = m_buffer.data();
    m_nFlushed = 0;
    m_nError = 0;
}

int CStringTextSink::WriteBytes(const char* data, std::size_t size)
{
    m_text.append(data, size);
    return 0;
}

void CStringTextSink::Clear()
{
    Restart();
    // Restart comes first so that buffered bytes are thrown away rather than flushed into the
    // cleared text.
    m_text.clear();
}
