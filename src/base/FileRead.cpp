#include "base/FileRead.h"

#include <cerrno>
#include <unistd.h>

bool ReadFileAt(int fd, uint64_t offset, uint8_t* dest, std::size_t count, std::size_t& got)
{
    got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, dest + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}
