#include "support/RunProgram.h"

#include "support/TestPaths.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Strings kept alive for posix_spawn with the char* array it takes.
struct CStringArray {
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;

    explicit CStringArray(std::vector<std::string> strings) : m_strings(std::move(strings))
    {
        for (std::string& s : m_strings)
            m_pointers.push_back(s.data());
        m_pointers.push_back(nullptr);
    }
    char* const* Get() { return m_pointers.data(); }
};

// This process's environment without a display, so the child never opens a window.
CStringArray ChildEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    return CStringArray(std::move(env));
}

// Starts argv[0] with standard input from /dev/null and the two outputs into files;
// returns the pid, or -1 when it did not start.
pid_t Spawn(const std::vector<std::string>& args, const std::string& out, const std::string& err,
            const std::string& workDir)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    CStringArray env = ChildEnvironment();
    CStringArray argv(args);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.Get(), env.Get());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The exit status, or -1 when the child did not exit normally.
int Wait(pid_t pid, rusage* usage)
{
    int status = 0;
    while (::wait4(pid, &status, 0, usage) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

}  // namespace

CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir)
{
    CTempDir dir;
    const std::string out = dir.File("stdout");
    const std::string err = dir.File("stderr");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    CProgramRun run;
    const pid_t pid = Spawn(argv, out, err, workDir);
    if (pid < 0)
        return run;
    run.m_nStatus = Wait(pid, nullptr);
    run.m_strStdout = ReadText(out);
    run.m_strStderr = ReadText(err);
    return run;
}

CTimedRun RunTimed(const std::vector<std::string>& argv, const std::string& stdoutPath)
{
    CTimedRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn(argv, stdoutPath, "/dev/null", {});
    if (pid < 0)
        return run;
    rusage usage{};
    run.m_nStatus = Wait(pid, &usage);
    run.m_dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.m_dCpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.m_nPeakKb = usage.ru_maxrss;
    return run;
}
