/*
 * Starts the driven program as a child process, handing it a script file and a report path through
 * its environment. Once the program ends, it collects the report lines, the exit status and the
 * captured standard error. Start and Wait share only the tag, from which both derive the script,
 * report and stderr names in the scratch directory, so Wait must get the tag its Start used. Run
 * pairs the two calls with a fresh tag. CGuiRun's readers then search the report lines by exact
 * match, by prefix, or for the last tree dump.
 */
#include "GuiSession.h"

#include "support/TestPaths.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// A missing file yields an empty list, so a program that never wrote its report gives a run with
// no report lines.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

bool CGuiRun::Has(const std::string& line) const
{
    for (const std::string& l : m_report)
        if (l == line)
            return true;
    return false;
}

std::vector<std::string> CGuiRun::With(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& l : m_report)
        if (l.rfind(prefix, 0) == 0)
            found.push_back(l.substr(prefix.size()));
    return found;
}

std::vector<std::string> CGuiRun::LastTree() const
{
    std::vector<std::string> tree;
    // A "title: " line clears the tree gathered so far, so only the tree lines after the last
    // title remain; with no title line every tree line is kept, and substr(6) strips "tree: ".
    for (const std::string& l : m_report) {
        if (l.rfind("title: ", 0) == 0)
            tree.clear();
        else if (l.rfind("tree: ", 0) == 0)
            tree.push_back(l.substr(6));
    }
    return tree;
}

CGuiSession::CGuiSession() = default;

std::string CGuiSession::CopySample(const std::string& relative, const std::string& name)
{
    const std::string path = File(name);
    WriteFileBytes(path, ReadFileBytes(SamplePath(relative)));
    return path;
}

pid_t CGuiSession::Start(const std::vector<std::string>& script, const std::vector<std::string>& args,
                         const std::string& tag, const std::string& program)
{
    const std::string scriptPath = File(tag + ".script");
    std::ofstream out(scriptPath);
    for (const std::string& line : script)
        out << line << '\n';
    out.close();
    const std::string report = File(tag + ".report");
    // A report left by an earlier run with the same tag is removed, so Wait never reads stale
    // lines.
    std::remove(report.c_str());

    // This run's two driver variables come first, and inherited variables with the same prefix are
    // left out, so the child cannot pick up another run's script or report.
    std::vector<std::string> env = {"TAVIX2_TEST_SCRIPT=" + scriptPath, "TAVIX2_TEST_REPORT=" + report};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TAVIX2_TEST_", 0) != 0)
            env.emplace_back(*e);
    // envp and argp point into env and argv, which must stay alive until posix_spawn returns; all
    // four are locals of this call.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (std::string& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    // Only descriptor 2 is redirected, truncated for each run, into the tag's stderr file;
    // standard output stays the test's own.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 2, File(tag + ".stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn takes argp[0] as a path, with no PATH search; on failure this returns -1, and
    // Wait turns that into an empty run with status -1.
    const int started = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

CGuiRun CGuiSession::Wait(pid_t pid, const std::string& tag)
{
    CGuiRun run;
    if (pid < 0)
        return run;
    // A hung program must fail its test, not the whole suite's time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Polls with WNOHANG every 20 ms so the deadline can be checked; a killed program's report is
    // still read, a marker line is appended, and m_nStatus stays -1.
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.m_report = ReadLines(File(tag + ".report"));
            run.m_report.push_back("killed: the program did not end");
            run.m_strStderr = ReadFileBytes(File(tag + ".stderr"));
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program ended by a signal, such as a crash, gets status -1.
    run.m_nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.m_report = ReadLines(File(tag + ".report"));
    run.m_strStderr = ReadFileBytes(File(tag + ".stderr"));
    return run;
}

CGuiRun CGuiSession::Run(const std::vector<std::string>& script, const std::vector<std::string>& args,
                         const std::string& program)
{
    // The static counter gives each Run in the test process its own tag (run1, run2, ...), so the
    // files of two runs in one session never collide.
    static int count = 0;
    const std::string tag = "run" + std::to_string(++count);
    return Wait(Start(script, args, tag, program), tag);
}
