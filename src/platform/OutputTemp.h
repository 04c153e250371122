#pragma once
#include <random>
#include <string>
#include <sys/types.h>

// The hidden file an export writes before it takes its output's name:
// ".walk.dst.<pid>.k3Xq9Z" beside walk.dst. The name tells the process that writes it,
// and that process holds a lock on it while it writes, so what a killed export left
// behind can be told from a file still being written, here or by another machine.

// A fresh name for a temporary file of target written by process pid.
std::string OutputTempName(const std::string& target, pid_t pid, std::minstd_rand& random);

// Marks the open temporary file as being written. Best effort: where the file system
// has no locks, the writer's process number alone keeps the file.
void LockOutputTemp(int fd);

// Removes the temporary files of target that exports ended by SIGKILL (or a crash)
// left behind: regular files of this user, named for target by a process that no
// longer runs, which nobody holds locked. Everything else beside target stays.
void RemoveOutputLeftovers(const std::string& target);
