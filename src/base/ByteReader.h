#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// How a file's processor stores numbers: Intel (little-endian, IEEE reals), DEC
// (little-endian words, VAX F-floating reals), MIPS (big-endian, IEEE reals).
enum class ProcessorFormat : uint8_t { Intel = 1, Dec = 2, Mips = 3 };

// Four stored bytes to a host float, one function per processor format.
float DecodeIntelReal(const uint8_t* bytes);
float DecodeDecReal(const uint8_t* bytes);
float DecodeMipsReal(const uint8_t* bytes);

// Bounds-checked reader over bytes in memory. A read past the end sets a sticky
// failure flag, returns zeros and leaves the offset at the end; the number format is
// chosen once and applies to every word and real read afterwards.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size, ProcessorFormat format = ProcessorFormat::Intel);

    void SetFormat(ProcessorFormat format);
    ProcessorFormat Format() const { return m_format; }

    size_t Size() const { return m_nSize; }
    size_t Offset() const { return m_nOffset; }
    size_t Remaining() const { return m_nSize - m_nOffset; }
    bool Failed() const { return m_bFailed; }
    bool Good() const { return !m_bFailed; }
    void ClearFailure() { m_bFailed = false; }

    // Moves to an absolute offset; an offset beyond the end fails.
    bool Seek(uint64_t offset);
    bool Skip(uint64_t count);

    uint8_t ReadByte();
    int8_t ReadSignedByte() { return static_cast<int8_t>(ReadByte()); }
    uint16_t ReadWord();
    int16_t ReadSignedWord() { return static_cast<int16_t>(ReadWord()); }
    float ReadReal();
    // Copies count raw bytes; on failure nothing is copied.
    bool ReadBytes(void* dest, size_t count);
    // count raw bytes as text, cut at the first NUL byte.
    std::string ReadText(size_t count);

    // Bulk decoding of count words or reals into host values, with no bounds check, for
    // callers that checked the span.
    static void DecodeWords(ProcessorFormat format, const uint8_t* src, int16_t* dest, size_t count);
    static void DecodeReals(ProcessorFormat format, const uint8_t* src, float* dest, size_t count);

private:
    const uint8_t* Take(size_t count);

    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nOffset = 0;
    bool m_bFailed = false;
    ProcessorFormat m_format;
    uint16_t (*m_pDecodeWord)(const uint8_t*);
    float (*m_pDecodeReal)(const uint8_t*);
};
