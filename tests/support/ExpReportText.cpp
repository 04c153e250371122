#include "support/ExpReportText.h"

#include "base/TextSink.h"
#include "support/ExportFiles.h"
#include "support/ScriptedUi.h"

#include <utility>

// Writes the report through a string sink under a scripted UI's progress, then splits the text at
// CR LF and collects the over-range channels and the steps counted.
WrittenReport WriteReport(ExpReport report)
{
    CExpReportWriter writer(std::move(report));
    CScriptedUi ui;
    CStringTextSink sink;
    WrittenReport w;
    {
        CExportProgress progress(ui, writer.CountSteps(), 0xFFFFFFFFu);
        writer.Write(sink, progress);
        w.m_nSteps = progress.Done();
    }
    w.m_lines = Lines(sink.Text());
    w.m_overRange = writer.OverRangeChannels();
    return w;
}
