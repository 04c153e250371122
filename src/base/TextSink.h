#pragma once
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

    void Write(std::string_view text);
    void Write(char c);
    // Text taken from a data file: CR and LF become blanks so it cannot start a new line.
    void WriteField(std::string_view text);
    void WriteInt(int64_t value, int width = 0);
    void WriteUInt(uint64_t value, int width = 0);
    void WriteFixed(double value, int precision, int width = 0);

    // Pushes buffered bytes to the device; false once any write failed.
    bool Flush();

    // Bytes accepted so far, line ends counted as two.
    uint64_t BytesWritten() const { return m_nBytes; }
    bool Failed() const { return m_nError != 0; }
    int Error() const { return m_nError; }

protected:
    CTextSink();
    // Writes the bytes to the device; returns 0 or an errno value.
    virtual int WriteBytes(const char* data, std::size_t size) = 0;

private:
    void Append(const char* data, std::size_t size);

    std::vector<char> m_buffer;
    std::size_t m_nUsed = 0;
    uint64_t m_nBytes = 0;
    int m_nError = 0;
};

// A sink on a file opened for writing (created or truncated).
class CFileTextSink final : public CTextSink {
public:
    CFileTextSink() = default;
    ~CFileTextSink() override;

    // Returns 0 or the errno of the failed open.
    int Open(const std::string& path);
    // Flushes and closes; returns 0 or the errno of the first failure.
    int Close();
    bool IsOpen() const { return m_fd >= 0; }

private:
    int WriteBytes(const char* data, std::size_t size) override;

    int m_fd = -1;
};

// A sink into memory, for tests and for callers that want the text.
class CStringTextSink final : public CTextSink {
public:
    const std::string& Text() { Flush(); return m_text; }

private:
    int WriteBytes(const char* data, std::size_t size) override;

    std::string m_text;
};
