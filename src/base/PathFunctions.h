#pragma once
#include <string>

// Splitting of file paths. Only '/' separates directories; there are no drive letters.
// The directory part ends in its last '/', the file title runs to the last dot of the
// file name and the extension starts at that dot.

// The file name without directory and extension.
std::string GetFileTitleFromPath(const std::string& path);
// The extension with its dot; empty when the file name has no dot.
std::string GetExtFromPath(const std::string& path);
// Always empty: kept so callers can rebuild a path as drive + directory + name.
std::string GetDriveFromPath(const std::string& path);
// The directory as written, ending in its last '/'; empty when there is none.
std::string GetDirFromPath(const std::string& path);
// True when the path starts at the root.
bool IsAbsolutePath(const std::string& path);
// The path made absolute against the working directory and lexically clean: "." and
// empty components dropped and "x/.." folded, with no look at the file system, so
// symbolic links stay as named. Unchanged when there is no working directory.
std::string MakeAbsoluteClean(const std::string& path);
