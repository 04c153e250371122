/*
 * Derives save-dialog names from a dialog filter string. FilterExtensions pulls each entry's fixed
 * extension, and the other two functions use that list by filter index to add or swap a name's
 * extension. An index past the list counts as a filter with no fixed extension.
 */
#include "shell/FilterExtensions.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"

#include <algorithm>

namespace {

// "dst" of "*.dst;*.DST"; "" of "*" or "*.d?t".
std::string FixedExtension(const std::string& patterns)
{
    const std::string first = patterns.substr(0, patterns.find(';'));
    // Fewer than three characters cannot hold "*." and an extension, so "*" and "*." give none.
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0)
        return {};
    std::string ext = first.substr(2);
    return ext.find_first_of("*?[") == std::string::npos ? ext : std::string();
}

std::string ExtensionAt(const std::vector<std::string>& extensions, std::size_t index)
{
    return index < extensions.size() ? extensions[index] : std::string();
}

}  // namespace

std::vector<std::string> FilterExtensions(const std::string& filter)
{
    std::vector<std::string> extensions;
    std::size_t at = 0;
    // Example: "Data|*.dat|Text|*.txt" yields {"dat", "txt"}. The last patterns run to the end
    // when no '|' follows, and a trailing '|' ends the loop at the next find.
    while (at <= filter.size()) {
        const std::size_t nameEnd = filter.find('|', at);
        if (nameEnd == std::string::npos)
            break;
        const std::size_t patternsEnd = std::min(filter.find('|', nameEnd + 1), filter.size());
        extensions.push_back(FixedExtension(filter.substr(nameEnd + 1, patternsEnd - nameEnd - 1)));
        at = patternsEnd + 1;
    }
    return extensions;
}

std::string OfferedSaveName(const std::string& title, const std::vector<std::string>& extensions,
                            std::size_t filterIndex)
{
    const std::string ext = ExtensionAt(extensions, filterIndex);
    return title.empty() || ext.empty() ? title : title + "." + ext;
}

std::string NameForPickedFilter(const std::string& name, const std::vector<std::string>& extensions,
                                std::size_t filterIndex)
{
    const std::string picked = ExtensionAt(extensions, filterIndex);
    const std::string current = GetExtFromPath(name);
    if (picked.empty() || current.size() < 2)
        return name;
    // The extension is taken to begin with its dot, which is dropped before comparing.
    const std::string_view typed = std::string_view(current).substr(1);
    const bool known = std::any_of(extensions.begin(), extensions.end(), [&](const std::string& ext) {
        return !ext.empty() && EqualsNoCase(ext, typed);
    });
    // Example: "walk.DAT" with {"dat", "txt"} and index 1 gives "walk.txt"; "walk.bvh" stays as it
    // is.
    return known ? name.substr(0, name.size() - current.size()) + "." + picked : name;
}
