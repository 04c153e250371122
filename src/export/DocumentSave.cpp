#include "export/DocumentCore.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"
#include "base/PathFunctions.h"
#include "export/DstFullWriter.h"
#include "export/TextWriter.h"
#include "shell/DialogRules.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <optional>
#include <utility>

CExportResult CDocumentCore::ExportDst(const std::string& outputPath)
{
    const uint8_t flavour = m_app.m_dstExport.m_nLexicon;
    std::optional<CExportResult> result;
    if (flavour == 1)
        result = ExportDstVdo(outputPath);
    else if (flavour == 2)
        result = ExportDstExp(outputPath);
    return result ? *result : ExportDstFull(outputPath);
}

CExportResult CDocumentCore::RunExpReport(const std::string& outputPath, ExpReport report)
{
    CExpReportWriter writer(std::move(report));
    const CExportResult result = RunExport(outputPath, writer, 0xFFFFFFFFu);
    if (result.Done())
        ShowOverRangeWarning(m_app.GetUi(), writer.OverRangeChannels());
    return result;
}

CExportResult CDocumentCore::RunExport(const std::string& outputPath, CExportWriter& writer, uint32_t maxProgress,
                                       bool askInBatch)
{
    CExporterFrame frame(m_app);
    if (m_opener)
        frame.SetSinkOpener(m_opener);
    ExportRun run;
    run.strSourcePath = SourcePath();
    run.arrOtherFilesRead = OtherFilesRead();
    run.strOutputPath = outputPath;
    run.nFirstFrame = m_nFirstFrame;
    run.nLastFrame = m_nLastFrame;
    run.nMaxProgress = maxProgress;
    run.bAskInBatch = askInBatch;
    return frame.Run(run, writer);
}

CExportResult CDocumentCore::RunDstFull(const CExportSource& source, const std::string& outputPath)
{
    CDstFullWriter writer(source, m_app.m_dstExport, m_app.m_strDstHeader);
    return RunExport(outputPath, writer);
}

CExportResult CDocumentCore::RunText(const CExportSource& source, const std::string& outputPath)
{
    const std::size_t index = m_app.m_textExport.m_nDelimiter;
    const std::string delimiter = index < m_app.m_arrDelimiters.size() ? m_app.m_arrDelimiters[index] : "\t";
    CTextWriter writer(source, m_app.m_textExport, delimiter, m_app);
    return RunExport(outputPath, writer);
}

std::string CDocumentCore::SavePath() const
{
    return SaveAsInitialName() + (m_app.m_nExportTo == 0 ? ".dst" : ".txt");
}

std::string CDocumentCore::SaveAsInitialName() const
{
    const std::string& source = SourcePath();
    return GetDriveFromPath(source) + GetDirFromPath(source) + GetFileTitleFromPath(source);
}

CExportResult CDocumentCore::SaveTo(const std::string& outputPath, SaveAsExport what)
{
    SetStatus("Saving to file " + outputPath);
    CExportResult result = CExportResult::NotDone();
    switch (what) {
    case SaveAsExport::Dst: result = ExportDst(outputPath); break;
    case SaveAsExport::Text: result = ExportText(outputPath); break;
    case SaveAsExport::C3d: result = ExportC3d(outputPath); break;
    }
    // An empty output leaves the status text empty, as a refused one does.
    const uint64_t size = result.Bytes();
    SetStatus(size != 0 ? "Saved file " + outputPath + " (" + numfmt::UInt(size) + " bytes)" : std::string());
    return result;
}

CExportResult CDocumentCore::OnFileSave()
{
    return SaveTo(SavePath(), m_app.m_nExportTo == 0 ? SaveAsExport::Dst : SaveAsExport::Text);
}

// The chosen filter, not a typed extension, picks the writer; an index the chooser
// never gives counts as the first filter.
CExportResult CDocumentCore::SaveAs(const std::string& dialogPath, int filterIndex)
{
    const std::span<const SaveAsFilter> filters = m_format.m_saveAsFilters;
    const bool known = filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= filters.size();
    const SaveAsFilter& filter = filters[known ? static_cast<std::size_t>(filterIndex) - 1 : 0];
    std::string path = dialogPath;
    if (GetExtFromPath(path).empty())
        path += "." + std::string(filter.m_strExtension);
    return SaveTo(path, filter.m_export);
}

void CDocumentCore::AddGroupsToDefaults()
{
    SelectionSettings& defaults = Defaults();
    defaults.m_arrParName.resize(std::min(defaults.m_arrParName.size(), defaults.m_arrParSel.size()));
    defaults.m_arrParSel.resize(defaults.m_arrParName.size());
    for (const CGroup& group : Groups()) {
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

FramesRange CDocumentCore::GetFramesRange() const
{
    FramesRange range;
    range.m_nMinFrame = FileFirstFrame();
    range.m_nMaxFrame = FileLastFrame();
    range.m_nFirstFrame = m_nFirstFrame;
    range.m_nLastFrame = m_nLastFrame;
    range.m_strFirstLabel = FirstFrameLabel(FileFirstFrame());
    range.m_strLastLabel = LastFrameLabel(FileLastFrame());
    return range;
}

bool CDocumentCore::SetFrames(uint32_t first, uint32_t last)
{
    if (first < FileFirstFrame() || first > last || last > FileLastFrame())
        return false;
    m_nFirstFrame = first;
    m_nLastFrame = last;
    return true;
}

// Frame numbers wider than the format's range members are cut to its largest.
void CDocumentCore::SetExportRange(uint32_t first, uint32_t last)
{
    const uint32_t widest = m_format.m_nRangeBits >= 32 ? UINT32_MAX : (uint32_t{1} << m_format.m_nRangeBits) - 1;
    m_nFirstFrame = std::min(first, widest);
    m_nLastFrame = std::min(last, widest);
}

std::string SaveAsDialogFilter(std::span<const SaveAsFilter> filters)
{
    std::string text;
    for (const SaveAsFilter& filter : filters) {
        if (!text.empty())
            text += '|';
        text += std::string(filter.m_strName) + "|" + PatternsInBothCases({std::string(filter.m_strExtension)});
    }
    return text;
}
