/*
 * Checks that RunConversion opens the data file with the opener its extension selects from a
 * CDocumentKinds table, calls exactly one exporter with an absolute, normalised output path, and
 * returns 0 or 1 by whether the export completed. Openers are plain function pointers and cannot
 * carry state, so the fake documents and openers record their calls in the global g_log. Each test
 * starts from a cleared g_log. Neither the runner nor the fakes should show any box on the
 * scripted UI.
 */
#include "shell/ConversionRunner.h"

#include "shell/DocumentKinds.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What the fake documents did; openers are plain functions, so they report here.
struct FakeLog {
    std::vector<std::string> calls;
    // Byte count that every completed fake export reports through CExportResult::Written.
    uint64_t result = 100;
    bool completes = true;  // the export counts as completed, whatever its size
    // Makes OpenPlain return nullptr, the way an opener signals a data file that did not open.
    bool openFails = false;
};
// A global, so it outlives each fixture and must be reset before every test and case.
FakeLog g_log;

class CFakeDoc : public CConvertibleDoc {
public:
    // writesC3d decides CanExportC3d, which the runner uses to choose between ExportC3d and the
    // other exporters.
    explicit CFakeDoc(bool writesC3d) : m_bWritesC3d(writesC3d) {}
    CExportResult ExportDst(const std::string& out) override { return Record("dst " + out); }
    CExportResult ExportText(const std::string& out) override { return Record("text " + out); }
    bool CanExportC3d() const override { return m_bWritesC3d; }
    CExportResult ExportC3d(const std::string& out) override { return Record("c3d " + out); }
    std::vector<std::string> FilesRead() const override { return {}; }
    uint32_t GetFirstFrame() const override { return 1; }
    uint32_t GetLastFrame() const override { return 1; }
    void SetExportRange(uint32_t, uint32_t) override {}
    void AddGroupsToDefaults() override {}

private:
    // Every exporter goes through here, so the log shows which one ran and with what path, and
    // g_log.completes alone decides between Written and NotDone.
    CExportResult Record(const std::string& call)
    {
        g_log.calls.push_back(call);
        return g_log.completes ? CExportResult::Written(g_log.result) : CExportResult::NotDone();
    }
    bool m_bWritesC3d;
};

// Ignores the app and records "open <path>", so the expected calls show the exact path the runner
// passed.
std::unique_ptr<CConvertibleDoc> OpenPlain(CTavix2App& /*app*/, const std::string& path)
{
    g_log.calls.push_back("open " + path);
    return g_log.openFails ? nullptr : std::make_unique<CFakeDoc>(false);
}

// Never fails, whatever openFails says, and yields a document that can write C3d.
std::unique_ptr<CConvertibleDoc> OpenC3dWriter(CTavix2App& /*app*/, const std::string& path)
{
    g_log.calls.push_back("open vad " + path);
    return std::make_unique<CFakeDoc>(true);
}

// A name as conversion mode hands it on: absolute against the working directory.
std::string Abs(const std::string& name)
{
    // Plain concatenation with no normalising: the runner's own normalising must turn "./a.c3d"
    // into the same text, or the cases fail.
    return std::filesystem::current_path().string() + "/" + name;
}

class ConversionRunnerTest : public testing::Test {
protected:
    // m_ui is declared before m_app, so it is constructed first and is ready when m_app takes it.
    ConversionRunnerTest() : m_app(m_ui)
    {
        g_log = {};
    }

    CScriptedUi m_ui;
    CTavix2App m_app;
    // No row is marked as fallback, so an unknown or missing extension opens with the first row,
    // OpenPlain, as "/d/noext" shows.
    CDocumentKinds m_kinds{{.m_pszExtension = ".C3D", .m_pOpener = &OpenPlain},
                          {.m_pszExtension = ".VAD", .m_pOpener = &OpenC3dWriter}};
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(ConversionRunnerTest, ExportFormatAndOutputChooseTheExporter)
{
    struct Case {
        const char* data;
        const char* output;
        uint8_t exportTo;
        Calls calls;
    };
    // A document that can write C3d goes to ExportC3d whenever the output's last extension is .c3d
    // in any case, even with exportTo 1 ("y.C3d"). Otherwise exportTo 0 picks ExportDst and 1
    // picks ExportText. ".c3d" on a directory name ("/o.c3d/y") or before another extension
    // ("y.c3d.txt") does not count.
    const Case cases[] = {
        {"a.c3d", "b.dst", 0, {"open " + Abs("a.c3d"), "dst " + Abs("b.dst")}},
        {"a.c3d", "b.dst", 1, {"open " + Abs("a.c3d"), "text " + Abs("b.dst")}},
        {"a.c3d", "b.txt", 0, {"open " + Abs("a.c3d"), "dst " + Abs("b.txt")}},
        {"./a.c3d", "sub/../b.c3d", 0, {"open " + Abs("a.c3d"), "dst " + Abs("b.c3d")}},
        {"x.vad", "y.c3d", 0, {"open vad " + Abs("x.vad"), "c3d " + Abs("y.c3d")}},
        {"x.VAD", "y.C3d", 1, {"open vad " + Abs("x.VAD"), "c3d " + Abs("y.C3d")}},
        {"x.vad", "y.c3d.txt", 1, {"open vad " + Abs("x.vad"), "text " + Abs("y.c3d.txt")}},
        {"/d//x.vad", "/o.c3d/y", 0, {"open vad /d/x.vad", "dst /o.c3d/y"}},
        {"/d/noext", "/d/./out", 0, {"open /d/noext", "dst /d/out"}},
    };
    for (const Case& c : cases) {
        // Only the call list is cleared, so result and completes keep their defaults and every
        // case here completes.
        g_log.calls.clear();
        m_app.m_nExportTo = c.exportTo;
        // The inputs are streamed after the status so a failure names the case.
        EXPECT_EQ(RunConversion(m_app, m_kinds, c.data, c.output), 0) << c.data << " " << c.output;
        EXPECT_EQ(g_log.calls, c.calls) << c.data << " " << c.output;
    }
    EXPECT_TRUE(m_ui.calls.empty());
}

TEST_F(ConversionRunnerTest, StatusFollowsWhetherTheExportCompleted)
{
    struct Case {
        const char* name;
        uint64_t result;
        bool completes;
        bool openFails;
        int status;
        Calls calls;
    };
    // Status follows completion, not size: "NothingSelected" writes 0 bytes yet returns 0, while
    // "RefusedOrFailed" returns 1. When the open fails, no exporter is called.
    const Case cases[] = {
        {"Written", 100, true, false, 0, {"open /d/a.c3d", "dst /d/b.dst"}},
        {"NothingSelected", 0, true, false, 0, {"open /d/a.c3d", "dst /d/b.dst"}},
        {"RefusedOrFailed", 0, false, false, 1, {"open /d/a.c3d", "dst /d/b.dst"}},
        {"DataDidNotOpen", 0, false, true, 1, {"open /d/a.c3d"}},
    };
    for (const Case& c : cases) {
        // Resets the whole log, because the previous case changed completes and openFails.
        g_log = {};
        g_log.result = c.result;
        g_log.completes = c.completes;
        g_log.openFails = c.openFails;
        EXPECT_EQ(RunConversion(m_app, m_kinds, "/d/a.c3d", "/d/b.dst"), c.status) << c.name;
        EXPECT_EQ(g_log.calls, c.calls) << c.name;
    }
    EXPECT_TRUE(m_ui.calls.empty()) << "the opener and the exporters report their own failures";
}
