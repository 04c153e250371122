/*
 * Finds and reads the parameter file that sits beside a VAD file, and answers string and integer
 * reads from it. PathFor tries the exact built name first. When no file has that name, it takes a
 * case-blind match among the sorted directory entries. Load fills the held document, which
 * GetString and GetInt then query: the first cuts long values, the second clamps negative numbers.
 */
#include "analog/vad/CarFile.h"

#include "base/CommaList.h"
#include "base/FileQueries.h"
#include "base/NumberFormat.h"
#include "base/PathFunctions.h"

#include <algorithm>
#include <dirent.h>
#include <vector>

namespace {

// GetString cuts any longer value to this length, so a 600-character value comes back as its first
// 511 characters.
constexpr std::size_t kMaxValueChars = 511;

// The names in dir (empty meaning the working directory), sorted bytewise.
std::vector<std::string> SortedEntries(const std::string& dir)
{
    std::vector<std::string> names;
    // An empty dir means the VAD path had no directory part, so the working directory is listed.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    // A directory that cannot be opened gives no entries, and PathFor then falls back to the built
    // name.
    if (!d)
        return names;
    while (const dirent* e = ::readdir(d))
        names.emplace_back(e->d_name);
    ::closedir(d);
    // Sorting makes the case-blind match pick the same entry whatever order readdir returns.
    // Bytewise, TRIAL.CAR comes before trial.car, so it wins.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string CCarFile::PathFor(const std::string& vadPath)
{
    const std::string dir = GetDriveFromPath(vadPath) + GetDirFromPath(vadPath);
    const std::string title = GetFileTitleFromPath(vadPath);
    // A title shorter than two characters keeps nothing, so a title A gives ".car" alone. TRIAL01
    // gives TRIAL.car.
    const std::string name = title.substr(0, title.size() < 2 ? 0 : title.size() - 2) + ".car";
    // The exact name is tried first, so the directory is listed only when it is absent.
    if (PathExists(dir + name))
        return dir + name;
    for (const std::string& entry : SortedEntries(dir))
        if (EqualsNoCase(entry, name))
            return dir + entry;
    return dir + name;
}

IniLoad CCarFile::Load(const std::string& path)
{
    return m_doc.Load(path);
}

std::string CCarFile::GetString(std::string_view section, std::string_view key, std::string_view def) const
{
    std::string value = m_doc.GetString(section, key, def);
    if (value.size() > kMaxValueChars)
        value.resize(kMaxValueChars);
    return value;
}

int CCarFile::GetInt(std::string_view section, std::string_view key, int def) const
{
    const std::optional<std::string_view> raw = m_doc.FindRaw(section, key);
    if (!raw)
        return def;
    // Enclosing quotes are removed before parsing. A stored -3 reads 0, but a missing key returns
    // def unchanged, even a negative def.
    return std::max(0, numfmt::ParseInt(StripEnclosingQuotes(*raw)));
}
