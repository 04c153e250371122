#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The names a save dialog offers as the person moves between its filters.

// The fixed extension of each entry of a dialog filter ("name|patterns" pairs joined by
// '|'): its first pattern's when that is "*.EXT" with no wildcard in EXT, else "".
std::vector<std::string> FilterExtensions(const std::string& filter);

// The name offered first: the title with the extension of the filter shown (index from
// 0); the title alone when that filter has no fixed extension, "" for an empty title.
std::string OfferedSaveName(const std::string& title, const std::vector<std::string>& extensions,
                            std::size_t filterIndex);

// The name once the person has picked the filter at filterIndex: a name ending in one
// of the dialog's extensions (in any letter case) takes the picked filter's; a name with
// another extension or none, or a filter without one, leaves the name as it is.
std::string NameForPickedFilter(const std::string& name, const std::vector<std::string>& extensions,
                                std::size_t filterIndex);
