#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CTavix2App;
class CTextSink;
class Ui;

// Units of progress of one export. The progress bar gets at most the frame's range in
// steps; when a writer has more units than that, the steps are spread evenly over them
// so the bar neither wraps nor is redrawn once per row.
class CExportProgress {
public:
    CExportProgress(Ui& ui, uint64_t units, uint32_t maxSteps);
    ~CExportProgress();
    CExportProgress(const CExportProgress&) = delete;
    CExportProgress& operator=(const CExportProgress&) = delete;

    void Step()
    {
        if (++m_nDone >= m_nNextForward)
            Forward();
    }
    uint64_t Done() const { return m_nDone; }

private:
    void Forward();

    Ui& m_ui;
    uint64_t m_nUnits;
    uint64_t m_nDone = 0;
    uint64_t m_nNextForward = 1;
    uint32_t m_nSteps;
    uint32_t m_nStepsShown = 0;
};

// The content of one export: how many units of progress it takes and the text itself.
class CExportWriter {
public:
    virtual ~CExportWriter() = default;
    virtual uint64_t CountSteps() const = 0;
    virtual void Write(CTextSink& sink, CExportProgress& progress) = 0;

    // Why the writer stopped short ("Not Enough Memory"); empty when it wrote everything.
    const std::string& GetFailure() const { return m_strFailure; }

protected:
    // Ends the export as failed: the frame reports the cause and removes the partial file.
    void Fail(std::string cause) { m_strFailure = std::move(cause); }

private:
    std::string m_strFailure;
};

// What the frame needs to know of the document around one export.
struct ExportRun {
    std::string strSourcePath;
    std::string strOutputPath;
    int64_t nFirstFrame = 0;  // for the log line
    int64_t nLastFrame = 0;
    uint32_t nMaxProgress = 0xFFFF;  // range of the progress bar: 16 bits, the EMG report 32
    bool bAskInBatch = false;        // the overwrite question comes during a batch run too
    std::vector<std::string> arrOtherFilesRead;  // read with the data file; refused as outputs too
};

// The steps every exporter runs around its content: refusal of any file the document
// read (the data file, a parameter file beside it) as output, overwrite prompt (not in
// a batch run unless the run asks for it), opening, open-failure report, busy cursor,
// progress, report of a write error or of a writer that failed, size and log line. A
// file output is written aside and takes its name only once complete, so a failed
// export leaves the old file. Returns the size written, or 0 when nothing (complete)
// was written; a completed export, even an empty one, also counts in the
// application's m_nExportsDone.
class CExporterFrame {
public:
    // Opens the device an export writes to; null with error set when it cannot.
    using SinkOpener = std::function<std::unique_ptr<CTextSink>(const std::string& path, int& error)>;

    explicit CExporterFrame(CTavix2App& app);

    // Tests hand in a device of their own; by default the output file is opened.
    void SetSinkOpener(SinkOpener opener) { m_opener = std::move(opener); }

    uint64_t Run(const ExportRun& run, CExportWriter& writer);

private:
    bool MayWrite(const ExportRun& run);
    // False after a write error or a failed writer, which it has reported.
    bool WriteAndClose(const ExportRun& run, CTextSink& sink, CExportWriter& writer, uint64_t& size);
    void ReportFailure(const std::string& outputPath, const std::string& cause);

    CTavix2App& m_app;
    SinkOpener m_opener;
};

// The refusal shown and logged when an export would overwrite a file its document read.
std::string SameFileRefusalText(const std::string& outputPath);
// The document error report of an output that did not open: the cause's own text for the
// path, "Failed to open document." when the cause has none.
std::string OutputOpenFailureText(int error, const std::string& outputPath);
