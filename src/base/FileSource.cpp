/*
 * Reads a regular file through a read-ahead window. Open takes the descriptor and size from
 * OpenRegularFile, and every read is clipped to that size. Read serves small requests from a 64
 * KiB window that is refilled at the current position on a miss, and large ones straight from the
 * file. ReadAt bypasses the window and all mutable state. The errno of the first error is kept
 * until Close.
 */
#include "base/FileSource.h"

#include "base/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr size_t kWindowSize = 64 * 1024;

}  // namespace

CFileSource::~CFileSource()
{
    Close();
}

bool CFileSource::Open(const std::string& path, FileErrorCause& cause)
{
    // Closing first resets all state and releases any earlier descriptor before a new open.
    Close();
    m_nFile = OpenRegularFile(path, cause, m_nSize);
    return m_nFile >= 0;
}

void CFileSource::Close()
{
    if (m_nFile >= 0)
        close(m_nFile);
    m_nFile = -1;
    m_nSize = 0;
    m_nPosition = 0;
    m_nError = 0;
    m_window.clear();
    m_nWindowStart = 0;
}

// Loads the window from offset; false on a read error.
bool CFileSource::Fill(uint64_t offset)
{
    // The window is sized full, then cut to what arrived, so its size always counts valid bytes.
    m_window.resize(kWindowSize);
    size_t got = 0;
    const bool ok = ReadFileAt(m_nFile, offset, m_window.data(), m_window.size(), got);
    m_window.resize(got);
    m_nWindowStart = offset;
    return ok;
}

void CFileSource::NoteFailure()
{
    // Only the first error is kept; EIO stands in when errno is 0.
    if (m_nError == 0)
        m_nError = errno != 0 ? errno : EIO;
}

bool CFileSource::ReadAt(uint64_t offset, void* dest, size_t count, size_t& got) const
{
    got = 0;
    if (m_nFile < 0) {
        errno = EBADF;
        return false;
    }
    // An offset at or past the end clips to 0 bytes, giving got 0 and true.
    const size_t held = offset < m_nSize ? static_cast<size_t>(std::min<uint64_t>(count, m_nSize - offset)) : 0;
    return ReadFileAt(m_nFile, offset, static_cast<uint8_t*>(dest), held, got);
}

size_t CFileSource::Read(void* dest, size_t count)
{
    if (m_nFile < 0 || m_nPosition >= m_nSize || count == 0)
        return 0;
    // Clipped to the size seen at open.
    count = static_cast<size_t>(std::min<uint64_t>(count, m_nSize - m_nPosition));
    auto* out = static_cast<uint8_t*>(dest);
    size_t got = 0;
    // Requests larger than the window go straight to the destination instead of being copied
    // twice.
    if (count > kWindowSize) {
        if (!ReadFileAt(m_nFile, m_nPosition, out, count, got))
            NoteFailure();
    } else {
        // With the window at 0 holding 65536 bytes, position 65530 with count 10 is not inside, so
        // the window is refilled from 65530.
        const bool inside = m_nPosition >= m_nWindowStart && m_nPosition + count <= m_nWindowStart + m_window.size();
        if (!inside && !Fill(m_nPosition))
            NoteFailure();
        // got can be less than count when the refill came back short.
        got = static_cast<size_t>(std::min<uint64_t>(count, m_nWindowStart + m_window.size() - m_nPosition));
        std::memcpy(out, m_window.data() + (m_nPosition - m_nWindowStart), got);
    }
    m_nPosition += got;
    return got;
}
