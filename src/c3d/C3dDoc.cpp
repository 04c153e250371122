#include "c3d/C3dDoc.h"

#include "base/NumberFormat.h"
#include "base/PathFunctions.h"
#include "base/Ui.h"
#include "export/DataLabels.h"
#include "c3d/C3dExpReport.h"
#include "c3d/DstFullWriter.h"
#include "c3d/DstVdoWriter.h"
#include "c3d/TextWriter.h"
#include "shell/Tavix2App.h"

#include <algorithm>

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && (x | 0x20) == (y | 0x20) && (x | 0x20) >= 'a' && (x | 0x20) <= 'z'))
            return false;
    }
    return true;
}

std::span<const std::string> LabelStrings(const CC3d& reader, const char* group)
{
    const CParam* labels = reader.GetParam(group, "Labels");
    if (!labels || labels->m_nType != -1)
        return {};
    return labels->m_arrStrings;
}

}  // namespace

CC3dDoc::CC3dDoc(CTavix2App& app) : m_reader(app), m_app(app) {}

bool CC3dDoc::OnOpenDocument(const std::string& path)
{
    m_reader.m_strFilePath = path;
    SetStatus("Opening File " + path);
    if (!m_reader.ReadC3dFile())
        return false;
    InitSelection();
    ApplyDefaultSelection();
    m_nFirstFrame = m_reader.m_nFirstFrame;
    m_nLastFrame = m_reader.m_nLastFrame;
    m_bDocLoaded = 1;
    m_bTreeDirty = 1;
    SetStatus("Opened File " + path);
    m_app.LogMessage("Opened File " + path, false, m_app.m_bLogErrorOnly == 0);
    return true;
}

void CC3dDoc::OnCloseDocument()
{
    m_reader.Empty();
}

void CC3dDoc::InitSelection()
{
    m_bHeaderSel = 1;
    m_strGroupSel.assign(m_reader.m_groups.size(), '1');
    m_strParamSel.assign(m_reader.m_params.size(), '1');
    m_strAnalogSel.assign(m_reader.m_analog.size(), '1');
    m_strPointSel.assign(m_reader.m_points.size(), '1');
    m_strPlateSel.assign(6 * static_cast<std::size_t>(m_reader.GetForcePlateCount()), '1');
}

void CC3dDoc::ApplyDefaultSelection()
{
    const C3dSelectionSettings& defaults = m_app.m_c3dSelection;
    CBusyScope busy(m_app.GetUi());
    m_bHeaderSel = static_cast<uint8_t>(defaults.m_bHeader & 0xFF);
    std::fill(m_strAnalogSel.begin(), m_strAnalogSel.end(), defaults.m_bAnalogData ? '1' : '0');
    std::fill(m_strPointSel.begin(), m_strPointSel.end(), defaults.m_bVideoData ? '1' : '0');
    const std::size_t stored = std::min({static_cast<std::size_t>(std::max(defaults.m_nNumPar, 0)),
                                         defaults.m_arrParName.size(), defaults.m_arrParSel.size()});
    for (std::size_t n = 0; n < stored; ++n) {
        const char flag = defaults.m_arrParSel[n] ? '1' : '0';
        for (std::size_t j = 0; j < m_reader.m_groups.size() && j < m_strGroupSel.size(); ++j) {
            const CGroup& group = m_reader.m_groups[j];
            if (!EqualsNoCase(group.m_strName, defaults.m_arrParName[n]))
                continue;
            m_strGroupSel[j] = flag;
            const int number = std::abs(group.m_nNumber);
            for (std::size_t k = 0; k < m_reader.m_params.size() && k < m_strParamSel.size(); ++k)
                if (std::abs(m_reader.m_params[k].m_nGroup) == number)
                    m_strParamSel[k] = flag;
        }
    }
    UpdateSelectionState();
}

uint8_t CC3dDoc::TriState(std::string_view mask, std::string_view more)
{
    const bool anyOff = mask.find('0') != std::string_view::npos || more.find('0') != std::string_view::npos;
    if (!anyOff)
        return 1;
    const bool anyOn = mask.find('1') != std::string_view::npos || more.find('1') != std::string_view::npos;
    return anyOn ? 2 : 0;
}

void CC3dDoc::UpdateSelectionState()
{
    m_nAnalogState = TriState(m_strAnalogSel);
    m_nPointState = TriState(m_strPointSel);
    m_nParamState = TriState(m_strParamSel, m_strGroupSel);
    m_nDataState = TriState(m_strAnalogSel, m_strPointSel);
}

bool CC3dDoc::IsSelected(const std::string& mask, std::size_t index)
{
    return index >= mask.size() || mask[index] != '0';
}

uint32_t CC3dDoc::CountDstSteps() const
{
    uint32_t steps = m_bHeaderSel ? 1 : 0;
    const auto count = [](const std::string& mask, std::size_t records) {
        uint32_t n = 0;
        for (std::size_t i = 0; i < records; ++i)
            n += IsSelected(mask, i) ? 1 : 0;
        return n;
    };
    steps += count(m_strGroupSel, m_reader.m_groups.size());
    steps += count(m_strParamSel, m_reader.m_params.size());
    steps += count(m_strAnalogSel, m_reader.m_analog.size());
    steps += count(m_strPointSel, m_reader.m_points.size());
    return steps;
}

uint64_t CC3dDoc::ExportFrameBegin() const
{
    const int64_t begin = static_cast<int64_t>(m_nFirstFrame) - m_reader.m_nFirstFrame;
    return static_cast<uint64_t>(std::clamp<int64_t>(begin, 0, m_reader.GetFrameCount()));
}

uint64_t CC3dDoc::ExportFrameEnd() const
{
    const int64_t end = static_cast<int64_t>(m_nLastFrame) - m_reader.m_nFirstFrame + 1;
    return static_cast<uint64_t>(std::clamp<int64_t>(end, static_cast<int64_t>(ExportFrameBegin()),
                                                     m_reader.GetFrameCount()));
}

std::vector<std::string> CC3dDoc::AnalogLabels() const
{
    return BuildDataLabels(LabelStrings(m_reader, "Analog"), m_reader.m_analog.size(), "Channel ", 2);
}

std::vector<std::string> CC3dDoc::PointLabels() const
{
    return BuildDataLabels(LabelStrings(m_reader, "Point"), m_reader.m_points.size(), "Marker ", 2);
}

std::array<HeaderItem, 10> CC3dDoc::HeaderItems() const
{
    const CC3d& r = m_reader;
    return {{
        {"First Parameter Record", r.m_nParamBlock},
        {"Number of 3D Points", r.m_nPoints},
        {"Number of Analog Channels", r.m_nAnalogChannels},
        {"First Video Frame", r.m_nFirstFrame},
        {"Last Video Frame", r.m_nLastFrame},
        {"Maximum Interpolation Gap", r.m_nMaxGap},
        {"Marker Scale Factor", 0, r.m_fScale, 6},
        {"Data Start Record", r.m_nDataBlock},
        {"Analog to Video Ratio", r.m_nAnalogSamples},
        {"Video Frame Rate", 0, r.m_fFrameRate, 3},
    }};
}

SampleColumn CC3dDoc::AnalogColumn(int channel, bool scaled, int decimals) const
{
    SampleColumn column = RawColumn(m_reader.m_analog[static_cast<std::size_t>(channel)].m_pSamples);
    column.m_nDecimals = decimals;
    if (scaled) {
        column.m_dFactor = ChannelFactor(m_reader.GetGeneralScale(), m_reader.GetAnalogScale(channel));
        column.m_dOffset = m_reader.GetAnalogOffset(channel);
    }
    return column;
}

uint64_t CC3dDoc::RunExport(const std::string& outputPath, CExportWriter& writer, uint32_t maxProgress)
{
    CExporterFrame frame(m_app);
    if (m_opener)
        frame.SetSinkOpener(m_opener);
    ExportRun run;
    run.strSourcePath = SourcePath();
    run.strOutputPath = outputPath;
    run.nFirstFrame = m_nFirstFrame;
    run.nLastFrame = m_nLastFrame;
    run.nMaxProgress = maxProgress;
    return frame.Run(run, writer);
}

uint64_t CC3dDoc::ExportDst(const std::string& outputPath)
{
    switch (m_app.m_dstExport.m_nLexicon) {
    case 1: return ExportDstVdo(outputPath);
    case 2: return ExportDstExp(outputPath);
    default: return ExportDstFull(outputPath);
    }
}

uint64_t CC3dDoc::ExportDstVdo(const std::string& outputPath)
{
    VdoSettings settings;
    settings.m_labels = {m_app.m_arrVdoLabels, m_app.m_arrVdoNewLabels};
    settings.m_arrExtra = m_app.m_arrVdoExtra;
    settings.m_nPrecision = m_app.m_dstExport.m_nPrecision;
    CDstVdoWriter writer(*this, std::move(settings), m_app.GetUi());
    return RunExport(outputPath, writer);
}

// The over-range warning follows a completed report only.
uint64_t CC3dDoc::ExportDstExp(const std::string& outputPath)
{
    CExpReportWriter writer(BuildC3dExpReport(*this));
    const uint64_t size = RunExport(outputPath, writer, 0xFFFFFFFFu);
    if (size != 0)
        ShowOverRangeWarning(m_app.GetUi(), writer.OverRangeChannels());
    return size;
}

uint64_t CC3dDoc::ExportDstFull(const std::string& outputPath)
{
    CDstFullWriter writer(*this, m_app.m_dstExport, m_app.m_strDstHeader);
    return RunExport(outputPath, writer);
}

uint64_t CC3dDoc::ExportText(const std::string& outputPath)
{
    const std::size_t index = m_app.m_textExport.m_nDelimiter;
    const std::string delimiter = index < m_app.m_arrDelimiters.size() ? m_app.m_arrDelimiters[index] : "\t";
    CTextWriter writer(*this, m_app.m_textExport, delimiter);
    return RunExport(outputPath, writer);
}

void CC3dDoc::SetStatus(const std::string& text)
{
    m_app.GetUi().SetStatusText(text);
}

std::string CC3dDoc::SavePath() const
{
    return SaveAsInitialName() + (m_app.m_nExportTo == 0 ? ".dst" : ".txt");
}

std::string CC3dDoc::SaveAsInitialName() const
{
    const std::string& source = SourcePath();
    return GetDriveFromPath(source) + GetDirFromPath(source) + GetFileTitleFromPath(source);
}

uint64_t CC3dDoc::SaveTo(const std::string& outputPath, bool text)
{
    SetStatus("Saving to file " + outputPath);
    const uint64_t size = text ? ExportText(outputPath) : ExportDst(outputPath);
    SetStatus(size != 0 ? "Saved file " + outputPath + " (" + numfmt::UInt(size) + " bytes)" : std::string());
    return size;
}

uint64_t CC3dDoc::OnFileSave()
{
    return SaveTo(SavePath(), m_app.m_nExportTo != 0);
}

uint64_t CC3dDoc::SaveAs(const std::string& dialogPath, int filterIndex)
{
    const bool text = filterIndex == 2;
    std::string path = dialogPath;
    if (GetExtFromPath(path).empty())
        path += text ? ".txt" : ".dst";
    return SaveTo(path, text);
}

void CC3dDoc::AddGroupsToDefaults()
{
    C3dSelectionSettings& defaults = m_app.m_c3dSelection;
    defaults.m_arrParName.resize(std::min(defaults.m_arrParName.size(), defaults.m_arrParSel.size()));
    defaults.m_arrParSel.resize(defaults.m_arrParName.size());
    for (const CGroup& group : m_reader.m_groups) {
        if (group.m_strName.empty())
            continue;
        const bool known = std::any_of(defaults.m_arrParName.begin(), defaults.m_arrParName.end(),
                                       [&](const std::string& name) { return EqualsNoCase(name, group.m_strName); });
        if (known)
            continue;
        defaults.m_arrParName.push_back(group.m_strName);
        defaults.m_arrParSel.push_back(1);
    }
    defaults.m_nNumPar = static_cast<int>(defaults.m_arrParName.size());
}

FramesRange CC3dDoc::GetFramesRange() const
{
    FramesRange range;
    range.m_nMinFrame = m_reader.m_nFirstFrame;
    range.m_nMaxFrame = m_reader.m_nLastFrame;
    range.m_nFirstFrame = m_nFirstFrame;
    range.m_nLastFrame = m_nLastFrame;
    range.m_strFirstLabel = "First Frame : " + numfmt::Int(m_reader.m_nFirstFrame);
    range.m_strLastLabel = "Last Frame : " + numfmt::Int(m_reader.m_nLastFrame);
    return range;
}

bool CC3dDoc::SetFrames(uint32_t first, uint32_t last)
{
    if (first < m_reader.m_nFirstFrame || first > last || last > m_reader.m_nLastFrame)
        return false;
    m_nFirstFrame = static_cast<uint16_t>(first);
    m_nLastFrame = static_cast<uint16_t>(last);
    return true;
}

void CC3dDoc::SetExportRange(uint32_t first, uint32_t last)
{
    m_nFirstFrame = static_cast<uint16_t>(std::min<uint32_t>(first, 0xFFFF));
    m_nLastFrame = static_cast<uint16_t>(std::min<uint32_t>(last, 0xFFFF));
}

std::unique_ptr<CConvertibleDoc> OpenC3dDoc(CTavix2App& app, const std::string& path)
{
    auto doc = std::make_unique<CC3dDoc>(app);
    if (!doc->OnOpenDocument(path))
        return nullptr;
    return doc;
}
