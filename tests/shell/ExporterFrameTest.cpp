/*
 * Tests CExporterFrame::Run, which wraps a CExportWriter: it checks the output path against the
 * data file and the files the document read, asks before overwriting unless in a batch run, opens
 * a sink, lets the writer write with a progress bar, and only on success puts the new content
 * under the output name and logs an "Exported" line. The tests drive it through a temporary
 * directory and a scripted UI, then compare the boxes shown, the log, the result and the
 * directory's files. Failures come from fake sinks, a file-size limit, signals, thrown exceptions
 * and the writer's own Fail. CExportProgress's mapping of units onto a bounded range is checked on
 * its own.
 */
#include "shell/ExporterFrame.h"

#include "base/TextSink.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes n lines of 100 characters, one progress unit each.
class CLinesWriter final : public CExportWriter {
public:
    explicit CLinesWriter(uint64_t lines) : m_nLines(lines) {}
    // The step count is the progress total, one unit per line.
    uint64_t CountSteps() const override { return m_nLines; }
    void Write(CTextSink& sink, CExportProgress& progress) override
    {
        // A line is 99 'x' plus a newline, yet the tests expect 101 bytes per line, so each
        // newline reaches the file as two bytes: 300 lines give 30300 bytes.
        const std::string line(99, 'x');
        for (uint64_t i = 0; i < m_nLines; ++i) {
            sink.Write(line);
            sink.Write('\n');
            progress.Step();
        }
    }

private:
    uint64_t m_nLines;
};

// A device that takes the first bytes and then fails as a full disk does.
class CFullDiskSink final : public CTextSink {
public:
    explicit CFullDiskSink(std::size_t capacity) : m_nLeft(capacity) {}

private:
    // Returns an errno value, 0 for success. A write larger than what is left is refused whole:
    // with 1000 left, a 600-byte write succeeds and a second one gets ENOSPC.
    int WriteBytes(const char*, std::size_t size) override
    {
        if (size > m_nLeft)
            return ENOSPC;
        m_nLeft -= size;
        return 0;
    }
    std::size_t m_nLeft;
};

struct FrameFixture {
    CScriptedUi ui;
    // ui is declared first, so it exists when app is built from it.
    CTavix2App app{ui};
    CTempDir dir;
    std::string source = dir.File("walk.c3d");
    std::string output = dir.File("walk.dst");
    bool askInBatch = false;
    std::vector<std::string> othersRead;  // files the document read besides the source
    uint64_t lines = 300;                 // of the content, 101 bytes each

    // Logging is on and goes into the temporary directory. The source gets real content so the
    // identity checks compare against an existing file.
    FrameFixture()
    {
        app.m_bLog = 1;
        app.m_strLogFile = dir.File("Tavix2.log");
        std::ofstream(source) << "data";
    }
    // Copies the fields at call time, so any arrange step must run before this. The log line shows
    // the 10 and 12 as the frames exported.
    ExportRun Run() const { return {source, output, 10, 12, 0xFFFF, askInBatch, othersRead}; }
    std::string Log() const { return ReadFileBytes(app.m_strLogFile); }
};

struct FrameCase {
    const char* name;
    // Runs before the writer and the ExportRun are built, so it may change the output, the line
    // count, the batch flags or the frame's sink opener.
    std::function<void(FrameFixture&, CExporterFrame&)> arrange;
    bool written;                   // the export is done with its size and the log has its line
    std::vector<std::string> calls;  // boxes and questions, "{out}" is the output path
    bool outputExists;
    std::string outputText;          // when it exists: its content afterwards ("*" the export's)
};

// Gives each parameterised case its name in test output and test IDs.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Replaces every "{out}" with the output as it is after arrange, since some cases point the output
// elsewhere.
std::string Expand(std::string text, const FrameFixture& f)
{
    for (std::size_t at; (at = text.find("{out}")) != std::string::npos;)
        text.replace(at, 5, f.output);
    return text;
}

const std::string kOldText = "old";
// Scripted UI calls are recorded as "<kind>: <text>", and this one is the overwrite question.
const std::string kPrompt = "yesno: The File {out} already exists.\nDo you want to overwrite it?";

const FrameCase kFrameCases[] = {
    {"NewFileIsWrittenWithoutAQuestion", [](FrameFixture&, CExporterFrame&) {}, true, {}, true, "*"},
    {"ExistingFileAnsweredNoIsLeftAlone",
     [](FrameFixture& f, CExporterFrame&) { std::ofstream(f.output) << kOldText; },
     false, {kPrompt}, true, kOldText},
    {"ExistingFileAnsweredYesIsOverwritten",
     [](FrameFixture& f, CExporterFrame&) {
         // A queued yes. With none queued the question is answered no, as the case before shows.
         std::ofstream(f.output) << kOldText;
         f.ui.yesNoAnswers.push_back(true);
     },
     true, {kPrompt}, true, "*"},
    {"BatchRunOverwritesWithoutAQuestion",
     [](FrameFixture& f, CExporterFrame&) {
         std::ofstream(f.output) << kOldText;
         // A batch run overwrites without asking unless the export asks for it through askInBatch.
         f.app.m_bBatchRunning = 1;
     },
     true, {}, true, "*"},
    {"BatchRunAsksWhenTheExportWantsIt",
     [](FrameFixture& f, CExporterFrame&) {
         std::ofstream(f.output) << kOldText;
         f.app.m_bBatchRunning = 1;
         f.askInBatch = true;
     },
     false, {kPrompt}, true, kOldText},
    {"MissingDirectoryIsReportedAsAnInvalidPath",
     [](FrameFixture& f, CExporterFrame&) { f.output = f.dir.File("no/such/walk.dst"); },
     false, {"warning: {out} contains an invalid path."}, false, ""},
    {"DirectoryAsOutputIsDenied",
     [](FrameFixture& f, CExporterFrame&) {
         // The directory exists afterwards but is not a regular file, so its content is not
         // compared.
         f.output = f.dir.File("sub");
         std::filesystem::create_directory(f.output);
         f.app.m_bBatchRunning = 1;
     },
     false, {"warning: Access to {out} was denied."}, true, ""},
    {"FailingDeviceReportsTheDiskFullError",
     [](FrameFixture&, CExporterFrame& frame) {
         // Replaces how the sink is opened. 1000 bytes is far below 300 lines of 101, so a write
         // fails and no file is left under the output name.
         frame.SetSinkOpener([](const std::string&, int&) { return std::make_unique<CFullDiskSink>(1000); });
     },
     false, {"message: ERROR in {out} : The disk is full"}, false, ""},
    {"DataFileItselfIsRefused",
     [](FrameFixture& f, CExporterFrame&) { f.output = f.source; },
     false, {"message: ERROR in {out} : The output file is the data file itself"}, true, "data"},
    {"LinkToTheDataFileIsRefused",
     [](FrameFixture& f, CExporterFrame&) {
         f.output = f.dir.File("link.dst");
         // The link resolves to the source, so it is refused even in a batch run and the source
         // keeps "data".
         std::filesystem::create_symlink(f.source, f.output);
         f.app.m_bBatchRunning = 1;
     },
     false, {"message: ERROR in {out} : The output file is the data file itself"}, true, "data"},
    {"FileReadWithTheDataFileIsRefusedWithoutAQuestion",
     [](FrameFixture& f, CExporterFrame&) {
         f.output = f.dir.File("walk.car");
         std::ofstream(f.output) << "params";
         // A missing file in the list does not stop the match. The output already exists, yet the
         // refusal comes without the overwrite question.
         f.othersRead = {f.dir.File("missing.car"), f.output};
     },
     false, {"message: ERROR in {out} : The output file is the data file itself"}, true, "params"},
    {"FileNotReadBesideAFileReadIsWritten",
     [](FrameFixture& f, CExporterFrame&) {
         // walk.car is read but the output is walk.dst, so being beside a read file is not enough
         // to refuse.
         std::ofstream(f.dir.File("walk.car")) << "params";
         f.othersRead = {f.dir.File("walk.car")};
     },
     true, {}, true, "*"},
    {"EmptyContentIsDoneWithNoBytes", [](FrameFixture& f, CExporterFrame&) { f.lines = 0; }, true, {}, true, "*"},
    {"EmptyContentAnsweredNoIsNotDone",
     [](FrameFixture& f, CExporterFrame&) {
         std::ofstream(f.output) << kOldText;
         // Empty content still asks before replacing an old file, and a no means not done.
         f.lines = 0;
     },
     false, {kPrompt}, true, kOldText},
};

class ExporterFrameCaseTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ExporterFrameCaseTest, RunsTheStepsAroundTheWriter)
{
    const FrameCase& c = GetParam();
    FrameFixture f;
    CExporterFrame frame(f.app);
    // The writer is built after arrange so a changed line count takes effect.
    c.arrange(f, frame);
    CLinesWriter writer(f.lines);
    const CExportResult result = frame.Run(f.Run(), writer);

    std::vector<std::string> expected;
    for (const std::string& call : c.calls)
        expected.push_back(Expand(call, f));
    EXPECT_EQ(f.ui.Calls(), expected);
    // Every busy state the frame entered has been left again, whatever the outcome.
    EXPECT_EQ(f.ui.busyDepth, 0);
    // Written to the log with a CRLF ending, only on success.
    const std::string exported = "Exported " + f.source + " To " + f.output + ". Frames 10 to 12\r\n";
    EXPECT_EQ(result.Done(), c.written);
    if (c.written) {
        EXPECT_EQ(result.Bytes(), f.lines * 101u);
        // 300 lines is under the range of 0xFFFF given in Run, so each line moves the bar one
        // step.
        EXPECT_EQ(f.ui.progressDone, f.lines);
        EXPECT_EQ(f.Log(), exported);
    } else {
        EXPECT_EQ(result.Bytes(), 0u);
        EXPECT_EQ(f.Log().find("Exported"), std::string::npos) << f.Log();
    }
    EXPECT_EQ(std::filesystem::exists(f.output), c.outputExists);
    // Directories are skipped, and "*" means only the size is compared.
    if (c.outputExists && std::filesystem::is_regular_file(f.output)) {
        const std::string text = ReadFileBytes(f.output);
        if (c.outputText == "*")
            EXPECT_EQ(text.size(), f.lines * 101u);
        else
            EXPECT_EQ(text, c.outputText);
    }
}

// Uses the PrintTo overload above, so each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Cases, ExporterFrameCaseTest, ::testing::ValuesIn(kFrameCases),
                         testing::PrintToStringParamName());

// Runs the export under a file-size limit the content exceeds.
CExportResult RunOverTheFileSizeLimit(FrameFixture& f)
{
    CExporterFrame frame(f.app);
    // 2000 lines of 101 bytes is 202000, over the 64 KiB limit set below.
    CLinesWriter writer(2000);
    rlimit old {};
    // The old limits are saved and restored after the run, so later tests write without a limit.
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    // Past the soft limit a write raises SIGXFSZ, whose default action ends the process, and then
    // fails with EFBIG.
    setrlimit(RLIMIT_FSIZE, &small);
    const CExportResult result = frame.Run(f.Run(), writer);
    setrlimit(RLIMIT_FSIZE, &old);
    return result;
}

struct ReplaceCase {
    const char* name;
    bool oldFile;   // walk.dst exists before the export
    bool viaLink;   // the export is told link.dst, a symbolic link to walk.dst
};

// DanglingLink is a link to walk.dst while walk.dst does not exist.
const ReplaceCase kReplaceCases[] = {
    {"NewFile", false, false},
    {"OldFile", true, false},
    {"OldFileThroughALink", true, true},
    {"DanglingLink", false, true},
};

void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExporterFrameReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ExporterFrameReplaceTest, CompletedExportReplacesTheTargetAndKeepsItsMode)
{
    const ReplaceCase& c = GetParam();
    FrameFixture f;
    f.app.m_bBatchRunning = 1;
    // The file that must receive the content stays walk.dst even when the export is told the
    // link's name.
    const std::string target = f.output;
    if (c.oldFile) {
        std::ofstream(target) << kOldText;
        ::chmod(target.c_str(), 0640);
    }
    if (c.viaLink) {
        f.output = f.dir.File("link.dst");
        // A relative link target, so it resolves inside the temporary directory.
        std::filesystem::create_symlink("walk.dst", f.output);
    }
    CExporterFrame frame(f.app);
    CLinesWriter writer(300);
    EXPECT_EQ(frame.Run(f.Run(), writer).Bytes(), 300u * 101u);
    EXPECT_EQ(ReadFileBytes(target).size(), 300u * 101u);
    // The content replaces the file the link points to, and the link itself stays a link.
    EXPECT_EQ(std::filesystem::is_symlink(f.output), c.viaLink);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    if (c.oldFile) {
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
    // Only the log, the source, the target and any link remain: no temporary file is left beside
    // them.
    const std::vector<std::string> expected = c.viaLink ? std::vector<std::string>{"Tavix2.log", "link.dst", "walk.c3d", "walk.dst"}
                                                        : std::vector<std::string>{"Tavix2.log", "walk.c3d", "walk.dst"};
    EXPECT_EQ(DirectoryNames(f.dir.Path()), expected);
}

TEST_P(ExporterFrameReplaceTest, FailedWriteLeavesTheNameAsItWas)
{
    const ReplaceCase& c = GetParam();
    FrameFixture f;
    f.app.m_bBatchRunning = 1;
    const std::string target = f.output;
    if (c.oldFile)
        std::ofstream(target) << kOldText;
    if (c.viaLink) {
        f.output = f.dir.File("link.dst");
        std::filesystem::create_symlink("walk.dst", f.output);
    }
    // SIGXFSZ keeps its default action here: the frame must ignore it itself.
    EXPECT_FALSE(RunOverTheFileSizeLimit(f).Done());
    // A write stopped by the file-size limit is reported with the disk-full text.
    EXPECT_EQ(f.ui.Calls(), std::vector<std::string>{"message: ERROR in " + f.output + " : The disk is full"});
    // The error line is the only log line, with no "Exported" line.
    EXPECT_EQ(f.Log(), "ERROR in " + f.output + " : The disk is full\r\n");
    // The target is neither created nor changed, so an old file keeps its content.
    EXPECT_EQ(std::filesystem::exists(target), c.oldFile);
    if (c.oldFile) {
        EXPECT_EQ(ReadFileBytes(target), kOldText);
    }
    std::vector<std::string> expected{"Tavix2.log", "walk.c3d"};
    if (c.viaLink)
        expected.insert(expected.begin() + 1, "link.dst");
    if (c.oldFile)
        expected.push_back("walk.dst");
    EXPECT_EQ(DirectoryNames(f.dir.Path()), expected);
}

// Names each case after its name field.
INSTANTIATE_TEST_SUITE_P(Cases, ExporterFrameReplaceTest, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stops the program with a signal half way through its content.
class CInterruptedWriter final : public CExportWriter {
public:
    explicit CInterruptedWriter(int sig) : m_nSignal(sig) {}
    // No steps, so the progress bar plays no part here.
    uint64_t CountSteps() const override { return 0; }
    void Write(CTextSink& sink, CExportProgress&) override
    {
        for (int i = 0; i < 2000; ++i) {
            sink.Write(std::string(99, 'x'));
            sink.Write('\n');
            if (i == 1000)
                std::raise(m_nSignal);
        }
    }

private:
    int m_nSignal;
};

TEST(ExporterFrameTest, SignalThatEndsTheProgramRemovesTheTemporaryFile)
{
    // Each of these signals must end the program and still leave the directory clean.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        FrameFixture f;
        f.app.m_bBatchRunning = 1;
        std::ofstream(f.output) << kOldText;
        // Runs in a child process, which must die by the same signal, so the frame has to end the
        // program with that signal after cleaning up.
        EXPECT_EXIT(
            {
                CExporterFrame frame(f.app);
                CInterruptedWriter writer(sig);
                frame.Run(f.Run(), writer);
            },
            ::testing::KilledBySignal(sig), "")
            << sig;
        // The old file is untouched, and no log or temporary file was left in the directory.
        EXPECT_EQ(ReadFileBytes(f.output), kOldText) << sig;
        EXPECT_EQ(DirectoryNames(f.dir.Path()), (std::vector<std::string>{"walk.c3d", "walk.dst"})) << sig;
    }
}

// Writes a few lines, then gives up as a writer does when it cannot get its buffer.
class CGivingUpWriter final : public CExportWriter {
public:
    // Two steps are announced but only one is taken before giving up.
    uint64_t CountSteps() const override { return 2; }
    void Write(CTextSink& sink, CExportProgress& progress) override
    {
        sink.Write("first\n");
        progress.Step();
        // The text given to Fail becomes the cause in the report.
        Fail("Not Enough Memory");
    }
};

TEST(ExporterFrameTest, WriterThatFailsIsReportedAndItsPartialFileRemoved)
{
    FrameFixture f;
    CExporterFrame frame(f.app);
    CGivingUpWriter writer;
    // Not done, reported once in a box and once in the log, the output removed and the busy state
    // balanced.
    EXPECT_FALSE(frame.Run(f.Run(), writer).Done());
    const std::string error = "ERROR in " + f.output + " : Not Enough Memory";
    EXPECT_EQ(f.ui.Calls(), std::vector<std::string>{"message: " + error});
    EXPECT_EQ(f.Log(), error + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.output));
    EXPECT_EQ(f.ui.busyDepth, 0);

    // Over an old file, the old file stays and nothing else is left beside it.
    FrameFixture again;
    again.app.m_bBatchRunning = 1;
    std::ofstream(again.output) << kOldText;
    CExporterFrame second(again.app);
    EXPECT_FALSE(second.Run(again.Run(), writer).Done());
    EXPECT_EQ(ReadFileBytes(again.output), kOldText);
    EXPECT_EQ(DirectoryNames(again.dir.Path()), (std::vector<std::string>{"Tavix2.log", "walk.c3d", "walk.dst"}));
}

TEST(ExporterFrameTest, DeviceThatFailsIsReportedAndKept)
{
    FrameFixture f;
    // A device is written in place rather than through a replacement file, so it must stay where
    // it is after the failure.
    f.output = "/dev/full";
    // /dev/full exists, so without a batch run the overwrite question would come first.
    f.app.m_bBatchRunning = 1;
    CExporterFrame frame(f.app);
    CLinesWriter writer(10);
    EXPECT_FALSE(frame.Run(f.Run(), writer).Done());
    EXPECT_EQ(f.ui.Calls(), std::vector<std::string>{"message: ERROR in /dev/full : The disk is full"});
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(ExporterFrameTest, LogLineFollowsErrorsOnlySetting)
{
    FrameFixture f;
    // With errors-only logging a completed export writes nothing to the log.
    f.app.m_bLogErrorOnly = 1;
    CExporterFrame frame(f.app);
    CLinesWriter writer(1);
    EXPECT_EQ(frame.Run(f.Run(), writer).Bytes(), 101u);
    EXPECT_EQ(f.Log(), "");
}

TEST(ExporterFrameTest, OpenFailureTextsByCause)
{
    // Missing or non-directory path parts read as an invalid path, and permission and read-only
    // errors as denied. Codes without their own text, and 0, give the generic text.
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "/x/out.dst contains an invalid path."},
        {ENOTDIR, "/x/out.dst contains an invalid path."},
        {EACCES, "Access to /x/out.dst was denied."},
        {EROFS, "Access to /x/out.dst was denied."},
        {ENOSPC, "Disk full while accessing /x/out.dst."},
        {EMFILE, "/x/out.dst could not be opened because there are too many open files."},
        {ESPIPE, "Failed to open document."},
        {0, "Failed to open document."},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(OutputOpenFailureText(error, "/x/out.dst"), text) << error;
}

struct ProgressCase {
    uint64_t units;
    uint32_t maxSteps;
    uint64_t unitsTaken;
    uint32_t range;
    uint32_t shown;
};

// The range is the unit count capped at maxSteps. The position is units taken scaled to that range
// and capped at it: 100000 of 200000 over 65535 gives 32767.5, shown as 32767. Nine units taken of
// 5 stop at 5, and 0 units give range 0.
TEST(ExportProgressTest, SpreadsUnitsOverTheRangeWithoutWrapping)
{
    const ProgressCase cases[] = {
        {10, 0xFFFF, 10, 10, 10},            // one step per unit
        {200000, 0xFFFF, 200000, 0xFFFF, 0xFFFF},  // more units than the 16-bit range
        {200000, 0xFFFF, 100000, 0xFFFF, 32767},   // half way
        {5, 0xFFFF, 9, 5, 5},                // extra units do not overrun the range
        {0, 0xFFFF, 3, 0, 0},
    };
    for (const ProgressCase& c : cases) {
        CScriptedUi ui;
        {
            // Inside its own block, so whatever the progress does on destruction has happened
            // before ui is read.
            CExportProgress progress(ui, c.units, c.maxSteps);
            for (uint64_t i = 0; i < c.unitsTaken; ++i)
                progress.Step();
        }
        EXPECT_EQ(ui.progressSteps, c.range) << c.units << " units";
        EXPECT_EQ(ui.progressDone, c.shown) << c.units << " units, " << c.unitsTaken << " taken";
    }
}

// Writes half its content, then throws what it was given.
class CThrowingWriter final : public CExportWriter {
public:
    explicit CThrowingWriter(std::function<void()> fail) : m_fail(std::move(fail)) {}
    // Ten steps are announced but none is taken before the failure.
    uint64_t CountSteps() const override { return 10; }
    void Write(CTextSink& sink, CExportProgress&) override
    {
        // About 101 KB are written first, so the throw comes with a partial temporary file in
        // place.
        for (int i = 0; i < 1000; ++i) {
            sink.Write(std::string(99, 'x'));
            sink.Write('\n');
        }
        m_fail();
    }

private:
    std::function<void()> m_fail;
};

TEST(ExporterFrameTest, WriterThatThrowsIsReportedAndLeavesNoPartialFile)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string cause;
    };
    // A std::bad_alloc is reported as "Not Enough Memory", and an exception with an empty message
    // gets the generic text.
    const Case cases[] = {
        {"error", [] { throw std::runtime_error("Scratch space lost"); }, "Scratch space lost"},
        {"memory", [] { throw std::bad_alloc(); }, "Not Enough Memory"},
        {"no text", [] { throw std::runtime_error(""); }, "An unspecified error occurred"},
    };
    for (const Case& c : cases) {
        // Each cause runs both onto a new name and over an old file, which must keep its content.
        for (bool oldFile : {false, true}) {
            FrameFixture f;
            f.app.m_bBatchRunning = 1;
            if (oldFile)
                std::ofstream(f.output) << kOldText;
            CExporterFrame frame(f.app);
            CThrowingWriter writer(c.fail);
            EXPECT_FALSE(frame.Run(f.Run(), writer).Done()) << c.name;
            const std::string report = "ERROR in " + f.output + " : " + c.cause;
            EXPECT_EQ(f.ui.Calls(), std::vector<std::string>{"message: " + report}) << c.name;
            EXPECT_EQ(f.Log(), report + "\r\n") << c.name;
            EXPECT_EQ(f.ui.busyDepth, 0) << c.name;
            // Either way only the log, the source and any old file remain, with no partial or
            // temporary file.
            const std::vector<std::string> left = oldFile ? std::vector<std::string>{"Tavix2.log", "walk.c3d", "walk.dst"}
                                                          : std::vector<std::string>{"Tavix2.log", "walk.c3d"};
            EXPECT_EQ(DirectoryNames(f.dir.Path()), left) << c.name;
            if (oldFile) {
                EXPECT_EQ(ReadFileBytes(f.output), kOldText) << c.name;
            }
        }
    }
}

}  // namespace
