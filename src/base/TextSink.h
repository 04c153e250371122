#pragma once
#include "base/NumberFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where every export writes its text. Each '\n' reaches the file as CR LF, the byte
// count is 64-bit, and the first failed write is remembered (errno) so the exporter
// can report it after the content is written.
class CTextSink {
public:
    virtual ~CTextSink() = default;
    CTextSink(const CTextSink&) = delete;
    CTextSink& operator=(const CTextSink&) = delete;

    void Write(std::string_view text)
    {
        if (text.size() == 1)
            Write(text[0]);
        else
            WriteText(text);
    }
    void Write(char c)
    {
        if (c == '\n') {
            char* p = Room(2);
            p[0] = '\r';
            p[1] = '\n';
            Advance(2);
        } else {
            *Room(1) = c;
            Advance(1);
        }
    }
    // Bytes of a binary file, written as they are.
    void WriteBinary(const void* data, std::size_t size) { Append(static_cast<const char*>(data), size); }
    // Text taken from a data file: CR and LF become blanks so it cannot start a new line.
    void WriteField(std::string_view text);
    void WriteInt(int64_t value, int width = 0)
    {
        Advance(numfmt::FormatInt(Room(numfmt::kMaxChars), value, width));
    }
    void WriteUInt(uint64_t value, int width = 0)
    {
        Advance(numfmt::FormatUInt(Room(numfmt::kMaxChars), value, width));
    }
    void WriteFixed(double value, int precision, int width = 0)
    {
        Advance(numfmt::FormatFixed(Room(numfmt::kMaxChars), value, precision, width));
    }
    // A table cell: the delimiter, then the number, in one step.
    void WriteIntCell(std::string_view delimiter, int64_t value, int width)
    {
        char* p = CellStart(delimiter);
        Advance(static_cast<std::size_t>(p - m_pNext) + numfmt::FormatInt(p, value, width));
    }
    void WriteFixedCell(std::string_view delimiter, double value, int precision, int width)
    {
        char* p = CellStart(delimiter);
        Advance(static_cast<std::size_t>(p - m_pNext) + numfmt::FormatFixed(p, value, precision, width));
    }

    // Pushes buffered bytes to the device; false once any write failed.
    bool Flush();
    // Ends an output whose content is complete: pushes the buffered bytes and, for a
    // file written aside, puts it in place. 0 or the errno of the first failure.
    virtual int Commit();
    // Drops an output whose content is not complete, as far as it can be dropped.
    virtual void Discard() {}

    // Bytes accepted so far, line ends counted as two.
    uint64_t BytesWritten() const { return m_nFlushed + static_cast<uint64_t>(m_pNext - m_buffer.data()); }
    bool Failed() const { return m_nError != 0; }
    int Error() const { return m_nError; }

protected:
    CTextSink();
    // Forgets the bytes written so far, buffered ones included, and any failure.
    void Restart();
    // Writes the bytes to the device; returns 0 or an errno value.
    virtual int WriteBytes(const char* data, std::size_t size) = 0;

private:
    void WriteText(std::string_view text);
    void Append(const char* data, std::size_t size);
    // Space for n more bytes in the buffer (n at most the buffer's size); numbers are
    // formatted straight into it.
    char* Room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_pEnd - m_pNext) < n)
            Flush();
        return m_pNext;
    }
    void Advance(std::size_t n) { m_pNext += n; }
    // Room for a cell with its delimiter written; returns where the number goes. A
    // delimiter of one byte (every table's) is stored with the number's room.
    char* CellStart(std::string_view delimiter)
    {
        if (delimiter.size() != 1 || delimiter[0] == '\n') {
            Write(delimiter);
            return Room(numfmt::kMaxChars);
        }
        char* p = Room(numfmt::kMaxChars + 1);
        *p = delimiter[0];
        return p + 1;
    }

    std::vector<char> m_buffer;
    char* m_pNext = nullptr;  // the buffer holds the bytes before m_pNext
    char* m_pEnd = nullptr;
    uint64_t m_nFlushed = 0;  // bytes passed to Flush before them
    int m_nError = 0;
};

// A sink into memory, for tests and for callers that want the text.
class CStringTextSink final : public CTextSink {
public:
    const std::string& Text() { Flush(); return m_text; }
    // Starts over with no text, keeping the memory for the next one.
    void Clear();

private:
    int WriteBytes(const char* data, std::size_t size) override;

    std::string m_text;
};
