#pragma once
#include <string>

// What the program asks of the file system about a path before it writes or opens.

// True when something exists at the path (a symbolic link counts by its target).
bool PathExists(const std::string& path);
// True when both paths name one existing file (same device and inode).
bool IsSameFile(const std::string& a, const std::string& b);
