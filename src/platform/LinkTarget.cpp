/*
 * Follows a chain of symbolic links with lstat and readlink until it reaches a name that is not a
 * link. Each relative link is resolved against the directory of the name that held it. The loop
 * makes at most 41 lstat calls, that is 40 links, before giving up.
 */
#include "platform/LinkTarget.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40;

}  // namespace

int FollowLinks(const std::string& path, std::string& target, struct stat& st)
{
    target = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        if (::lstat(target.c_str(), &st) != 0)
            return errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        // The buffer is sized from the link's reported length, or from 255 when lstat reports
        // none, plus one byte.
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0)
            return errno;
        // readlink adds no terminator and may fill the buffer; only the n bytes it returned are
        // kept.
        link.resize(static_cast<std::size_t>(n));
        const std::size_t slash = target.rfind('/');
        // For example, "/a/b/lnk" holding "c" becomes "/a/b/c", while an absolute link replaces
        // the name entirely.
        target = link[0] == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
    return ELOOP;
}
