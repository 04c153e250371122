#pragma once
#include <string>
#include <vector>

// Starts a program with an argument array (never through a shell) and does not wait for
// it. The program runs detached, so it leaves no zombie behind when it ends. Returns 0
// when it started, else the errno of the failed start (ENOENT for a missing program).
int LaunchDetached(const std::string& program, const std::vector<std::string>& args);

// Runs program in place of this process with the same arguments (argv[0] included).
// Returns only when it could not, with the errno of the failure.
int ReplaceProcess(const std::string& program, char** argv);
