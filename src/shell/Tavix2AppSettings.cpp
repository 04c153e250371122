// Load and save of the option settings in the settings store.
#include "shell/Tavix2App.h"

#include "base/SafeMath.h"
#include "base/CommaList.h"
#include "base/NumberFormat.h"
#include "platform/SettingsStore.h"
#include "platform/UserDirs.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>

namespace {

constexpr const char* kPellionKeys[] = {"Location", "Serial", "Equip", "Res"};
constexpr const char* kPellionDefaults[] = {"KSV", "  ", "Kestrova, Inc QK-410", "12"};

uint8_t Low8(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

float LoadFloat(const CSettingsStore& store, const char* section, const char* key, const char* def)
{
    return safemath::NarrowToFloat(numfmt::ParseDouble(store.GetString(section, key, def)));
}

void SaveFloat(CSettingsStore& store, const char* section, const char* key, float value)
{
    store.WriteString(section, key, numfmt::Fixed(value, 8));
}

// The index n of a key "ParName<n>" as "ParName%d" spells it, or -1.
int ParNameIndex(const std::string& key)
{
    constexpr std::string_view kPrefix = "ParName";
    if (key.size() <= kPrefix.size() || !EqualsNoCase(std::string_view(key).substr(0, kPrefix.size()), kPrefix))
        return -1;
    const std::string_view digits = std::string_view(key).substr(kPrefix.size());
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
        return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The stored name indices below numPar, ascending. Only names that exist are visited,
// so a huge NumPar costs nothing.
std::vector<int> StoredNameIndices(const CSettingsStore& store, const char* section, int numPar)
{
    std::vector<int> indices;
    for (const std::string& key : store.GetKeys(section)) {
        const int n = ParNameIndex(key);
        if (n >= 0 && n < numPar)
            indices.push_back(n);
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

template <class Block>
void LoadSelectionBlock(const CSettingsStore& store, const char* section, Block& block)
{
    block.m_bHeader = store.GetInt(section, "Header", 1);
    block.m_bAnalogData = store.GetInt(section, "AnalogData", 1);
    if constexpr (requires { block.m_bVideoData; })
        block.m_bVideoData = store.GetInt(section, "VideoData", 1);
    block.m_arrParName.clear();
    block.m_arrParSel.clear();
    const int numPar = store.GetInt(section, "NumPar", 0);
    for (int i : StoredNameIndices(store, section, numPar)) {
        const std::string index = std::to_string(i);
        std::string name = store.GetString(section, "ParName" + index);
        if (name.empty())
            continue;
        block.m_arrParName.push_back(std::move(name));
        block.m_arrParSel.push_back(Low8(store.GetInt(section, "ParSel" + index, 0)));
    }
    block.m_nNumPar = static_cast<int>(block.m_arrParName.size());
}

template <class Block>
void SaveSelectionBlock(CSettingsStore& store, const char* section, const Block& block)
{
    store.WriteInt(section, "Header", block.m_bHeader);
    store.WriteInt(section, "AnalogData", block.m_bAnalogData);
    if constexpr (requires { block.m_bVideoData; })
        store.WriteInt(section, "VideoData", block.m_bVideoData);
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(block.m_nNumPar, 0)),
                                        block.m_arrParName.size(), block.m_arrParSel.size()});
    store.WriteInt(section, "NumPar", static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        store.WriteString(section, "ParName" + index, block.m_arrParName[i]);
        store.WriteInt(section, "ParSel" + index, block.m_arrParSel[i]);
    }
}

// The keys of a selection list. The list is written whole or not at all: its indices
// are renumbered on load, so single changed keys would mix two lists.
bool IsSelectionListKey(std::string_view key)
{
    return key == "NumPar" || key.starts_with("ParName") || key.starts_with("ParSel");
}

// The values of now that differ from before or are new; a selection list with any
// such value comes whole.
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
    m_nExportTo = Low8(store.GetInt("Settings", "ExportTo", 0)) != 0 ? 1 : 0;
    m_bLog = store.GetInt("Settings", "Log", 0);
    m_bLogErrorOnly = store.GetInt("Settings", "LogErrorOnly", 1);
    m_strLogFile = store.GetString("Settings", "LogFile", GetUserDataDir() + "Tavix2.log");
    LoadExportSettings(store);
    LoadC3dSelection(store);
    LoadVadSelection(store);
    LoadAdcSelection(store);
    LoadMacSelection(store);
    LoadCodasSelection(store);
    LoadBtsSelection(store);
    m_nAdcRateIndex = Low8(store.GetInt("ADC_Param", "RateIndex", 0));
    if (m_nAdcRateIndex > 3)
        m_nAdcRateIndex = 0;
    m_fAdcGenScale = LoadFloat(store, "ADC_Param", "Gen_Scale", "0.00488");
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
    store.WriteInt("Settings", "ExportTo", m_nExportTo);
    store.WriteInt("Settings", "Log", m_bLog);
    store.WriteString("Settings", "LogFile", m_strLogFile);
    store.WriteInt("Settings", "LogErrorOnly", m_bLogErrorOnly);
    SaveExportSettings(store);
    SaveC3dSelection(store);
    SaveVadSelection(store);
    SaveAdcSelection(store);
    SaveMacSelection(store);
    SaveCodasSelection(store);
    SaveBtsSelection(store);
    store.WriteInt("ADC_Param", "RateIndex", m_nAdcRateIndex);
    SaveFloat(store, "ADC_Param", "Gen_Scale", m_fAdcGenScale);
    return std::move(store).Written();
}

void CTavix2App::LoadExportSettings(const CSettingsStore& store)
{
    DstExportSettings& d = m_dstExport;
    d.m_bAnalogScaled = store.GetInt("GCDExport", "AnalogScaled", 0);
    d.m_bVideoScaled = store.GetInt("GCDExport", "VideoScaled", 0);
    d.m_bShowResid = store.GetInt("GCDExport", "ShowResid", 0);
    d.m_bShowMask = store.GetInt("GCDExport", "ShowMask", 0);
    d.m_nPrecision = Low8(store.GetInt("GCDExport", "Precision", 3));
    d.m_nLexicon = Low8(store.GetInt("GCDExport", "Dstlexicon", 0));
    if (d.m_nLexicon >= 3)
        d.m_nLexicon = 0;

    TextExportSettings& t = m_textExport;
    t.m_bAnalogScaled = store.GetInt("TextExport", "AnalogScaled", 0);
    t.m_bAnalogColNames = store.GetInt("TextExport", "AnalogColNames", 1);
    t.m_bVideoScaled = store.GetInt("TextExport", "VideoScaled", 0);
    t.m_bVideoColNames = store.GetInt("TextExport", "VideoColNames", 1);
    t.m_bShowResid = store.GetInt("TextExport", "ShowResid", 0);
    t.m_bShowMask = store.GetInt("TextExport", "ShowMask", 0);
    const std::string delimiter = store.GetString("TextExport", "Delimiter", "TAB");
    t.m_nDelimiter = EqualsNoCase(delimiter, "COMMA") ? 0 : EqualsNoCase(delimiter, "SPACE") ? 1 : 2;
    t.m_nPrecision = Low8(store.GetInt("TextExport", "Precision", 3));
    t.m_bSamplesByFrame = store.GetInt("TextExport", "SamplesByFrame", 1);
    t.m_bStartAtZero = store.GetInt("TextExport", "StartAtZero", 0);
    t.m_bDoubleLimitTrajectory = store.GetInt("TextExport", "DoubleLimitTrajectory", 1);
    t.m_nColumnWidth = static_cast<uint16_t>(store.GetInt("TextExport", "ColumnWidth", 12) & 0xFFFF);
    t.m_bDelimitColNames = store.GetInt("TextExport", "DelimitColNames", 1);
    t.m_bMeanStdDev = store.GetInt("TextExport", "Mean_StdDev", 0);

    for (std::size_t i = 0; i < std::size(kPellionKeys); ++i)
        m_mapPellion[kPellionKeys[i]] = store.GetString("Pellion", kPellionKeys[i], kPellionDefaults[i]);
}

void CTavix2App::SaveExportSettings(CSettingsStore& store) const
{
    const DstExportSettings& d = m_dstExport;
    store.WriteInt("GCDExport", "AnalogScaled", d.m_bAnalogScaled);
    store.WriteInt("GCDExport", "VideoScaled", d.m_bVideoScaled);
    store.WriteInt("GCDExport", "ShowResid", d.m_bShowResid);
    store.WriteInt("GCDExport", "ShowMask", d.m_bShowMask);
    store.WriteInt("GCDExport", "Precision", d.m_nPrecision);
    store.WriteInt("GCDExport", "Dstlexicon", d.m_nLexicon);

    const TextExportSettings& t = m_textExport;
    store.WriteInt("TextExport", "AnalogScaled", t.m_bAnalogScaled);
    store.WriteInt("TextExport", "AnalogColNames", t.m_bAnalogColNames);
    store.WriteInt("TextExport", "VideoScaled", t.m_bVideoScaled);
    store.WriteInt("TextExport", "VideoColNames", t.m_bVideoColNames);
    store.WriteInt("TextExport", "ShowResid", t.m_bShowResid);
    store.WriteInt("TextExport", "ShowMask", t.m_bShowMask);
    const std::size_t name = std::min<std::size_t>(t.m_nDelimiter, m_arrDelimiterNames.size() - 1);
    store.WriteString("TextExport", "Delimiter", m_arrDelimiterNames[name]);
    store.WriteInt("TextExport", "Precision", t.m_nPrecision);
    store.WriteInt("TextExport", "SamplesByFrame", t.m_bSamplesByFrame);
    store.WriteInt("TextExport", "StartAtZero", t.m_bStartAtZero);
    store.WriteInt("TextExport", "DoubleLimitTrajectory", t.m_bDoubleLimitTrajectory);
    store.WriteInt("TextExport", "ColumnWidth", t.m_nColumnWidth);
    store.WriteInt("TextExport", "DelimitColNames", t.m_bDelimitColNames);
    store.WriteInt("TextExport", "Mean_StdDev", t.m_bMeanStdDev);

    for (const char* key : kPellionKeys) {
        const auto it = m_mapPellion.find(key);
        store.WriteString("Pellion", key, it == m_mapPellion.end() ? std::string() : it->second);
    }
}

void CTavix2App::LoadC3dSelection(const CSettingsStore& store)
{
    LoadSelectionBlock(store, "C3dSelection", m_c3dSelection);
}

void CTavix2App::LoadVadSelection(const CSettingsStore& store) { LoadSelectionBlock(store, "VadSelection", m_vadSelection); }
void CTavix2App::LoadAdcSelection(const CSettingsStore& store) { LoadSelectionBlock(store, "AdcSelection", m_adcSelection); }
void CTavix2App::LoadCodasSelection(const CSettingsStore& store) { LoadSelectionBlock(store, "CodasSelection", m_codasSelection); }
void CTavix2App::LoadBtsSelection(const CSettingsStore& store) { LoadSelectionBlock(store, "BtsSelection", m_btsSelection); }

void CTavix2App::LoadMacSelection(const CSettingsStore& store)
{
    LoadSelectionBlock(store, "MacSelection", m_macSelection);
    m_macSelection.m_fScale = LoadFloat(store, "MacSelection", "Scale", "0.001");
}

void CTavix2App::SaveC3dSelection(CSettingsStore& store) const
{
    SaveSelectionBlock(store, "C3dSelection", m_c3dSelection);
}

void CTavix2App::SaveVadSelection(CSettingsStore& store) const { SaveSelectionBlock(store, "VadSelection", m_vadSelection); }
void CTavix2App::SaveAdcSelection(CSettingsStore& store) const { SaveSelectionBlock(store, "AdcSelection", m_adcSelection); }
void CTavix2App::SaveCodasSelection(CSettingsStore& store) const { SaveSelectionBlock(store, "CodasSelection", m_codasSelection); }
void CTavix2App::SaveBtsSelection(CSettingsStore& store) const { SaveSelectionBlock(store, "BtsSelection", m_btsSelection); }

void CTavix2App::SaveMacSelection(CSettingsStore& store) const
{
    SaveSelectionBlock(store, "MacSelection", m_macSelection);
    SaveFloat(store, "MacSelection", "Scale", m_macSelection.m_fScale);
}
