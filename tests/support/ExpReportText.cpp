#include "support/ExpReportText.h"

#include "base/TextSink.h"
#include "support/ScriptedUi.h"

#include <utility>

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
    const std::string text = sink.Text();
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        w.m_lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    w.m_overRange = writer.OverRangeChannels();
    return w;
}
