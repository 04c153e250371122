#include "platform/ProcessLaunch.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the forked child: starts the program in a grandchild and ends at once, so the
// program is adopted by init. Only async-signal-safe calls from here on.
[[noreturn]] void StartGrandchild(const char* program, char* const* argv, int reportFd)
{
    ::setsid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(program, argv);
        const int error = errno;
        (void)!::write(reportFd, &error, sizeof error);
        ::_exit(127);
    }
    if (pid < 0) {
        const int error = errno;
        (void)!::write(reportFd, &error, sizeof error);
    }
    ::_exit(0);
}

// The errno the grandchild reported, or 0 when the pipe closed on a successful exec.
int ReadStartError(int fd)
{
    int error = 0;
    ssize_t n;
    while ((n = ::read(fd, &error, sizeof error)) < 0 && errno == EINTR) {}
    return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

int LaunchDetached(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        StartGrandchild(program.c_str(), argv.data(), fds[1]);
    }
    const int forkError = child < 0 ? errno : 0;
    ::close(fds[1]);
    if (child > 0)
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    const int error = forkError != 0 ? forkError : ReadStartError(fds[0]);
    ::close(fds[0]);
    return error;
}

int ReplaceProcess(const std::string& program, char** argv)
{
    ::execv(program.c_str(), argv);
    return errno;
}
