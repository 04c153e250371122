// Load and save of the option settings in the settings store.
#include "shell/Tavix2App.h"

#include "platform/SettingsStore.h"
#include "platform/UserDirs.h"
#include "shell/SettingsTable.h"

#include <map>
#include <new>
#include <set>

namespace {

// The values of now that differ from before or are new; a selection list with any
// such value comes whole: its indices are renumbered on load, so single changed keys
// would mix two lists.
std::vector<SettingValue> ChangedSettings(const std::vector<SettingValue>& before,
                                          const std::vector<SettingValue>& now)
{
    std::map<std::pair<std::string, std::string>, std::string> old;
    for (const SettingValue& v : before)
        old[{v.m_strSection, v.m_strKey}] = v.m_strRaw;
    const auto differs = [&old](const SettingValue& v) {
        const auto it = old.find({v.m_strSection, v.m_strKey});
        return it == old.end() || it->second != v.m_strRaw;
    };
    std::set<std::string> changedLists;
    for (const SettingValue& v : now)
        if (IsSelectionListKey(v.m_strKey) && differs(v))
            changedLists.insert(v.m_strSection);
    std::vector<SettingValue> changed;
    for (const SettingValue& v : now)
        if (differs(v) || (IsSelectionListKey(v.m_strKey) && changedLists.count(v.m_strSection) != 0))
            changed.push_back(v);
    return changed;
}

// The values of now that are not in changed, in the groups a save writes where the file
// lacks one of them: each selection list whole, every other value alone.
std::vector<std::vector<SettingValue>> UnchangedGroups(const std::vector<SettingValue>& now,
                                                       const std::vector<SettingValue>& changed)
{
    std::set<std::pair<std::string, std::string>> written;
    for (const SettingValue& v : changed)
        written.insert({v.m_strSection, v.m_strKey});
    std::vector<std::vector<SettingValue>> groups;
    std::map<std::string, std::size_t> listGroups;
    for (const SettingValue& v : now) {
        if (written.count({v.m_strSection, v.m_strKey}) != 0)
            continue;
        if (!IsSelectionListKey(v.m_strKey)) {
            groups.push_back({v});
            continue;
        }
        const auto [it, added] = listGroups.try_emplace(v.m_strSection, groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(v);
    }
    return groups;
}

}  // namespace

void CTavix2App::LoadSettings()
{
    // Running out of memory while the store is read is a store refused for its size:
    // the defaults hold.
    try {
        const CSettingsStore store = CSettingsStore::OpenUser();
        ReportIniLoad(*this, store.Path(), store.Loaded());
        LoadSettingsFrom(store);
        return;
    } catch (const std::bad_alloc&) {
    }
    ReportIniLoad(*this, GetUserSettingsPath(), IniLoad::OutOfMemory);
    LoadSettingsFrom(CSettingsStore(std::string()));
}

void CTavix2App::LoadSettingsFrom(const CSettingsStore& store)
{
    LoadOptionSettings(store, *this);
    m_loadedSettings = SettingValues();
}

void CTavix2App::SaveSettings()
{
    std::vector<SettingValue> now = SettingValues();
    const std::vector<SettingValue> changed = m_loadedSettings ? ChangedSettings(*m_loadedSettings, now) : now;
    CSettingsStore store = CSettingsStore::OpenUser();
    for (const SettingValue& v : changed)
        store.WriteValue(v);
    for (std::vector<SettingValue>& group : UnchangedGroups(now, changed))
        store.WriteWhereMissing(std::move(group));
    if (store.Save())
        m_loadedSettings = std::move(now);
}

std::vector<SettingValue> CTavix2App::SettingValues() const
{
    CSettingsStore store{std::string()};
    SaveOptionSettings(*this, store);
    return std::move(store).Written();
}
