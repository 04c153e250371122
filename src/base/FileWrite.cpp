/*
 * Writes a whole buffer, advancing past partial writes and retrying on EINTR.
 */
#include "base/FileWrite.h"

#include <cerrno>
#include <unistd.h>

int WriteFileAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}
