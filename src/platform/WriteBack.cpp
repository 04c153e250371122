#include "platform/WriteBack.h"

#include <fcntl.h>

namespace {

// Large enough for the disk to take whole runs, small enough to start them early.
constexpr uint64_t kStepBytes = uint64_t{8} << 20;

}  // namespace

// A start that fails (a file system without write-back) leaves the work to the flush.
void CWriteBack::Wrote(int fd, uint64_t bytes)
{
    m_nWritten += bytes;
    if (m_nWritten - m_nStarted < kStepBytes)
        return;
    ::sync_file_range(fd, static_cast<off_t>(m_nStarted), static_cast<off_t>(m_nWritten - m_nStarted),
                      SYNC_FILE_RANGE_WRITE);
    m_nStarted = m_nWritten;
}
