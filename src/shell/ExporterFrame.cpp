/*
 * Runs one export around a writer's content. Run checks through MayWrite that the output is no
 * file the document read and may be overwritten, then opens a sink, either from the opener handed
 * in or as the output file. WriteAndClose has the writer fill the sink under a busy scope and a
 * CExportProgress, commits or discards it, and logs any failure under the output's name.
 * CExportProgress turns the writer's units into at most a given number of bar steps. It works out
 * in 128-bit arithmetic the unit count at which the next step is due, so Step only compares two
 * numbers.
 */
#include "shell/ExporterFrame.h"

#include "base/FileErrorText.h"
#include "base/FileQueries.h"
#include "base/NumberFormat.h"
#include "base/TextSink.h"
#include "base/Ui.h"
#include "platform/OutputFile.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <limits>
#include <new>

namespace {

using Wide = unsigned __int128;

// Gives back the opened sink, or null with error holding Open's nonzero code; a sink that failed
// to open is destroyed here.
std::unique_ptr<CTextSink> OpenOutputFile(const std::string& path, int& error)
{
    auto sink = std::make_unique<COutputFileSink>();
    error = sink->Open(path);
    if (error != 0)
        return nullptr;
    return sink;
}

// The framework's report texts by cause; "%1" stands for the path.
const char* OpenFailureTemplate(FileErrorCause cause)
{
    switch (cause) {
    case FileErrorCause::Generic: return "An unexpected error occurred while accessing %1.";
    case FileErrorCause::FileNotFound: return "%1 was not found.";
    case FileErrorCause::BadPath: return "%1 contains an invalid path.";
    case FileErrorCause::TooManyOpenFiles: return "%1 could not be opened because there are too many open files.";
    case FileErrorCause::AccessDenied: return "Access to %1 was denied.";
    case FileErrorCause::InvalidFile: return "An invalid file handle was associated with %1.";
    case FileErrorCause::DirectoryFull: return "%1 could not be created because the directory is full.";
    case FileErrorCause::HardIO: return "A hardware I/O error was reported while accessing %1.";
    case FileErrorCause::SharingViolation: return "A sharing violation occurred while accessing %1.";
    case FileErrorCause::LockViolation: return "A locking violation occurred while accessing %1.";
    case FileErrorCause::DiskFull: return "Disk full while accessing %1.";
    // A cause without a template makes OutputOpenFailureText fall back to its fixed text.
    default: return nullptr;
    }
}

// Maps an errno from committing the output to its cause's text, and uses the generic cause's text
// when that cause has none.
std::string WriteErrorText(int error)
{
    const std::string cause = GetFileErrorText(FileErrorCauseFromErrno(error));
    return cause.empty() ? GetFileErrorText(FileErrorCause::Generic) : cause;
}

// The writer's cause of failure, empty when it finished. A writer that throws fails
// with the exception's text, memory it could not have as "Not Enough Memory".
std::string WriteContent(CExportWriter& writer, CTextSink& sink, CExportProgress& progress)
{
    // Only std::exception and its subclasses are caught here; any other exception passes out
    // through WriteAndClose, whose scopes still end.
    try {
        writer.Write(sink, progress);
    } catch (const std::bad_alloc&) {
        return "Not Enough Memory";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        // An exception with empty text must still fail the export, so it is given the generic
        // cause's text.
        return text.empty() ? GetFileErrorText(FileErrorCause::Generic) : text;
    }
    // A writer that ended without throwing may still have called Fail; its cause, empty when it
    // did not, decides the outcome.
    return writer.GetFailure();
}

}  // namespace

// Example: 200000 units with 65535 as the limit give 65535 steps, while 40 units give 40, one step
// per unit; with no units the bar has no steps and Step never calls Forward.
CExportProgress::CExportProgress(Ui& ui, uint64_t units, uint32_t maxSteps)
    : m_ui(ui), m_nUnits(units),
      m_nSteps(static_cast<uint32_t>(std::min<uint64_t>(units, maxSteps)))
{
    m_ui.BeginProgress(m_nSteps);
    if (m_nSteps == 0)
        m_nNextForward = std::numeric_limits<uint64_t>::max();
}

CExportProgress::~CExportProgress()
{
    m_ui.EndProgress();
}

void CExportProgress::Forward()
{
    // Catches the bar up to done × steps / units, rounded down; once every unit is counted the bar
    // is full, even if Step is called more often than counted.
    const uint64_t target = m_nDone >= m_nUnits
        ? m_nSteps
        : static_cast<uint64_t>(Wide(m_nDone) * m_nSteps / m_nUnits);
    for (; m_nStepsShown < target; ++m_nStepsShown)
        m_ui.StepProgress();
    // Once every step is shown no count can reach the next threshold, so later Step calls only
    // count.
    if (m_nStepsShown >= m_nSteps) {
        m_nNextForward = std::numeric_limits<uint64_t>::max();
        return;
    }
    // The first unit count at which one more step is due.
    const Wide need = Wide(m_nStepsShown + 1) * m_nUnits;
    // Rounds up so the threshold is the first count whose target reaches one more step. Example:
    // 1000 units in 100 steps: at 10 done the target is 1, one step is shown, need is 2000, and
    // the next call is due at (2000 + 99) / 100 = 20.
    m_nNextForward = static_cast<uint64_t>((need + m_nSteps - 1) / m_nSteps);
}

CExporterFrame::CExporterFrame(CTavix2App& app) : m_app(app) {}

// Refuses an output that names the data file or any other file the document read, and logs why.
// Otherwise it asks before overwriting an existing file, unless a batch is running and the run
// does not ask; a No answer stops the export.
bool CExporterFrame::MayWrite(const ExportRun& run)
{
    const std::string& out = run.strOutputPath;
    if (IsSameFile(out, run.strSourcePath) || IsSameAsAny(out, run.arrOtherFilesRead)) {
        m_app.LogMessage(SameFileRefusalText(out), true, true);
        return false;
    }
    if ((m_app.m_bBatchRunning == 0 || run.bAskInBatch) && PathExists(out))
        return m_app.GetUi().AskYesNo("The File " + out + " already exists.\nDo you want to overwrite it?");
    return true;
}

// Every path that stops the export returns 0, as does a completed export that wrote nothing; only
// a completed export is counted and logged.
uint64_t CExporterFrame::Run(const ExportRun& run, CExportWriter& writer)
{
    if (!MayWrite(run))
        return 0;
    int error = 0;
    // An opener set by SetSinkOpener takes the place of the output file.
    std::unique_ptr<CTextSink> sink = m_opener ? m_opener(run.strOutputPath, error)
                                               : OpenOutputFile(run.strOutputPath, error);
    if (!sink) {
        // An open failure is shown as a warning, not logged like a write failure.
        m_app.GetUi().ShowWarning(OutputOpenFailureText(error, run.strOutputPath));
        return 0;
    }
    uint64_t size = 0;
    if (!WriteAndClose(run, *sink, writer, size))
        return 0;
    ++m_app.m_nExportsDone;
    // The last argument is true only when error-only logging is off.
    m_app.LogMessage("Exported " + run.strSourcePath + " To " + run.strOutputPath + ". Frames " +
                         numfmt::Int(run.nFirstFrame) + " to " + numfmt::Int(run.nLastFrame),
                     false, m_app.m_bLogErrorOnly == 0);
    return size;
}

bool CExporterFrame::WriteAndClose(const ExportRun& run, CTextSink& sink, CExportWriter& writer, uint64_t& size)
{
    int error = 0;
    std::string failure;
    {
        // The busy scope and the progress bar end with this block, before any failure is reported
        // below.
        CBusyScope busy(m_app.GetUi());
        CExportProgress progress(m_app.GetUi(), writer.CountSteps(), run.nMaxProgress);
        failure = WriteContent(writer, sink, progress);
        // Only a writer that finished is committed; after a failure the partial output is
        // discarded.
        if (failure.empty())
            error = sink.Commit();
        else
            sink.Discard();
    }
    if (error == 0 && failure.empty()) {
        // The size is read after Commit, once the output is complete.
        size = sink.BytesWritten();
        return true;
    }
    // Either a commit error or the writer's failure is reported, never both, since Commit runs
    // only after a writer that finished.
    ReportFailure(run.strOutputPath, error != 0 ? WriteErrorText(error) : failure);
    return false;
}

void CExporterFrame::ReportFailure(const std::string& outputPath, const std::string& cause)
{
    m_app.LogErrorIn(outputPath, cause);
}

std::string SameFileRefusalText(const std::string& outputPath)
{
    return "ERROR in " + outputPath + " : The output file is the data file itself";
}

std::string OutputOpenFailureText(int error, const std::string& outputPath)
{
    // Creating a file fails with ENOENT only when a directory of its path is missing.
    const FileErrorCause cause = error == ENOENT ? FileErrorCause::BadPath : FileErrorCauseFromErrno(error);
    const char* pattern = OpenFailureTemplate(cause);
    if (!pattern)
        return "Failed to open document.";
    std::string text = pattern;
    // Every template holds "%1". Example: AccessDenied with "out.txt" gives "Access to out.txt was
    // denied."
    const std::size_t at = text.find("%1");
    return text.replace(at, 2, outputPath);
}
