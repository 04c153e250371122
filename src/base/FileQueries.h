#pragma once
#include <string>
#include <vector>

// What the program asks of the file system about a path before it writes or opens.

// True when something exists at the path (a symbolic link counts by its target).
bool PathExists(const std::string& path);
// True when both paths name one existing file (same device and inode).
bool IsSameFile(const std::string& a, const std::string& b);
// True when path names the same existing file as one of files.
bool IsSameAsAny(const std::string& path, const std::vector<std::string>& files);
