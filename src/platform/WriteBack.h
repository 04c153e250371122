#pragma once
#include <cstdint>

// Starts writing a growing file to disk while it is being written: every few megabytes
// the bytes since the last start are handed to the disk without waiting, so the flush
// before the file takes its name finds most of it written already.
class CWriteBack {
public:
    // bytes more were just written to the end of fd.
    void Wrote(int fd, uint64_t bytes);

private:
    uint64_t m_nWritten = 0;
    uint64_t m_nStarted = 0;  // bytes from the start whose write-back has been started
};
