/*
 * Shared base of the format documents. Opening reads the file, selects every record, applies the
 * stored defaults and takes the file's frame range as the export range. Selection is a header flag
 * plus one '0'/'1' mask character per group, parameter, channel and point. UpdateSelectionState
 * folds the masks into tri-states: 0 none, 1 all, 2 some. Export bounds are frame offsets from the
 * file's first frame, clamped to the file.
 */
#include "export/DocumentCore.h"

#include "base/CommaList.h"
#include "base/Ui.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <cstdlib>

CDocumentCore::CDocumentCore(CTavix2App& app, const CFormatDescriptor& format) : m_app(app), m_format(format) {}

bool CDocumentCore::OnOpenDocument(const std::string& path)
{
    SetStatus("Opening File " + path);
    if (!ReadFile(path)) {
        // The format decides whether a failed open clears the status or leaves "Opening File"
        // standing.
        if (m_format.m_bClearStatusAfterFailedOpen)
            SetStatus(std::string());
        return false;
    }
    // The masks must be sized to the file first: the defaults only overwrite existing characters
    // and never resize.
    InitSelection();
    ApplyDefaultSelection();
    m_nFirstFrame = FileFirstFrame();
    m_nLastFrame = FileLastFrame();
    m_bDocLoaded = 1;
    m_bTreeDirty = 1;
    SetStatus("Opened File " + path);
    m_app.LogMessage("Opened File " + path, false, m_app.m_bLogErrorOnly == 0);
    return true;
}

void CDocumentCore::OnCloseDocument()
{
    EmptyReader();
}

std::vector<std::string> CDocumentCore::FilesRead() const
{
    std::vector<std::string> files{SourcePath()};
    const std::vector<std::string> others = OtherFilesRead();
    files.insert(files.end(), others.begin(), others.end());
    return files;
}

void CDocumentCore::InitSelection()
{
    m_bHeaderSel = 1;
    m_strGroupSel.assign(Groups().size(), '1');
    m_strParamSel.assign(Params().size(), '1');
    m_strAnalogSel.assign(ChannelCount(), '1');
    m_strPointSel.assign(PointCount(), '1');
}

void CDocumentCore::ApplyDefaultSelection()
{
    const SelectionSettings& defaults = Defaults();
    CBusyScope busy(m_app.GetUi());
    // Only the low byte of the stored header setting is kept.
    m_bHeaderSel = static_cast<uint8_t>(defaults.m_bHeader & 0xFF);
    std::fill(m_strAnalogSel.begin(), m_strAnalogSel.end(), defaults.m_bAnalogData ? '1' : '0');
    if (m_format.m_pPointDefault)
        std::fill(m_strPointSel.begin(), m_strPointSel.end(), m_format.m_pPointDefault(m_app) ? '1' : '0');
    // Defaults applied: the smallest of the stored count (a negative one taken as 0) and both
    // array lengths.
    const std::size_t stored = std::min({static_cast<std::size_t>(std::max(defaults.m_nNumPar, 0)),
                                         defaults.m_arrParName.size(), defaults.m_arrParSel.size()});
    for (std::size_t n = 0; n < stored; ++n)
        ApplyGroupDefault(defaults.m_arrParName[n], defaults.m_arrParSel[n] ? '1' : '0');
    UpdateSelectionState();
}

// Every group of that name, and every parameter of its number, takes the flag.
void CDocumentCore::ApplyGroupDefault(const std::string& name, char flag)
{
    const std::vector<CGroup>& groups = Groups();
    const std::vector<CParam>& params = Params();
    // Bounded by the mask as well, so a mask shorter than the group list is never written past.
    for (std::size_t j = 0; j < groups.size() && j < m_strGroupSel.size(); ++j) {
        if (!EqualsNoCase(groups[j].m_strName, name))
            continue;
        m_strGroupSel[j] = flag;
        // Group numbers are compared without sign on both sides.
        const int number = std::abs(groups[j].m_nNumber);
        for (std::size_t k = 0; k < params.size() && k < m_strParamSel.size(); ++k)
            if (std::abs(params[k].m_nGroup) == number)
                m_strParamSel[k] = flag;
    }
}

// Returns 1 when neither string holds a '0' (empty ones included), 2 when both '0' and '1' occur,
// and 0 when only '0' does: "101" gives 2 and "00" gives 0.
uint8_t CDocumentCore::TriState(std::string_view mask, std::string_view more)
{
    const bool anyOff = mask.find('0') != std::string_view::npos || more.find('0') != std::string_view::npos;
    if (!anyOff)
        return 1;
    const bool anyOn = mask.find('1') != std::string_view::npos || more.find('1') != std::string_view::npos;
    return anyOn ? 2 : 0;
}

void CDocumentCore::UpdateSelectionState()
{
    m_nAnalogState = TriState(m_strAnalogSel);
    m_nPointState = TriState(m_strPointSel);
    // The parameter state covers groups too, and the data state covers channels and points.
    m_nParamState = TriState(m_strParamSel, m_strGroupSel);
    m_nDataState = TriState(m_strAnalogSel, m_strPointSel);
}

bool CDocumentCore::IsSelected(const std::string& mask, std::size_t index)
{
    // Any index past the mask's end counts as selected.
    return index >= mask.size() || mask[index] != '0';
}

uint64_t CDocumentCore::FileFrameCount() const
{
    // Frames 1 to 100 give 100; a last frame before the first gives 0.
    return FileLastFrame() < FileFirstFrame() ? 0 : uint64_t{FileLastFrame()} - FileFirstFrame() + 1;
}

uint64_t CDocumentCore::ExportFrameBegin() const
{
    // File frames 1 to 100 with an export of 10 to 20 give a begin of 9 and an end of 20, so 11
    // frames; the end is clamped so that it is never before the begin.
    const int64_t begin = int64_t{m_nFirstFrame} - FileFirstFrame();
    return static_cast<uint64_t>(std::clamp<int64_t>(begin, 0, static_cast<int64_t>(FileFrameCount())));
}

uint64_t CDocumentCore::ExportFrameEnd() const
{
    const int64_t end = int64_t{m_nLastFrame} - FileFirstFrame() + 1;
    return static_cast<uint64_t>(std::clamp<int64_t>(end, static_cast<int64_t>(ExportFrameBegin()),
                                                     static_cast<int64_t>(FileFrameCount())));
}

std::vector<HeaderItem> CDocumentCore::HeaderItems(HeaderFor use) const
{
    const std::span<const HeaderField> fields = use == HeaderFor::Dst ? m_format.m_dstHeader : m_format.m_textHeader;
    std::vector<HeaderItem> items;
    items.reserve(fields.size());
    for (const HeaderField& field : fields) {
        // Each value comes from the format's getter; a negative precision stores it as an integer,
        // cut toward zero.
        const double value = field.m_pValue(*this);
        HeaderItem item{field.m_strLabel, 0, value, field.m_nPrecision, field.m_strSuffix, field.m_nLabelWidth};
        if (field.m_nPrecision < 0)
            item.m_nValue = static_cast<int64_t>(value);
        items.push_back(item);
    }
    return items;
}

void CDocumentCore::SetStatus(const std::string& text)
{
    // The text is kept so that ShowStatus can restore it later.
    m_strStatusText = text;
    m_app.GetUi().SetStatusText(text);
}

void CDocumentCore::ShowStatus() const
{
    m_app.GetUi().SetStatusText(m_strStatusText);
}
