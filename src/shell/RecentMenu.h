#pragma once
#include <string>
#include <vector>

// The recent-file list: the File menu's numbered entries and the toolbar's drop-down.

// Puts path at the top (once), keeping at most maxEntries.
void AddRecentFile(std::vector<std::string>& list, const std::string& path, std::size_t maxEntries = 9);

// Removes path from the list (a file that no longer opens).
void RemoveRecentFile(std::vector<std::string>& list, const std::string& path);

// Entry i of the File menu: "&1 /data/walk.c3d"; '&' in the path is doubled so it
// does not become a mnemonic.
std::string RecentFileMenuText(std::size_t index, const std::string& path);

// The drop-down under the Open button: the file's name and extension only, one per
// path in order; two files of the same name show the same text.
std::vector<std::string> RecentDropDownLabels(const std::vector<std::string>& paths);
