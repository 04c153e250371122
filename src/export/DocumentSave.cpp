/*
 * Implements the output side of CDocumentCore: it picks the DST flavour, builds the full DST, text
 * and EMG report writers, and passes each one to a fresh exporter frame together with the
 * document's paths and frame numbers. Save and Save As both go through SaveTo, which picks the
 * export and sets the status text before and after it. The same file holds the Frames dialog range
 * check, the clamp of the export range, the merge of group names into the selection defaults and
 * the Save As filter string.
 */
#include "export/DocumentCore.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"
#include "base/PathFunctions.h"
#include "export/DstFullWriter.h"
#include "export/TextWriter.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <utility>

uint64_t CDocumentCore::ExportDst(const std::string& outputPath)
{
    // The setting is read at call time: 1 goes to VDO and 2 to the EMG report, but only when the
    // descriptor enables that flavour; any other value, or a flavour that is turned off, falls
    // back to the full writer.
    const uint8_t flavour = m_app.m_dstExport.m_nLexicon;
    if (flavour == 1 && m_format.m_bVdoFlavour)
        return ExportDstVdo(outputPath);
    if (flavour == 2 && m_format.m_bEmgReport)
        return ExportDstExp(outputPath);
    return ExportDstFull(outputPath);
}

uint64_t CDocumentCore::ExportDstVdo(const std::string& outputPath)
{
    return RefuseFlavour(outputPath, "VDO");
}

uint64_t CDocumentCore::ExportDstExp(const std::string& outputPath)
{
    return RefuseFlavour(outputPath, "EMG report");
}

// Never put a full DST file in the place of a flavour the document does not write.
uint64_t CDocumentCore::RefuseFlavour(const std::string& outputPath, std::string_view flavour)
{
    m_app.LogErrorIn(outputPath, "The " + std::string(flavour) + " DST flavour cannot be written by this version");
    // A size of 0 makes SaveTo clear the status instead of reporting a saved file.
    return 0;
}

uint64_t CDocumentCore::RunExpReport(const std::string& outputPath, ExpReport report)
{
    CExpReportWriter writer(std::move(report));
    // The EMG report gets a 32-bit progress range, and the over-range warning appears only when
    // something was written.
    const uint64_t size = RunExport(outputPath, writer, 0xFFFFFFFFu);
    if (size != 0)
        ShowOverRangeWarning(m_app.GetUi(), writer.OverRangeChannels());
    return size;
}

uint64_t CDocumentCore::RunExport(const std::string& outputPath, CExportWriter& writer, uint32_t maxProgress,
                                  bool askInBatch)
{
    CExporterFrame frame(m_app);
    // Each run builds its own frame; the device opener set for tests replaces the frame's own only
    // when one is set.
    if (m_opener)
        frame.SetSinkOpener(m_opener);
    ExportRun run;
    run.strSourcePath = SourcePath();
    run.arrOtherFilesRead = OtherFilesRead();
    run.strOutputPath = outputPath;
    // The stored frame numbers are passed, not the clamped indices that ExportFrameBegin and
    // ExportFrameEnd return.
    run.nFirstFrame = m_nFirstFrame;
    run.nLastFrame = m_nLastFrame;
    run.nMaxProgress = maxProgress;
    run.bAskInBatch = askInBatch;
    return frame.Run(run, writer);
}

uint64_t CDocumentCore::RunDstFull(const CExportSource& source, const std::string& outputPath)
{
    CDstFullWriter writer(source, m_app.m_dstExport, m_app.m_strDstHeader);
    return RunExport(outputPath, writer);
}

uint64_t CDocumentCore::RunText(const CExportSource& source, const std::string& outputPath)
{
    const std::size_t index = m_app.m_textExport.m_nDelimiter;
    // A delimiter index past the app's list falls back to a tab.
    const std::string delimiter = index < m_app.m_arrDelimiters.size() ? m_app.m_arrDelimiters[index] : "\t";
    CTextWriter writer(source, m_app.m_textExport, delimiter, m_app);
    return RunExport(outputPath, writer);
}

std::string CDocumentCore::SavePath() const
{
    // An m_nExportTo of 0 gives ".dst" and any other value ".txt"; OnFileSave picks its writer
    // from the same setting, so the extension and the content match.
    return SaveAsInitialName() + (m_app.m_nExportTo == 0 ? ".dst" : ".txt");
}

std::string CDocumentCore::SaveAsInitialName() const
{
    const std::string& source = SourcePath();
    // Drive, directory and file title of the source are joined, which puts the Save file beside
    // the source under the same name.
    return GetDriveFromPath(source) + GetDirFromPath(source) + GetFileTitleFromPath(source);
}

uint64_t CDocumentCore::SaveTo(const std::string& outputPath, SaveAsExport what)
{
    // The status shows the target first; after the export it changes to the byte count, or is
    // cleared when the size is 0.
    SetStatus("Saving to file " + outputPath);
    uint64_t size = 0;
    switch (what) {
    case SaveAsExport::Dst: size = ExportDst(outputPath); break;
    case SaveAsExport::Text: size = ExportText(outputPath); break;
    case SaveAsExport::C3d: size = ExportC3d(outputPath); break;
    }
    SetStatus(size != 0 ? "Saved file " + outputPath + " (" + numfmt::UInt(size) + " bytes)" : std::string());
    return size;
}

uint64_t CDocumentCore::OnFileSave()
{
    return SaveTo(SavePath(), m_app.m_nExportTo == 0 ? SaveAsExport::Dst : SaveAsExport::Text);
}

// The chosen filter, not a typed extension, picks the writer; an index the chooser
// never gives counts as the first filter.
uint64_t CDocumentCore::SaveAs(const std::string& dialogPath, int filterIndex)
{
    // With three filters, index 2 picks filters[1], while 0, 4 or a negative index pick
    // filters[0].
    const std::span<const SaveAsFilter> filters = m_format.m_saveAsFilters;
    const bool known = filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= filters.size();
    const SaveAsFilter& filter = filters[known ? static_cast<std::size_t>(filterIndex) - 1 : 0];
    std::string path = dialogPath;
    // An extension the user typed is kept even when it differs from the filter's; only a name with
    // no extension gets the filter's extension.
    if (GetExtFromPath(path).empty())
        path += "." + std::string(filter.m_strExtension);
    return SaveTo(path, filter.m_export);
}

void CDocumentCore::AddGroupsToDefaults()
{
    SelectionSettings& defaults = Defaults();
    // Names and flags are cut to the shorter list so each name stays paired with its flag before
    // new ones are appended.
    defaults.m_arrParName.resize(std::min(defaults.m_arrParName.size(), defaults.m_arrParSel.size()));
    defaults.m_arrParSel.resize(defaults.m_arrParName.size());
    for (const CGroup& group : Groups()) {
        // Unnamed groups are skipped, and a name already present (compared ignoring case) is not
        // added twice; each new name is added with flag 1.
        if (group.m_strName.empty())
            continue;
        const bool known = std::any_of(defaults.m_arrParName.begin(), defaults.m_arrParName.end(),
                                       [&](const std::string& name) { return EqualsNoCase(name, group.m_strName); });
        if (known)
            continue;
        defaults.m_arrParName.push_back(group.m_strName);
        defaults.m_arrParSel.push_back(1);
    }
    // The count is rewritten from the list so it matches after the appends.
    defaults.m_nNumPar = static_cast<int>(defaults.m_arrParName.size());
}

FramesRange CDocumentCore::GetFramesRange() const
{
    FramesRange range;
    range.m_nMinFrame = FileFirstFrame();
    range.m_nMaxFrame = FileLastFrame();
    range.m_nFirstFrame = m_nFirstFrame;
    range.m_nLastFrame = m_nLastFrame;
    range.m_strFirstLabel = "First Frame : " + numfmt::UInt(FileFirstFrame());
    range.m_strLastLabel = "Last Frame : " + numfmt::UInt(FileLastFrame());
    return range;
}

bool CDocumentCore::SetFrames(uint32_t first, uint32_t last)
{
    // The range must lie inside the file and must not run backwards. For a file of frames 1..500,
    // (10, 10) passes, while (0, 5) and (20, 10) fail and leave the range unchanged.
    if (first < FileFirstFrame() || first > last || last > FileLastFrame())
        return false;
    m_nFirstFrame = first;
    m_nLastFrame = last;
    return true;
}

// Frame numbers wider than the format's range members are cut to its largest.
void CDocumentCore::SetExportRange(uint32_t first, uint32_t last)
{
    // With 16 range bits the widest is 65535, so (10, 70000) stores 10 and 65535; 32 bits or more
    // keep the full uint32 range, so no 32-bit shift by 32 or more is done.
    const uint32_t widest = m_format.m_nRangeBits >= 32 ? UINT32_MAX : (uint32_t{1} << m_format.m_nRangeBits) - 1;
    m_nFirstFrame = std::min(first, widest);
    m_nLastFrame = std::min(last, widest);
}

std::string SaveAsDialogFilter(std::span<const SaveAsFilter> filters)
{
    // Each filter adds its name and the patterns built from its extension, joined by '|', with '|'
    // between filters as well; the order is the one SaveAs counts from 1.
    std::string text;
    for (const SaveAsFilter& filter : filters) {
        if (!text.empty())
            text += '|';
        text += std::string(filter.m_strName) + "|" + PatternsInBothCases({std::string(filter.m_strExtension)});
    }
    return text;
}
