#pragma once
#include "base/FileSource.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads an open file front to back as lines of text, as a text-mode stream gives them:
// a line ends at LF, one CR right before the LF is dropped (a lone CR stays in the
// line), a 0x1A byte ends the file wherever it stands, and a last line without LF is a
// line. One pass front to back unless Seek moves it; lines may span any number of buffer
// loads.
class CLineSource {
public:
    // The byte that ends the text wherever it stands.
    static constexpr char kEndOfText = '\x1A';

    explicit CLineSource(CFileSource& file);

    // Bytes in the file when it was opened.
    uint64_t FileSize() const { return m_file.Size(); }
    const CFileSource& File() const { return m_file; }

    // The next line, without its line end; false at the end of the text or when a read
    // failed (Failed() tells which).
    bool ReadLine(std::string& line);
    bool Failed() const { return m_file.Failed(); }
    // True once the end of the file, a 0x1A byte or a failed read has been reached: no
    // line follows.
    bool Ended() const { return m_bEnded; }

    // Where the next line begins in the file.
    uint64_t Position() const { return m_file.Position() - (m_nEnd - m_nPos); }
    // Goes on reading lines from offset, as if the text went on there.
    void Seek(uint64_t offset);

private:
    bool Refill();

    CFileSource& m_file;
    std::vector<char> m_buffer;
    std::size_t m_nPos = 0;
    std::size_t m_nEnd = 0;
    bool m_bEnded = false;  // end of file or a 0x1A byte reached
};
