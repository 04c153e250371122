#pragma once
#include "base/FileErrorText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A regular file read through a read-ahead window, for readers that seek and read
// small pieces. A read that reaches the end of the file comes back short and leaves
// the rest of its destination as it was.
class CFileSource {
public:
    CFileSource() = default;
    ~CFileSource();
    CFileSource(const CFileSource&) = delete;
    CFileSource& operator=(const CFileSource&) = delete;

    // Opens path for reading; anything but a regular file is refused with AccessDenied.
    bool Open(const std::string& path, FileErrorCause& cause);
    void Close();

    uint64_t Size() const { return m_nSize; }
    uint64_t Position() const { return m_nPosition; }
    // Any offset is allowed; reads beyond the end return nothing.
    void Seek(uint64_t offset) { m_nPosition = offset; }
    // Copies up to count bytes from the position, moves past them and returns how many.
    size_t Read(void* dest, size_t count);
    // Up to count bytes at offset, straight into dest: the position, the window and the
    // failure flag stay as they are, so several threads may read at once. got tells how
    // many arrived (fewer at the end of the file as Size gives it, so bytes added since the
    // open are not read, as by Read); false on an operating-system error, with errno set.
    bool ReadAt(uint64_t offset, void* dest, size_t count, size_t& got) const;
    // True after an operating-system read error; such reads return what arrived before.
    bool Failed() const { return m_nError != 0; }
    // The errno of the first failed read, or 0.
    int Error() const { return m_nError; }

private:
    bool Fill(uint64_t offset);
    void NoteFailure();

    int m_nFile = -1;
    uint64_t m_nSize = 0;
    uint64_t m_nPosition = 0;
    int m_nError = 0;
    std::vector<uint8_t> m_window;
    uint64_t m_nWindowStart = 0;
};
