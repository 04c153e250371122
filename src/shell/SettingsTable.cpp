/*
 * Stores the option settings through one table. Rows builds, for a given OptionSettings, one row
 * per stored value: its section, its key, whether the options sheet edits it, and a Field variant
 * pointing at the member with its default. LoadOptionSettings, SaveOptionSettings and
 * CopySheetSettings each walk that table, and std::visit picks the Load, Save or Copy overload for
 * each field kind. The rows point into the bound struct and are valid only while it lives. Copying
 * between two structs relies on both tables listing the same rows in the same order.
 */
#include "shell/SettingsTable.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"
#include "base/SafeMath.h"
#include "platform/SettingsStore.h"
#include "platform/UserDirs.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The keys of a selection block: its count and the name/flag pair of each entry.
constexpr const char kNumPar[] = "NumPar";
// The prefixes are string_views so keys can be compared and sliced by their length. kNumPar stays
// a char array because a row's key is a const char*.
constexpr std::string_view kParName = "ParName";
constexpr std::string_view kParSel = "ParSel";

// How a stored integer narrows into a byte member.
uint8_t Low8(int value)
{
    // Keeps only the low byte: 300 reads as 44 and -1 as 255.
    return static_cast<uint8_t>(value & 0xFF);
}

uint8_t Low8AsFlag(int value)
{
    // A value of 2 gives 1, but 256 gives 0 because its low byte is 0.
    return Low8(value) != 0 ? 1 : 0;
}

// The low 8 bits; kBelow and above read as 0.
template <int kBelow>
uint8_t Low8Below(int value)
{
    // With Low8Below<3>, 2 stays 2, 5 gives 0, and 259 gives 0 because its low byte 3 is not below
    // 3.
    const uint8_t low = Low8(value);
    return low < kBelow ? low : 0;
}

// The kinds of member a row stores, each with its default.
struct IntField {
    int* m_p;
    int m_nDefault;
};
struct ByteField {
    uint8_t* m_p;
    int m_nDefault;
    uint8_t (*m_narrow)(int) = Low8;
};
struct WordField {  // the low 16 bits
    uint16_t* m_p;
    int m_nDefault;
};
struct DelimiterField {  // stored as its name in kDelimiterNames
    uint8_t* m_p;
    const char* m_pszDefault;
};
struct TextField {  // the default is worked out only when a load needs it
    std::string* m_p;
    // Called on every Load of the row to supply the default, never when the table is built, saved
    // or copied.
    std::string (*m_default)();
};
struct RealField {  // stored as text with eight decimals
    float* m_p;
    const char* m_pszDefault;
};
struct MappedTextField {  // the map's value under the row's key
    std::map<std::string, std::string>* m_p;
    const char* m_pszDefault;
};
struct ListField {  // "NumPar" and the "ParName<n>"/"ParSel<n>" pairs of a selection block
    SelectionSettings* m_p;
};
using Field = std::variant<IntField, ByteField, WordField, DelimiterField, TextField, RealField, MappedTextField,
                           ListField>;

// Rows marked !kOnSheet are not edited by the options sheet, and CopySheetSettings skips them.
constexpr bool kOnSheet = true;

std::string DefaultLogFile()
{
    return GetUserDataDir() + "Tavix2.log";
}

struct SettingRow {
    const char* m_pszSection;
    const char* m_pszKey;
    bool m_bOnSheet;
    Field m_field;
};

// The table, bound to one set of values.
std::vector<SettingRow> Rows(OptionSettings& s)
{
    DstExportSettings& d = s.m_dstExport;
    TextExportSettings& t = s.m_textExport;
    C3dSelectionSettings& c3d = s.m_c3dSelection;
    MacSelectionSettings& mac = s.m_macSelection;
    // ExportTo narrows through Low8AsFlag, so any non-zero low byte reads as 1. The order of these
    // rows must not depend on s, because CopySheetSettings pairs the rows of two calls by index.
    return {
        {"Settings", "ExportTo", !kOnSheet, ByteField{&s.m_nExportTo, 0, Low8AsFlag}},
        {"Settings", "Log", !kOnSheet, IntField{&s.m_bLog, 0}},
        {"Settings", "LogFile", !kOnSheet, TextField{&s.m_strLogFile, DefaultLogFile}},
        {"Settings", "LogErrorOnly", !kOnSheet, IntField{&s.m_bLogErrorOnly, 1}},
        {"GCDExport", "AnalogScaled", kOnSheet, IntField{&d.m_bAnalogScaled, 0}},
        {"GCDExport", "VideoScaled", kOnSheet, IntField{&d.m_bVideoScaled, 0}},
        {"GCDExport", "ShowResid", kOnSheet, IntField{&d.m_bShowResid, 0}},
        {"GCDExport", "ShowMask", kOnSheet, IntField{&d.m_bShowMask, 0}},
        {"GCDExport", "Precision", kOnSheet, ByteField{&d.m_nPrecision, 3}},
        {"GCDExport", "Dstlexicon", kOnSheet, ByteField{&d.m_nLexicon, 0, Low8Below<3>}},
        {"TextExport", "AnalogScaled", kOnSheet, IntField{&t.m_bAnalogScaled, 0}},
        {"TextExport", "AnalogColNames", kOnSheet, IntField{&t.m_bAnalogColNames, 1}},
        {"TextExport", "VideoScaled", kOnSheet, IntField{&t.m_bVideoScaled, 0}},
        {"TextExport", "VideoColNames", kOnSheet, IntField{&t.m_bVideoColNames, 1}},
        {"TextExport", "ShowResid", kOnSheet, IntField{&t.m_bShowResid, 0}},
        {"TextExport", "ShowMask", kOnSheet, IntField{&t.m_bShowMask, 0}},
        {"TextExport", "Delimiter", kOnSheet, DelimiterField{&t.m_nDelimiter, "TAB"}},
        {"TextExport", "Precision", kOnSheet, ByteField{&t.m_nPrecision, 3}},
        {"TextExport", "SamplesByFrame", kOnSheet, IntField{&t.m_bSamplesByFrame, 1}},
        {"TextExport", "StartAtZero", kOnSheet, IntField{&t.m_bStartAtZero, 0}},
        {"TextExport", "DoubleLimitTrajectory", kOnSheet, IntField{&t.m_bDoubleLimitTrajectory, 1}},
        {"TextExport", "ColumnWidth", kOnSheet, WordField{&t.m_nColumnWidth, 12}},
        {"TextExport", "DelimitColNames", kOnSheet, IntField{&t.m_bDelimitColNames, 1}},
        {"TextExport", "Mean_StdDev", kOnSheet, IntField{&t.m_bMeanStdDev, 0}},
        {"Pellion", "Location", !kOnSheet, MappedTextField{&s.m_mapPellion, "KSV"}},
        {"Pellion", "Serial", !kOnSheet, MappedTextField{&s.m_mapPellion, "  "}},
        {"Pellion", "Equip", !kOnSheet, MappedTextField{&s.m_mapPellion, "Kestrova, Inc QK-410"}},
        {"Pellion", "Res", !kOnSheet, MappedTextField{&s.m_mapPellion, "12"}},
        {"C3dSelection", "Header", kOnSheet, IntField{&c3d.m_bHeader, 1}},
        {"C3dSelection", "AnalogData", kOnSheet, IntField{&c3d.m_bAnalogData, 1}},
        {"C3dSelection", "VideoData", kOnSheet, IntField{&c3d.m_bVideoData, 1}},
        {"C3dSelection", kNumPar, kOnSheet, ListField{&c3d}},
        {"VadSelection", "Header", kOnSheet, IntField{&s.m_vadSelection.m_bHeader, 1}},
        {"VadSelection", "AnalogData", kOnSheet, IntField{&s.m_vadSelection.m_bAnalogData, 1}},
        {"VadSelection", kNumPar, kOnSheet, ListField{&s.m_vadSelection}},
        {"AdcSelection", "Header", kOnSheet, IntField{&s.m_adcSelection.m_bHeader, 1}},
        {"AdcSelection", "AnalogData", kOnSheet, IntField{&s.m_adcSelection.m_bAnalogData, 1}},
        {"AdcSelection", kNumPar, kOnSheet, ListField{&s.m_adcSelection}},
        {"MacSelection", "Header", kOnSheet, IntField{&mac.m_bHeader, 1}},
        {"MacSelection", "AnalogData", kOnSheet, IntField{&mac.m_bAnalogData, 1}},
        {"MacSelection", kNumPar, kOnSheet, ListField{&mac}},
        {"MacSelection", "Scale", kOnSheet, RealField{&mac.m_fScale, "0.001"}},
        {"CodasSelection", "Header", kOnSheet, IntField{&s.m_codasSelection.m_bHeader, 1}},
        {"CodasSelection", "AnalogData", kOnSheet, IntField{&s.m_codasSelection.m_bAnalogData, 1}},
        {"CodasSelection", kNumPar, kOnSheet, ListField{&s.m_codasSelection}},
        {"BtsSelection", "Header", kOnSheet, IntField{&s.m_btsSelection.m_bHeader, 1}},
        {"BtsSelection", "AnalogData", kOnSheet, IntField{&s.m_btsSelection.m_bAnalogData, 1}},
        {"BtsSelection", kNumPar, kOnSheet, ListField{&s.m_btsSelection}},
        {"ADC_Param", "RateIndex", kOnSheet, ByteField{&s.m_nAdcRateIndex, 0, Low8Below<4>}},
        {"ADC_Param", "Gen_Scale", kOnSheet, RealField{&s.m_fAdcGenScale, "0.00488"}},
    };
}

// The index n of a key "ParName<n>" as "ParName%d" spells it, or -1.
int ParNameIndex(const std::string& key)
{
    // Keys no longer than the prefix, including "ParName" itself, give -1. The prefix is matched
    // with EqualsNoCase.
    if (key.size() <= kParName.size() || !EqualsNoCase(std::string_view(key).substr(0, kParName.size()), kParName))
        return -1;
    const std::string_view digits = std::string_view(key).substr(kParName.size());
    // At most nine digits keeps n below 10^9, inside int. A leading zero is refused, so
    // "ParName01" is not a second spelling of index 1, while "ParName0" is accepted.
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
    // Only keys present in the section are visited, so the cost follows the stored keys, not
    // NumPar.
    for (const std::string& key : store.GetKeys(section)) {
        const int n = ParNameIndex(key);
        if (n >= 0 && n < numPar)
            indices.push_back(n);
    }
    // Two keys that parse to the same index yield one entry, so each name is read once.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

void Load(const CSettingsStore& store, const SettingRow& row, const IntField& f)
{
    *f.m_p = store.GetInt(row.m_pszSection, row.m_pszKey, f.m_nDefault);
}

void Load(const CSettingsStore& store, const SettingRow& row, const ByteField& f)
{
    *f.m_p = f.m_narrow(store.GetInt(row.m_pszSection, row.m_pszKey, f.m_nDefault));
}

void Load(const CSettingsStore& store, const SettingRow& row, const WordField& f)
{
    *f.m_p = static_cast<uint16_t>(store.GetInt(row.m_pszSection, row.m_pszKey, f.m_nDefault) & 0xFFFF);
}

// Any name but the first ones, compared ignoring case, reads as the last.
void Load(const CSettingsStore& store, const SettingRow& row, const DelimiterField& f)
{
    const std::string name = store.GetString(row.m_pszSection, row.m_pszKey, f.m_pszDefault);
    uint8_t index = 0;
    // The loop stops at the last index without comparing it. An unmatched or empty name, and the
    // default "TAB", all give index 2.
    while (index + 1u < kDelimiterNames.size() && !EqualsNoCase(name, kDelimiterNames[index]))
        ++index;
    *f.m_p = index;
}

void Load(const CSettingsStore& store, const SettingRow& row, const TextField& f)
{
    *f.m_p = store.GetString(row.m_pszSection, row.m_pszKey, f.m_default());
}

void Load(const CSettingsStore& store, const SettingRow& row, const RealField& f)
{
    *f.m_p = safemath::NarrowToFloat(numfmt::ParseDouble(store.GetString(row.m_pszSection, row.m_pszKey, f.m_pszDefault)));
}

// The four Pellion rows share one map, and each writes the entry named by its own key.
void Load(const CSettingsStore& store, const SettingRow& row, const MappedTextField& f)
{
    (*f.m_p)[row.m_pszKey] = store.GetString(row.m_pszSection, row.m_pszKey, f.m_pszDefault);
}

// Only names below the stored count that are not empty are kept, renumbered from 0.
void Load(const CSettingsStore& store, const SettingRow& row, const ListField& f)
{
    SelectionSettings& block = *f.m_p;
    const char* section = row.m_pszSection;
    block.m_arrParName.clear();
    block.m_arrParSel.clear();
    // For example, take NumPar 5 with ParName0 "Hip", ParName3 "", ParName4 "Knee" and ParName7
    // "Ankle". Indices 0, 3 and 4 are read, 3 is skipped as empty, and the block ends with names
    // Hip and Knee, their flags from ParSel0 and ParSel4, and m_nNumPar 2.
    const int numPar = store.GetInt(section, row.m_pszKey, 0);
    for (int i : StoredNameIndices(store, section, numPar)) {
        const std::string index = std::to_string(i);
        std::string name = store.GetString(section, std::string(kParName) + index);
        if (name.empty())
            continue;
        block.m_arrParName.push_back(std::move(name));
        // A missing flag reads as 0 and keeps only its low byte.
        block.m_arrParSel.push_back(Low8(store.GetInt(section, std::string(kParSel) + index, 0)));
    }
    block.m_nNumPar = static_cast<int>(block.m_arrParName.size());
}

void Save(CSettingsStore& store, const SettingRow& row, const IntField& f)
{
    store.WriteInt(row.m_pszSection, row.m_pszKey, *f.m_p);
}

void Save(CSettingsStore& store, const SettingRow& row, const ByteField& f)
{
    store.WriteInt(row.m_pszSection, row.m_pszKey, *f.m_p);
}

void Save(CSettingsStore& store, const SettingRow& row, const WordField& f)
{
    store.WriteInt(row.m_pszSection, row.m_pszKey, *f.m_p);
}

void Save(CSettingsStore& store, const SettingRow& row, const DelimiterField& f)
{
    // An index past the table writes the last name: 7 is saved as "Tab".
    const std::size_t name = std::min<std::size_t>(*f.m_p, kDelimiterNames.size() - 1);
    store.WriteString(row.m_pszSection, row.m_pszKey, kDelimiterNames[name]);
}

void Save(CSettingsStore& store, const SettingRow& row, const TextField& f)
{
    store.WriteString(row.m_pszSection, row.m_pszKey, *f.m_p);
}

void Save(CSettingsStore& store, const SettingRow& row, const RealField& f)
{
    store.WriteString(row.m_pszSection, row.m_pszKey, numfmt::Fixed(*f.m_p, 8));
}

void Save(CSettingsStore& store, const SettingRow& row, const MappedTextField& f)
{
    const auto it = f.m_p->find(row.m_pszKey);
    // A key absent from the map is written as an empty string.
    store.WriteString(row.m_pszSection, row.m_pszKey, it == f.m_p->end() ? std::string() : it->second);
}

void Save(CSettingsStore& store, const SettingRow& row, const ListField& f)
{
    const SelectionSettings& block = *f.m_p;
    // Only complete pairs up to m_nNumPar are written. Pairs left in the store from an earlier,
    // longer save are not removed, but Load ignores any index at or above the count written here.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(block.m_nNumPar, 0)),
                                        block.m_arrParName.size(), block.m_arrParSel.size()});
    store.WriteInt(row.m_pszSection, row.m_pszKey, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        store.WriteString(row.m_pszSection, std::string(kParName) + index, block.m_arrParName[i]);
        store.WriteInt(row.m_pszSection, std::string(kParSel) + index, block.m_arrParSel[i]);
    }
}

// The fields arrive by const reference, but their pointers are not const, so the assignment writes
// into the target member.
template <class F>
void Copy(const F& from, const F& to)
{
    *to.m_p = *from.m_p;
}

void Copy(const ListField& from, const ListField& to)
{
    // The count and both arrays are copied together so the block stays as consistent as its
    // source.
    to.m_p->m_nNumPar = from.m_p->m_nNumPar;
    to.m_p->m_arrParName = from.m_p->m_arrParName;
    to.m_p->m_arrParSel = from.m_p->m_arrParSel;
}

}  // namespace

bool IsSelectionListKey(std::string_view key)
{
    // True for "NumPar" itself and for any key that begins with either prefix, such as "ParSel12".
    return key == kNumPar || key.starts_with(kParName) || key.starts_with(kParSel);
}

void LoadOptionSettings(const CSettingsStore& store, OptionSettings& settings)
{
    for (const SettingRow& row : Rows(settings))
        std::visit([&](const auto& field) { Load(store, row, field); }, row.m_field);
}

void SaveOptionSettings(const OptionSettings& settings, CSettingsStore& store)
{
    // Rows needs a non-const struct, so saving binds it to a copy and settings is left unchanged.
    OptionSettings values = settings;
    for (const SettingRow& row : Rows(values))
        std::visit([&](const auto& field) { Save(store, row, field); }, row.m_field);
}

void CopySheetSettings(const OptionSettings& from, OptionSettings& to)
{
    // from is copied for the same reason. Both tables come from Rows, so row i has the same field
    // kind in each and std::get finds it.
    OptionSettings source = from;
    const std::vector<SettingRow> fromRows = Rows(source);
    const std::vector<SettingRow> toRows = Rows(to);
    for (std::size_t i = 0; i < toRows.size(); ++i) {
        // Rows the sheet does not edit keep the target's values: ExportTo, the Log rows and the
        // Pellion map.
        if (!toRows[i].m_bOnSheet)
            continue;
        std::visit([&](const auto& field) { Copy(std::get<std::decay_t<decltype(field)>>(fromRows[i].m_field), field); },
                   toRows[i].m_field);
    }
}
