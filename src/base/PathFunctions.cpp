/*
 * Splits paths at the last '/' and at the last dot after it. It also makes paths absolute through
 * std::filesystem without reading the disk.
 */
#include "base/PathFunctions.h"

#include <filesystem>

namespace {

// Index just past the last '/', or 0.
std::size_t NameStart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Index of the dot that starts the extension, or npos.
std::size_t ExtStart(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    // A dot inside a directory name is no extension: in "a.b/c" the dot lies before the name
    // start, so the result is npos.
    return dot == std::string::npos || dot < NameStart(path) ? std::string::npos : dot;
}

}  // namespace

std::string GetFileTitleFromPath(const std::string& path)
{
    const std::size_t start = NameStart(path);
    const std::size_t dot = ExtStart(path);
    // For "dir/x.tar.gz" the title is "x.tar"; for ".rc" the title is empty and the whole name is
    // the extension.
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

std::string GetExtFromPath(const std::string& path)
{
    const std::size_t dot = ExtStart(path);
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string GetDriveFromPath(const std::string& /*path*/)
{
    return {};
}

std::string GetDirFromPath(const std::string& path)
{
    return path.substr(0, NameStart(path));
}

bool IsAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string MakeAbsoluteClean(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // On failure the input comes back as it was, relative or not.
    if (ec)
        return path;
    return absolute.lexically_normal().string();
}
