/*
 * Answers existence and identity questions with stat, which follows symbolic links, so a link and
 * its target count as one file.
 */
#include "base/FileQueries.h"

#include <algorithm>
#include <sys/stat.h>

bool PathExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    // If either stat fails the answer is false, so two missing paths never match.
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsSameAsAny(const std::string& path, const std::vector<std::string>& files)
{
    // Stops at the first match; an empty list gives false.
    return std::any_of(files.begin(), files.end(), [&path](const std::string& file) { return IsSameFile(path, file); });
}
