#pragma once
#include "support/TestPaths.h"

#include <string>
#include <sys/types.h>
#include <vector>

// What a finished run of a program left behind.
struct CProgramRun {
    int m_nStatus = -1;  // exit status, or -1 when it did not exit normally
    int m_nSignal = 0;   // the signal that ended it, or 0
    std::string m_strStdout;
    std::string m_strStderr;
};

// A program running without a shell and without a display, its output caught in files.
// Standard input is /dev/null, or a terminal into which typed has been typed. The
// environment is this process's own, so a CTempConfig in force reaches the child.
class CProgramProcess {
public:
    CProgramProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workDir = {}, const std::string& typed = {});
    // A program still running is killed.
    ~CProgramProcess();
    CProgramProcess(const CProgramProcess&) = delete;
    CProgramProcess& operator=(const CProgramProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    void Signal(int sig) const;
    // Waits for the end of the program.
    CProgramRun Wait();

private:
    CTempDir m_dir;
    pid_t m_pid = -1;
    int m_nTerminal = -1;  // the terminal's other end, open while the program runs
};

// Runs the program and waits for it.
CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir = {});

// A run for measurements: wall time from start to exit, processor time (user and
// system) and peak memory. The peak is at least the caller's own, so callers that
// measure it keep themselves small.
struct CTimedRun {
    int m_nStatus = -1;
    double m_dSeconds = 0.0;
    double m_dCpuSeconds = 0.0;
    double m_dUserSeconds = 0.0;  // the user part alone, without the kernel's (page faults)
    long m_nPeakKb = 0;
};

// Runs argv[0] with the rest of argv as RunProgram does, its standard output into
// stdoutPath and its error output dropped.
CTimedRun RunTimed(const std::vector<std::string>& argv, const std::string& stdoutPath);
// Runs the commands at the same time, their outputs dropped, and waits for all: the
// machine's other work then slows them alike, so the ratio of their times holds.
std::vector<CTimedRun> RunTimedTogether(const std::vector<std::vector<std::string>>& argvs);
