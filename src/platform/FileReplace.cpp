/*
 * Writes the bytes to a temporary file beside the link target, named by mkostemp. It then sets the
 * mode, writes, syncs, closes and renames the temporary file over the target. Each step runs only
 * if the ones before it succeeded. On any error the temporary file is removed, and the first errno
 * is returned.
 */
#include "platform/FileReplace.h"

#include "base/FileWrite.h"
#include "platform/LinkTarget.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode)
{
    std::string target;
    struct stat st {};
    const int found = FollowLinks(path, target, st);
    // A missing target is allowed, and the rename then creates it.
    if (found != 0 && found != ENOENT)
        return found;
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The mode is set before any byte is written.
    int error = ::fchmod(fd, mode) == 0 ? WriteFileAll(fd, bytes.data(), bytes.size()) : errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // A close error is kept only when no earlier step has failed.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temp.c_str());
    return error;
}
