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
