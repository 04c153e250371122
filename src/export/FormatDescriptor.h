#pragma once
#include "export/HeaderItem.h"
#include "shell/Settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CTavix2App;

// One header line of a format: where its value comes from in the format's reader and
// how it is written.
template <class Reader>
struct HeaderField {
    std::string_view m_strLabel{};
    double (*m_pValue)(const Reader& reader) = nullptr;
    int m_nPrecision = -1;  // -1: written as an integer
    std::string_view m_strSuffix{};
    int m_nLabelWidth = 27;
};

enum class HeaderFor { Dst, Text };

// The lines of a format's DST header block and of its text header list.
template <class Reader>
struct HeaderFields {
    std::span<const HeaderField<Reader>> m_dst{};
    std::span<const HeaderField<Reader>> m_text{};

    std::vector<HeaderItem> Items(HeaderFor use, const Reader& reader) const
    {
        std::vector<HeaderItem> items;
        for (const HeaderField<Reader>& field : use == HeaderFor::Dst ? m_dst : m_text) {
            const double value = field.m_pValue(reader);
            const int64_t whole = field.m_nPrecision < 0 ? static_cast<int64_t>(value) : 0;
            items.push_back({field.m_strLabel, whole, value, field.m_nPrecision, field.m_strSuffix, field.m_nLabelWidth});
        }
        return items;
    }
};

// What an entry of the Save As chooser writes.
enum class SaveAsExport { Dst, Text, C3d };

struct SaveAsFilter {
    std::string_view m_strName;       // "DST Files (*.dst)"
    std::string_view m_strExtension;  // "dst": its patterns, and appended to a name without one
    SaveAsExport m_export;
};

// The DST and text entries every format's Save As offers, in this order.
inline constexpr SaveAsFilter kDstAndTextFilters[] = {
    {"DST Files (*.dst)", "dst", SaveAsExport::Dst},
    {"Text Files (*.txt)", "txt", SaveAsExport::Text},
};

// The record lists below the "Data" node of the tree.
enum class DataBranch { Analog, Points };

// What one format's document differs in, as far as the document core reads it; the
// format's document adds what it reads from its own reader (header lines, the exports
// beside DST and text). One constant of this per format, beside its document.
struct CFormatDescriptor {
    // The document name the text export's parameter-length report gives ("CAdcDoc").
    std::string_view m_strParamReportTag{};
    // The settings block the default selection and Defaults step 1 use.
    SelectionSettings& (*m_pSelection)(CTavix2App& app) = nullptr;
    // The point flag of that block; null when the format has no points (the exports
    // then write no point columns).
    int (*m_pPointDefault)(const CTavix2App& app) = nullptr;
    // Group and parameter block heads of the DST export get '_' for every blank.
    bool m_bBlanksToUnderscoreInHeads = false;
    std::span<const DataBranch> m_dataBranches{};
    int m_nChannelDigits = 2;  // least digits of a channel's index in its tree code
    std::span<const SaveAsFilter> m_saveAsFilters = kDstAndTextFilters;
    int m_nRangeBits = 32;       // width of the export range members: 16 or 32
    bool m_bClearStatusAfterFailedOpen = false;
};

// The Save As chooser's filter of the entries: "name|patterns" pairs joined by '|',
// patterns in both letter cases.
std::string SaveAsDialogFilter(std::span<const SaveAsFilter> filters);
