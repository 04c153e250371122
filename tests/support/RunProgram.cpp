/*
 * Starts programs with posix_spawn, without a shell, in an environment with the display variables
 * removed. Standard input comes from /dev/null or a pseudo-terminal, and both outputs go to files.
 * CProgramProcess owns the child's pid, the terminal's master end and a temporary directory for
 * the output files. Wait() reaps the child once and reads those files, and the destructor kills a
 * child that was never waited for. RunTimed and RunTimedTogether measure children through wait4's
 * resource usage.
 */
#include "support/RunProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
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
    // m_pointers point into the elements of m_strings, so m_strings must not change after
    // construction. A copy would point into the original's strings.
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;

    explicit CStringArray(std::vector<std::string> strings) : m_strings(std::move(strings))
    {
        for (std::string& s : m_strings)
            m_pointers.push_back(s.data());
        // posix_spawn needs the trailing null to end both argv and envp.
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
        // rfind(prefix, 0) == 0 is a prefix test.
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    return CStringArray(std::move(env));
}

// Starts argv[0] with standard input from the file in, and the two outputs into files;
// returns the pid, or -1 when it did not start.
pid_t Spawn(const std::vector<std::string>& args, const std::string& out, const std::string& err,
            const std::string& workDir, const std::string& in = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With a typed input, this opens the terminal end, so the child reads the bytes already
    // written to the master.
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDWR, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    CStringArray env = ChildEnvironment();
    CStringArray argv(args);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so args[0] must be a path to the program.
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.Get(), env.Get());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number rather than setting errno; every failure maps to -1
    // here.
    return spawned == 0 ? pid : -1;
}

// The wait status of the ended child.
int Wait(pid_t pid, rusage* usage)
{
    int status = 0;
    // Retries only when a signal interrupts the wait.
    while (::wait4(pid, &status, 0, usage) < 0 && errno == EINTR) {}
    return status;
}

int ExitStatus(int status)
{
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        // Reads the whole file in 4 KB chunks; a file that cannot be opened gives "".
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// A pseudo-terminal with the bytes typed into it: the name of its terminal end, and
// its other end in master ("" when none could be made).
std::string OpenTerminal(const std::string& typed, int& master)
{
    // O_CLOEXEC keeps the master out of the child. The typed bytes are written before the child
    // starts, so they wait in the terminal's input queue.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return {};
    const char* name = ::ptsname(master);
    if (!name || ::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        return {};
    return name;
}

}  // namespace

CProgramProcess::CProgramProcess(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& workDir, const std::string& typed)
{
    const std::string in = typed.empty() ? std::string("/dev/null") : OpenTerminal(typed, m_nTerminal);
    // No terminal means no start: m_pid stays -1 and Started() is false.
    if (in.empty())
        return;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    // The outputs go to "stdout" and "stderr" in m_dir, which is constructed before this body
    // runs.
    m_pid = Spawn(argv, m_dir.File("stdout"), m_dir.File("stderr"), workDir, in);
}

CProgramProcess::~CProgramProcess()
{
    // The child is killed and then reaped, so no zombie is left behind.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
    if (m_nTerminal >= 0)
        ::close(m_nTerminal);
}

void CProgramProcess::Signal(int sig) const
{
    if (m_pid > 0)
        ::kill(m_pid, sig);
}

CProgramRun CProgramProcess::Wait()
{
    CProgramRun run;
    // A child that never started, or one already waited for, gives the default run with status -1.
    if (m_pid <= 0)
        return run;
    const int status = ::Wait(m_pid, nullptr);
    // Clearing the pid keeps the destructor and Signal() away from a pid that may be reused.
    m_pid = -1;
    run.m_nStatus = ExitStatus(status);
    run.m_nSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.m_strStdout = ReadText(m_dir.File("stdout"));
    run.m_strStderr = ReadText(m_dir.File("stderr"));
    return run;
}

CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir)
{
    // After Wait() the pid is -1, so the temporary's destructor kills nothing.
    return CProgramProcess(program, args, workDir).Wait();
}

namespace {

// Waits for the started child and measures it.
CTimedRun Measure(pid_t pid, std::chrono::steady_clock::time_point start)
{
    CTimedRun run;
    // A failed spawn gives status -1 and all measures 0.
    if (pid < 0)
        return run;
    rusage usage{};
    run.m_nStatus = ExitStatus(Wait(pid, &usage));
    // Wall time runs from the caller's start to the moment this child is reaped.
    run.m_dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.m_dUserSeconds = seconds(usage.ru_utime);
    run.m_dCpuSeconds = run.m_dUserSeconds + seconds(usage.ru_stime);
    // On Linux, ru_maxrss is in kilobytes.
    run.m_nPeakKb = usage.ru_maxrss;
    return run;
}

}  // namespace

CTimedRun RunTimed(const std::vector<std::string>& argv, const std::string& stdoutPath)
{
    const auto start = std::chrono::steady_clock::now();
    // No working directory is given, so the child runs in this process's directory.
    return Measure(Spawn(argv, stdoutPath, "/dev/null", {}), start);
}

std::vector<CTimedRun> RunTimedTogether(const std::vector<std::vector<std::string>>& argvs)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (const std::vector<std::string>& argv : argvs)
        pids.push_back(Spawn(argv, "/dev/null", "/dev/null", {}));
    std::vector<CTimedRun> runs;
    for (pid_t pid : pids)
        runs.push_back(Measure(pid, start));
    return runs;
}
