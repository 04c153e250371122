#pragma once
#include "export/HeaderItem.h"
#include "shell/Settings.h"

#include <span>
#include <string>
#include <string_view>

class CDocumentCore;
class CTavix2App;

// One header line of a format: where its value comes from and how it is written.
struct HeaderField {
    std::string_view m_strLabel{};
    double (*m_pValue)(const CDocumentCore& doc) = nullptr;
    int m_nPrecision = -1;  // -1: written as an integer
    std::string_view m_strSuffix{};
    int m_nLabelWidth = 27;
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

// What one format's document differs in; everything else the document core does alike
// for every format. One constant of this per format, beside its document.
struct CFormatDescriptor {
    // The document name the text export's parameter-length report gives ("CAdcDoc").
    std::string_view m_strParamReportTag{};
    // The settings block the default selection and Defaults step 1 use.
    SelectionSettings& (*m_pSelection)(CTavix2App& app) = nullptr;
    // The point flag of that block; null when the format has no points.
    int (*m_pPointDefault)(const CTavix2App& app) = nullptr;
    std::span<const HeaderField> m_dstHeader{};
    std::span<const HeaderField> m_textHeader{};
    bool m_bPoints = false;
    // Group and parameter block heads of the DST export get '_' for every blank.
    bool m_bBlanksToUnderscoreInHeads = false;
    std::span<const DataBranch> m_dataBranches{};
    int m_nChannelDigits = 2;  // least digits of a channel's index in its tree code
    std::span<const SaveAsFilter> m_saveAsFilters = kDstAndTextFilters;
    bool m_bVdoFlavour = false;  // the DST flavour setting 1 writes the VDO flavour
    bool m_bEmgReport = false;   // the DST flavour setting 2 writes the EMG report
    bool m_bC3dExport = false;
    int m_nRangeBits = 32;       // width of the export range members: 16 or 32
    bool m_bClearStatusAfterFailedOpen = false;
};

// The Save As chooser's filter of the entries: "name|patterns" pairs joined by '|',
// patterns in both letter cases.
std::string SaveAsDialogFilter(std::span<const SaveAsFilter> filters);
