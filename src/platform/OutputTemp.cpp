#include "platform/OutputTemp.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomChars = 6;
constexpr std::size_t kMaxPidDigits = 10;
// Keeps the temporary name within a file name's 255 bytes.
constexpr std::size_t kMaxTempTitle = 200;

std::size_t TitleAt(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// ".walk.dst." for .../walk.dst: what every temporary name of target begins with.
std::string TempPrefix(const std::string& target)
{
    const std::size_t titleAt = TitleAt(target);
    return "." + target.substr(titleAt, kMaxTempTitle) + ".";
}

// The process a temporary name tells after its prefix ("12345.k3Xq9Z"), or 0 when the
// rest is not that of a temporary name.
pid_t WriterOf(std::string_view rest)
{
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > kMaxPidDigits || rest[0] == '0')
        return 0;
    const std::string_view random = rest.substr(dot + 1);
    if (random.size() != kRandomChars || random.find_first_not_of(kChars) != std::string_view::npos)
        return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dot, pid);
    if (ec != std::errc() || end != rest.data() + dot || pid <= 0 || pid != static_cast<pid_t>(pid))
        return 0;
    return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Opens a name in dir for its lock without following a link or waiting on a FIFO; a
// temporary file may have taken a write-only mode from the file it replaces.
int OpenForLock(int dir, const char* name)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::openat(dir, name, O_RDONLY | kFlags);
    return fd >= 0 || errno != EACCES ? fd : ::openat(dir, name, O_WRONLY | kFlags);
}

// Removes the file when it is a regular file of this user that nobody holds locked.
void RemoveIfAbandoned(int dir, const char* name)
{
    const int fd = OpenForLock(dir, name);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(dir, name, 0);
    ::close(fd);
}

}  // namespace

std::string OutputTempName(const std::string& target, pid_t pid, std::minstd_rand& random)
{
    std::string temp = target.substr(0, TitleAt(target)) + TempPrefix(target) + std::to_string(pid) + ".";
    for (std::size_t i = 0; i < kRandomChars; ++i)
        temp += kChars[random() % kChars.size()];
    return temp;
}

void LockOutputTemp(int fd)
{
    ::flock(fd, LOCK_EX | LOCK_NB);
}

void RemoveOutputLeftovers(const std::string& target)
{
    const std::size_t titleAt = TitleAt(target);
    DIR* dir = ::opendir(titleAt == 0 ? "." : target.substr(0, titleAt).c_str());
    if (!dir)
        return;
    const std::string prefix = TempPrefix(target);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const pid_t writer = WriterOf(name.substr(prefix.size()));
        if (writer != 0 && !IsRunning(writer))
            RemoveIfAbandoned(::dirfd(dir), entry->d_name);
    }
    ::closedir(dir);
}
