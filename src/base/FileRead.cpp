/*
 * Opens regular files read-only and reads at given offsets with pread, which leaves the
 * descriptor's own offset untouched.
 */
#include "base/FileRead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, FileErrorCause& cause, uint64_t& size)
{
    cause = FileErrorCause::None;
    size = 0;
    // O_CLOEXEC keeps the descriptor from passing to child processes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    // errno is taken from whichever call failed, before close could change it.
    if (fd < 0 || ::fstat(fd, &st) != 0)
        cause = FileErrorCauseFromErrno(errno);
    else if (!S_ISREG(st.st_mode))
        cause = FileErrorCause::AccessDenied;
    if (cause == FileErrorCause::None) {
        size = static_cast<uint64_t>(st.st_size);
        return fd;
    }
    // Only a descriptor that was opened is closed.
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool ReadFileAt(int fd, uint64_t offset, uint8_t* dest, std::size_t count, std::size_t& got)
{
    got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, dest + got, count - got, static_cast<off_t>(offset + got));
        // An interrupted read is retried at the same spot.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // Zero bytes means end of file; true is returned with got below count.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}
