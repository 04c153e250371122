#pragma once
#include <string>
#include <vector>

// What a finished run of a program left behind.
struct CProgramRun {
    int m_nStatus = -1;  // exit status, or -1 when it did not exit normally
    std::string m_strStdout;
    std::string m_strStderr;
};

// Runs the program with the arguments (no shell), standard input from /dev/null and
// no display, and waits for it. The environment is this process's own, so a
// CTempConfig in force reaches the child.
CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir = {});

// A run for measurements: wall time from start to exit, processor time (user and
// system) and peak memory. The peak is at least the caller's own, so callers that
// measure it keep themselves small.
struct CTimedRun {
    int m_nStatus = -1;
    double m_dSeconds = 0.0;
    double m_dCpuSeconds = 0.0;
    long m_nPeakKb = 0;
};

// Runs argv[0] with the rest of argv as RunProgram does, its standard output into
// stdoutPath and its error output dropped.
CTimedRun RunTimed(const std::vector<std::string>& argv, const std::string& stdoutPath);
