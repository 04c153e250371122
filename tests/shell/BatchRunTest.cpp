/*
 * Runs whole batches through RunBatch, using fake documents that record each export instead of
 * converting. The fixture writes the data files, reads a batch file into a CBatchList, and hands
 * both to RunBatch together with a CKindsDocHost that maps extensions to the fake openers. A
 * scripted UI answers the overwrite questions and records every box. The shared FakeWorld counts
 * opens, closes and export attempts. The tests cover which writer is chosen, how outputs and frame
 * ranges are resolved, and what stays open after No, Cancel, failures and a thrown error. They
 * also cover rows refused before a document opens, and that the app's batch-running flag is
 * cleared whatever happens.
 */
#include "shell/BatchRun.h"

#include "base/NumberFormat.h"
#include "shell/BatchDocHost.h"
#include "shell/BatchList.h"
#include "shell/DocumentKinds.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One export attempt as the fake saw it, including the app's batch-running flag at that moment, so
// a test can tell the flag was set during the writes.
struct ExportRecord {
    std::string m_strWriter;  // "dst", "text" or "c3d"
    std::string m_strInput;
    std::string m_strOutput;
    uint32_t m_nFirst = 0;
    uint32_t m_nLast = 0;
    int m_bBatchRunning = 0;
};

// Shared by every fake document in a test through g_world, which the fixture constructor sets
// before any document can be constructed.
struct FakeWorld {
    std::vector<ExportRecord> exports;
    int opened = 0;
    int destroyed = 0;
};

FakeWorld* g_world = nullptr;

// Creates the parent directories first, so rows such as "sub/d.c3d" or an output under "abs/" can
// be written.
void WriteAll(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A document whose file holds its range as "first last"; a VAD document also reads the
// .car file beside it. An output named fail.* fails like a full disk; one named
// throw.* throws out of the exporter.
class CFakeDoc : public CConvertibleDoc {
public:
    // Reads the range from the file's text: "1 100" gives first 1 and last 100, which every
    // fixture data file holds.
    CFakeDoc(CTavix2App& app, const std::string& path, bool vad)
        : m_app(app), m_strPath(path), m_bVad(vad)
    {
        const std::string text = ReadFileBytes(path);
        m_nFirst = static_cast<uint32_t>(numfmt::ParseInt(text));
        // The last frame is parsed from the text after the first space.
        m_nLast = static_cast<uint32_t>(numfmt::ParseInt(text.substr(text.find(' ') + 1)));
        ++g_world->opened;
    }
    // Counted so tests can check that each opened document is closed again.
    ~CFakeDoc() override { ++g_world->destroyed; }

    CExportResult ExportDst(const std::string& out) override { return Export("dst", out); }
    CExportResult ExportText(const std::string& out) override { return Export("text", out); }
    // Only VAD documents offer a C3D export, which decides the writer cases in
    // WriterChosenAsInConversionMode.
    bool CanExportC3d() const override { return m_bVad; }
    CExportResult ExportC3d(const std::string& out) override { return Export("c3d", out); }
    // A VAD document also reports the .car file beside it, so an output naming that file must be
    // refused like the data file itself.
    std::vector<std::string> FilesRead() const override
    {
        if (!m_bVad)
            return {m_strPath};
        return {m_strPath, std::filesystem::path(m_strPath).replace_extension(".car").string()};
    }
    uint32_t GetFirstFrame() const override { return m_nFirst; }
    uint32_t GetLastFrame() const override { return m_nLast; }
    void SetExportRange(uint32_t first, uint32_t last) override
    {
        m_nFirst = first;
        m_nLast = last;
    }
    void AddGroupsToDefaults() override {}

private:
    // The attempt is recorded before any failure or throw, so failed and thrown exports still
    // appear in world.exports.
    CExportResult Export(const char* writer, const std::string& out)
    {
        g_world->exports.push_back({writer, m_strPath, out, m_nFirst, m_nLast, m_app.m_bBatchRunning});
        const std::string name = std::filesystem::path(out).stem().string();
        if (name == "throw")
            throw std::runtime_error("writer fault");
        if (name == "fail")
            return CExportResult::NotDone();
        const std::string bytes = "exported " + m_strPath;
        WriteAll(out, bytes);
        // Actually writes the output, so a later row or run to the same name finds it existing and
        // must ask before overwriting.
        return CExportResult::Written(bytes.size());
    }

    CTavix2App& m_app;
    std::string m_strPath;
    bool m_bVad;
    uint32_t m_nFirst = 0;
    uint32_t m_nLast = 0;
};

// Logs the same message a missing data file gets in the tests' expectations, and returns null so
// no document is counted as opened.
std::unique_ptr<CConvertibleDoc> OpenFake(CTavix2App& app, const std::string& path, bool vad)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        app.LogMessage("ERROR in " + path + " : The file could not be located", true, true);
        return nullptr;
    }
    return std::make_unique<CFakeDoc>(app, path, vad);
}

std::unique_ptr<CConvertibleDoc> OpenFakeC3d(CTavix2App& app, const std::string& path)
{
    return OpenFake(app, path, false);
}

std::unique_ptr<CConvertibleDoc> OpenFakeVad(CTavix2App& app, const std::string& path)
{
    return OpenFake(app, path, true);
}

class BatchRunTest : public ::testing::Test {
protected:
    // g_world must point at this fixture's world before any fake document is built. All five data
    // files hold "1 100".
    BatchRunTest() : app(ui)
    {
        g_world = &world;
        for (const char* name : {"a.c3d", "b.c3d", "c.c3d", "sub/d.c3d", "v.vad"})
            WriteAll(dir.File(name), "1 100");
    }
    std::string Dir() const { return dir.Path() + "/"; }

    // ReadBatchFile replaces the list's rows each time, so a test may call Run repeatedly. The
    // status callback collects every progress text, including the final empty one.
    void Run(const std::string& rows)
    {
        WriteAll(dir.File("batch.txt"), rows);
        ASSERT_TRUE(ReadBatchFile(dir.File("batch.txt"), list));
        RunBatch(app, host, list, dir.File("batch.txt"), [this](const std::string& text) { status.push_back(text); });
    }

    std::vector<std::string> ExportedOutputs() const
    {
        std::vector<std::string> outputs;
        for (const ExportRecord& e : world.exports)
            outputs.push_back(e.m_strOutput);
        return outputs;
    }

    // Only calls starting with "yesnoall: " are overwrite questions; "message: " calls are error
    // boxes.
    std::size_t Prompts() const
    {
        return std::count_if(ui.calls.begin(), ui.calls.end(),
                             [](const std::string& c) { return c.rfind("yesnoall: ", 0) == 0; });
    }

    CTempDir dir;
    FakeWorld world;
    CScriptedUi ui;
    CTavix2App app;
    // Extensions are given in upper case, while the rows use ".c3d" and ".vad", so matching has to
    // ignore case for these rows to open.
    CDocumentKinds kinds{{.m_pszExtension = ".C3D", .m_pOpener = &OpenFakeC3d}, {.m_pszExtension = ".VAD", .m_pOpener = &OpenFakeVad}};
    // Declared after app and kinds, so both exist when the host is constructed from them.
    CKindsDocHost host{app, kinds};
    CBatchList list;
    std::vector<std::string> status;
};

TEST_F(BatchRunTest, RowsExportWithTheirOutputsAndFrames)
{
    // Mode 0 picks the DST writer for plain data files, whatever extension the output has.
    app.m_nExportTo = 0;
    // The blank line is skipped. The last row has no output, so it gets "d.txt", which resolves
    // beside its input to "sub/d.txt". The third row's absolute "abs/d.txt" is a different file,
    // so no overwrite question comes up.
    Run("a.c3d\r\n\r\nb.c3d,out.dst,10,20\r\nsub/d.c3d," + dir.File("abs/d.txt") + ",50,50\r\n"
        "sub/d.c3d\r\n");

    ASSERT_EQ(world.exports.size(), 4u);
    const std::vector<std::string> outputs{Dir() + "a.txt", Dir() + "out.dst", dir.File("abs/d.txt"),
                                           Dir() + "sub/d.txt"};
    EXPECT_EQ(ExportedOutputs(), outputs);
    for (const ExportRecord& e : world.exports) {
        EXPECT_EQ(e.m_strWriter, "dst") << "DST mode writes DST whatever the output's name";
        EXPECT_EQ(e.m_bBatchRunning, 1);
    }
    EXPECT_EQ(world.exports[0].m_strInput, Dir() + "a.c3d");
    EXPECT_EQ(world.exports[2].m_strInput, Dir() + "sub/d.c3d");
    EXPECT_EQ(std::pair(world.exports[0].m_nFirst, world.exports[0].m_nLast), std::pair(1u, 100u));
    EXPECT_EQ(std::pair(world.exports[1].m_nFirst, world.exports[1].m_nLast), std::pair(10u, 20u));
    EXPECT_EQ(std::pair(world.exports[2].m_nFirst, world.exports[2].m_nLast), std::pair(50u, 50u));

    EXPECT_TRUE(ui.calls.empty());
    // Four rows opened four documents, and all were closed after exporting.
    EXPECT_EQ(world.destroyed, 4);
    EXPECT_EQ(host.GetOpenCount(), 0u);
    EXPECT_EQ(app.m_bBatchRunning, 0);
    // The run ends by sending an empty status, and rows 3 and 4 show only file names even though
    // their directories differ.
    const std::vector<std::string> lines{"Exporting from a.c3d To a.txt", "Exporting from b.c3d To out.dst",
                                         "Exporting from d.c3d To d.txt", "Exporting from d.c3d To d.txt", ""};
    EXPECT_EQ(status, lines);
    EXPECT_EQ(ui.statusText, "");
}

// One answer script for three rows whose outputs already exist, with the number of questions, the
// outputs written and the documents left open.
struct AnswerCase {
    const char* name;
    std::vector<Ui::Answer> script;
    std::size_t prompts;
    std::vector<std::string> exported;  // output names, in order
    std::size_t leftOpen;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchAnswerTest : public BatchRunTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BatchAnswerTest, AnswersDecideWhatIsWrittenAndWhatStaysOpen)
{
    const AnswerCase& c = GetParam();
    // Each row's default output exists beforehand, so every row needs a question unless Yes-to-all
    // was given.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteAll(dir.File(name), "old");
    ui.yesNoAllAnswers.assign(c.script.begin(), c.script.end());
    Run("a.c3d\nb.c3d\nc.c3d\n");

    EXPECT_EQ(Prompts(), c.prompts);
    std::vector<std::string> want;
    for (const std::string& name : c.exported)
        want.push_back(Dir() + name);
    EXPECT_EQ(ExportedOutputs(), want);
    EXPECT_EQ(host.GetOpenCount(), c.leftOpen);
    EXPECT_EQ(app.m_bBatchRunning, 0);
    EXPECT_EQ(status.back(), "");
}

using A = Ui::Answer;
// A No skips that row's export and leaves its document open. Cancel ends the whole run, and the
// document it was asked for stays open. Yes-to-all answers the remaining rows without further
// questions.
INSTANTIATE_TEST_SUITE_P(
    Answers, BatchAnswerTest,
    ::testing::Values(AnswerCase{"YesEachTime", {A::Yes, A::Yes, A::Yes}, 3, {"a.txt", "b.txt", "c.txt"}, 0},
                      AnswerCase{"YesToAllAsksOnce", {A::YesToAll}, 1, {"a.txt", "b.txt", "c.txt"}, 0},
                      AnswerCase{"NoSkipsAndLeavesOpen", {A::No, A::Yes, A::No}, 3, {"b.txt"}, 2},
                      AnswerCase{"CancelEndsTheRun", {A::Yes, A::Cancel}, 2, {"a.txt"}, 1},
                      AnswerCase{"CancelAtOnce", {A::Cancel}, 1, {}, 1}),
    testing::PrintToStringParamName());

// After Yes-to-all, the first run writes both files. The second run asks again, and Cancel leaves
// its first document open with no export.
TEST_F(BatchRunTest, YesToAllHoldsForOneRunOnly)
{
    WriteAll(dir.File("a.txt"), "old");
    WriteAll(dir.File("b.txt"), "old");
    ui.yesNoAllAnswers = {A::YesToAll, A::Cancel};
    Run("a.c3d\nb.c3d\n");
    ASSERT_EQ(Prompts(), 1u);
    EXPECT_EQ(ui.calls[0], "yesnoall: The File " + Dir() + "a.txt already exists.\nDo you want to overwrite it?");

    // The list still holds the rows from the first run; an empty callback means no status texts
    // are collected.
    RunBatch(app, host, list, dir.File("batch.txt"), {});
    EXPECT_EQ(Prompts(), 2u) << "the next run asks again";
    EXPECT_EQ(world.exports.size(), 2u);
    EXPECT_EQ(host.GetOpenCount(), 1u);
}

// Each bad row is reported and skipped while later rows still run. "a.c3d,a.c3d" and
// "sub/../a.c3d" both name the input itself, so the path comparison has to see through "..". The
// fail.txt export is attempted and returns NotDone.
TEST_F(BatchRunTest, FailingRowsAreReportedAndTheRunGoesOn)
{
    const std::string inputBytes = ReadFileBytes(dir.File("a.c3d"));
    Run("missing.c3d\n"
        "a.c3d,a.c3d\n"
        "a.c3d," + dir.File("sub/../a.c3d") + "\n"
        "b.c3d,fail.txt\n"
        "c.c3d,c.txt,3,4\n");

    // Three boxes: the missing file and the two self-outputs. The NotDone export from fail.txt
    // adds no box.
    ASSERT_EQ(ui.calls.size(), 3u);
    EXPECT_EQ(ui.calls[0], "message: ERROR in " + Dir() + "missing.c3d : The file could not be located");
    EXPECT_NE(ui.calls[1].find("ERROR in " + Dir() + "a.c3d : "), std::string::npos) << ui.calls[1];
    EXPECT_NE(ui.calls[2].find("ERROR in " + dir.File("sub/../a.c3d") + " : "), std::string::npos) << ui.calls[2];
    EXPECT_EQ(ReadFileBytes(dir.File("a.c3d")), inputBytes) << "an input is never its own output";

    const std::vector<std::string> outputs{Dir() + "fail.txt", Dir() + "c.txt"};
    EXPECT_EQ(ExportedOutputs(), outputs);
    // The second recorded export is c.c3d's row, with start 3 and end 4 applied to its 1..100
    // range.
    EXPECT_EQ(world.exports[1].m_nFirst, 3u);
    EXPECT_EQ(world.exports[1].m_nLast, 4u);
    EXPECT_EQ(host.GetOpenCount(), 0u) << "a failed export still closes its document";
    EXPECT_EQ(app.m_bBatchRunning, 0);
}

// Rows that cannot run go only to the log, one CRLF line each, naming the batch file. Row numbers
// count the rows left after empty lines are skipped, so "\0" is row 4 and the NUL-in-frame row is
// row 6. No bad row opens a document.
TEST_F(BatchRunTest, RowsThatCannotRunAreLoggedAndSkipped)
{
    using namespace std::string_literals;
    app.m_bLog = 1;
    app.m_strLogFile = dir.File("Tavix2.log");
    // The s suffix keeps the embedded NULs in the batch file's bytes.
    Run(",,,\n\n   \na.c3d,o\0ut.txt\n\0\nb.c3d,out.txt\nc.c3d,c.txt,1\0,9\n"s);

    const std::string batch = dir.File("batch.txt");
    EXPECT_EQ(ReadFileBytes(app.m_strLogFile), "ERROR in " + batch + " : Row 1 has no data file\r\n"
                                         "ERROR in " + batch + " : Row 2 has no data file\r\n"
                                         "ERROR in " + batch + " : Row 3 holds a NUL byte\r\n"
                                         "ERROR in " + batch + " : Row 4 holds a NUL byte\r\n"
                                         "ERROR in " + batch + " : Row 6 holds a NUL byte\r\n");
    EXPECT_TRUE(ui.calls.empty()) << "no box: " << ui.calls.front();
    EXPECT_EQ(ExportedOutputs(), std::vector<std::string>{Dir() + "out.txt"});
    EXPECT_EQ(status, (std::vector<std::string>{"Exporting from b.c3d To out.txt", ""}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("o"))) << "a name cut at its NUL";
    EXPECT_EQ(world.opened, 1);
    EXPECT_EQ(host.GetOpenCount(), 0u);
}

// Outputs naming the data file or the .car file a VAD reads are refused with an error box before
// any overwrite question, and the documents are closed again.
TEST_F(BatchRunTest, OutputThatIsAFileTheDocumentReadIsRefusedBeforeTheQuestion)
{
    WriteAll(dir.File("v.car"), "params");
    for (const char* row : {"v.vad,v.car", "v.vad,v.vad", "a.c3d,a.c3d"}) {
        ui.calls.clear();
        Run(std::string(row) + "\n");
        // The expected output is the text after the comma, resolved into the fixture directory.
        const std::string output = Dir() + std::string(row).substr(std::string(row).find(',') + 1);
        EXPECT_EQ(ui.calls, std::vector<std::string>{"message: ERROR in " + output +
                                                     " : The output file is the data file itself"})
            << row;
        EXPECT_EQ(host.GetOpenCount(), 0u) << row;
    }
    EXPECT_TRUE(world.exports.empty());
    EXPECT_EQ(ReadFileBytes(dir.File("v.car")), "params");
    EXPECT_EQ(ReadFileBytes(dir.File("v.vad")), "1 100");
}

// The exception from the writer leaves RunBatch, yet the batch-running flag is back to 0 and the
// last status is the empty one.
TEST_F(BatchRunTest, FlagClearedWhenAWriterThrows)
{
    EXPECT_THROW(Run("a.c3d,throw.txt\n"), std::runtime_error);
    EXPECT_EQ(app.m_bBatchRunning, 0);
    EXPECT_EQ(status.back(), "");
}

// The row's start 10 replaces the open document's first frame 5, while end "-1" keeps its last
// frame 60 set before the run. No second document is opened, and the one already open is closed at
// the end.
TEST_F(BatchRunTest, DocumentAlreadyOpenIsUsedNarrowedAndClosed)
{
    CConvertibleDoc* open = host.OpenDocument(Dir() + "a.c3d");
    ASSERT_NE(open, nullptr);
    open->SetExportRange(5, 60);
    Run("a.c3d,x.txt,10,-1\n");

    EXPECT_EQ(world.opened, 1);
    ASSERT_EQ(world.exports.size(), 1u);
    EXPECT_EQ(world.exports[0].m_nFirst, 10u);
    EXPECT_EQ(world.exports[0].m_nLast, 60u);
    EXPECT_EQ(host.GetOpenCount(), 0u);
}

// Mode 0 gives DST and mode 1 gives text, except that a VAD document with a ".c3d" output
// extension, matched regardless of case, gets the C3D writer. Only the last extension counts, so
// "x.c3d.txt" gets text. A plain C3D document never gets the C3D writer.
TEST_F(BatchRunTest, WriterChosenAsInConversionMode)
{
    struct Case {
        uint8_t exportTo;
        const char* row;
        const char* writer;
    };
    const Case cases[] = {
        {0, "a.c3d,x.txt", "dst"},   {1, "a.c3d,x.dst", "text"},    {0, "a.c3d,x.c3d", "dst"},
        {0, "v.vad,x.C3d", "c3d"},   {1, "v.vad,x.c3d", "c3d"},     {1, "v.vad,x.c3d.txt", "text"},
        {0, "v.vad", "dst"},
    };
    for (const Case& c : cases) {
        world.exports.clear();
        app.m_nExportTo = c.exportTo;
        Run(std::string(c.row) + "\n");
        ASSERT_EQ(world.exports.size(), 1u) << c.row;
        EXPECT_EQ(world.exports[0].m_strWriter, c.writer) << c.row << " mode " << int(c.exportTo);
        // Removing the output keeps the next case from finding an existing file and asking a
        // question the empty script cannot answer.
        std::filesystem::remove(world.exports[0].m_strOutput);
    }
}

}  // namespace
