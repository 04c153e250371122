#pragma once
#include <string>

struct stat;

// Follows the symbolic links of path to the name they end at (path itself when it is
// no link), so a file can be replaced there and the links stay. Returns 0 with st
// filled when that name exists, ENOENT when it does not, else the error (ELOOP after
// 40 links).
int FollowLinks(const std::string& path, std::string& target, struct stat& st);
