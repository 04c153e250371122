/*
 * Keeps the recent-file list newest first and formats its entries for the File menu and the
 * toolbar drop-down.
 */
#include "shell/RecentMenu.h"

#include "base/NumberFormat.h"
#include "base/PathFunctions.h"

#include <algorithm>

void AddRecentFile(std::vector<std::string>& list, const std::string& path, std::size_t maxEntries)
{
    // Removing first moves a path that is already listed to the top instead of listing it twice. A
    // maxEntries of 0 leaves the list empty.
    RemoveRecentFile(list, path);
    list.insert(list.begin(), path);
    if (list.size() > maxEntries)
        list.resize(maxEntries);
}

void RemoveRecentFile(std::vector<std::string>& list, const std::string& path)
{
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

std::string RecentFileMenuText(std::size_t index, const std::string& path)
{
    std::string escaped;
    for (const char c : path) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    // Index 0 gives "&1 ", and "a&b.c3d" becomes "a&&b.c3d".
    return "&" + numfmt::UInt(index + 1) + " " + escaped;
}

std::vector<std::string> RecentDropDownLabels(const std::vector<std::string>& paths)
{
    std::vector<std::string> labels;
    labels.reserve(paths.size());
    for (const std::string& path : paths)
        labels.push_back(GetFileTitleFromPath(path) + GetExtFromPath(path));
    return labels;
}
