/*
 * Runs a batch file row by row: check the row, resolve its paths, open its document through the
 * host, guard against overwriting a source or an existing file, narrow the frames, export and
 * close. A scope object holds the application's batch flag for the run and clears it, along with
 * both status lines, when the run ends. The run object holds references to the caller's list,
 * batch file name and status callback, so it lives only within RunBatch's call. The Yes To All
 * answer is kept on it for that one run.
 */
#include "shell/BatchRun.h"

#include "base/FileQueries.h"
#include "base/NumberFormat.h"
#include "base/PathFunctions.h"
#include "base/Ui.h"
#include "shell/BatchDocHost.h"
#include "shell/BatchList.h"
#include "shell/BatchPaths.h"
#include "shell/BatchRange.h"
#include "shell/ConversionRunner.h"
#include "shell/ExporterFrame.h"
#include "shell/Tavix2App.h"

namespace {

void ShowStatus(const BatchStatusFn& showStatus, const std::string& text)
{
    // An empty std::function is allowed, so a caller without a status line passes none.
    if (showStatus)
        showStatus(text);
}

// Holds the batch flag for the run; whatever ends it, the flag and the status lines
// are reset so later Saves ask again before overwriting.
class CBatchRunScope {
public:
    CBatchRunScope(CTavix2App& app, const BatchStatusFn& showStatus)
        : m_app(app), m_showStatus(showStatus)
    {
        m_app.m_bBatchRunning = 1;
    }
    // Runs when Run returns or when an exception leaves it.
    ~CBatchRunScope()
    {
        m_app.m_bBatchRunning = 0;
        ShowStatus(m_showStatus, "");
        m_app.GetUi().SetStatusText("");
    }
    CBatchRunScope(const CBatchRunScope&) = delete;
    CBatchRunScope& operator=(const CBatchRunScope&) = delete;

private:
    CTavix2App& m_app;
    // A reference to the caller's callback; it stays valid because the scope lives inside Run.
    const BatchStatusFn& m_showStatus;
};

enum class RowEnd { Next, StopRun };

class CBatchRun {
public:
    CBatchRun(CTavix2App& app, CBatchDocHost& host, const CBatchList& list,
              const std::string& batchFile, const BatchStatusFn& showStatus)
        : m_app(app), m_ui(app.GetUi()), m_host(host), m_list(list), m_strBatchFile(batchFile),
          m_strBatchDir(GetDirFromPath(batchFile)), m_showStatus(showStatus)
    {
    }

    void Run()
    {
        const CBatchRunScope scope(m_app, m_showStatus);
        // Rows run in file order. A failed row moves on to the next, and only an overwrite Cancel
        // stops the run.
        for (std::size_t i = 0; i < m_list.GetCount(); ++i) {
            if (RunRow(i) == RowEnd::StopRun)
                break;
        }
    }

private:
    RowEnd RunRow(std::size_t i)
    {
        if (const char* fault = m_list.RowFault(i)) {
            // Rows are numbered from one in the log, so index 0 is reported as Row 1.
            m_app.LogMessage("ERROR in " + m_strBatchFile + " : Row " + numfmt::UInt(i + 1) + " " + fault, false, true);
            return RowEnd::Next;
        }
        const BatchRowPaths paths =
            ResolveBatchPaths(m_list.m_arrInput[i], m_list.m_arrOutput[i], m_strBatchDir);
        ShowStatus(m_showStatus, BatchStatusText(paths.m_strInput, paths.m_strOutput));
        CConvertibleDoc* doc = m_host.OpenDocument(paths.m_strInput);
        // A row whose document did not open goes straight on, since nothing is left to close.
        if (!doc)
            return RowEnd::Next;
        // Refused before the overwrite question, which would offer to replace it.
        if (IsSameAsAny(paths.m_strOutput, doc->FilesRead())) {
            m_app.LogMessage(SameFileRefusalText(paths.m_strOutput), true, true);
            CloseRow(*doc);
            return RowEnd::Next;
        }
        // Once Yes To All is given in this run, existing outputs are overwritten without asking.
        if (PathExists(paths.m_strOutput) && !m_bYesToAll) {
            const Overwrite answer = AskOverwrite(paths.m_strOutput);
            if (answer != Overwrite::Export)
                return answer == Overwrite::SkipRow ? RowEnd::Next : RowEnd::StopRun;
        }
        NarrowDocumentRange(*doc, m_list.m_arrStartFrame[i], m_list.m_arrEndFrame[i]);
        // The result is not checked: the exporter reports its own failures, and the row is closed
        // either way.
        ExportConvertibleDoc(m_app, *doc, paths.m_strOutput);
        CloseRow(*doc);
        return RowEnd::Next;
    }

    void CloseRow(CConvertibleDoc& doc)
    {
        m_host.CloseDocument(doc);
        m_ui.SetStatusText("");
    }

    enum class Overwrite { Export, SkipRow, EndRun };

    // The documents of a skipped row and of the row that ends the run stay open.
    Overwrite AskOverwrite(const std::string& output)
    {
        switch (m_ui.AskYesNoAll("The File " + output + " already exists.\nDo you want to overwrite it?")) {
        case Ui::Answer::Yes:
            return Overwrite::Export;
        case Ui::Answer::YesToAll:
            m_bYesToAll = true;
            return Overwrite::Export;
        case Ui::Answer::No:
            return Overwrite::SkipRow;
        case Ui::Answer::Cancel:
            break;
        }
        // Reached for Cancel and for any answer the switch does not list.
        return Overwrite::EndRun;
    }

    CTavix2App& m_app;
    Ui& m_ui;
    CBatchDocHost& m_host;
    const CBatchList& m_list;
    // The batch directory is a copy taken once from this name, ending in '/' or empty.
    const std::string& m_strBatchFile;
    const std::string m_strBatchDir;
    const BatchStatusFn& m_showStatus;
    bool m_bYesToAll = false;
};

}  // namespace

void RunBatch(CTavix2App& app, CBatchDocHost& host, const CBatchList& list,
              const std::string& batchFile, const BatchStatusFn& showStatus)
{
    CBatchRun(app, host, list, batchFile, showStatus).Run();
}
