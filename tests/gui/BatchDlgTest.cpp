#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using guitest::FileHasLine;

// Three rows over real trials, one of whose outputs exists: Export asks once and Yes
// To All writes all three with their frames (the last row a single frame); a second
// Export asks again, No leaves its row's document open in a window and Cancel ends the
// run with its document open too.
TEST(BatchDlgTest, ExportAsksOncePerRunAndWritesEveryRowsFrames)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string real = fs::weakly_canonical(SamplePath("c3d/pc_real.c3d")).string();
    const std::string fp3 = fs::weakly_canonical(SamplePath("c3d/FP_Type3.c3d")).string();
    const std::string walkOut = s.File("walk_10_20.txt");
    const std::string realOut = s.File("real.dst");
    const std::string fp3Out = s.File("fp3.dst");
    const std::string log = s.File("tavix2.log");
    const std::string rows = s.File("rows.txt");
    WriteFileBytes(walkOut, "old\n");
    WriteFileBytes(rows, "walk.c3d,walk_10_20.txt,10,20\r\n\r\n" + real + "," + realOut + ",5,-1\r\n" + fp3 + "," +
                             fp3Out + ",-1,1166\r\n");

    const CGuiRun run = s.Run({"dialog Logging enable=1 file=" + log + " errorsonly=0 ok", "menu kLogging",
                               "file " + rows, "dialog Batch click=browse click=export click=export ok",
                               "dialog YesNoAll click=yestoall", "dialog YesNoAll click=no", "dialog YesNoAll cancel",
                               "menu kBatchFile", "dump", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);

    const std::vector<std::string> prompts = run.With("dialog YesNoAll: ");
    ASSERT_EQ(prompts.size(), 3u) << "one prompt in the first run, two in the second";
    EXPECT_EQ(prompts[0].rfind("[The File " + walkOut + " already exists.", 0), 0u) << prompts[0];
    EXPECT_EQ(prompts[1].rfind("[The File " + walkOut + " already exists.", 0), 0u) << prompts[1];
    EXPECT_EQ(prompts[2].rfind("[The File " + realOut + " already exists.", 0), 0u) << prompts[2];
    // Each row shows what it exports while it asks.
    EXPECT_NE(prompts[2].find("| under Batch: ["), std::string::npos) << prompts[2];
    EXPECT_NE(prompts[2].find("[Exporting from pc_real.c3d To real.dst]"), std::string::npos) << prompts[2];

    for (const std::string& out : {walkOut, realOut, fp3Out})
        EXPECT_TRUE(fs::exists(out)) << out;
    EXPECT_NE(ReadFileBytes(walkOut), "old\n");
    EXPECT_TRUE(FileHasLine(log, "Exported " + walk + " To " + walkOut + ". Frames 10 to 20"));
    EXPECT_TRUE(FileHasLine(log, "Exported " + real + " To " + realOut + ". Frames 5 to 89"));
    EXPECT_TRUE(FileHasLine(log, "Exported " + fp3 + " To " + fp3Out + ". Frames 1166 to 1166"))
        << ReadFileBytes(log);
    EXPECT_TRUE(run.Has("documents: 2")) << "the rows answered No and Cancel stay open";
}

}  // namespace

// A row whose document window opens and goes again before the program is next idle
// (an input that does not open, or a row written without a prompt), while the
// document of a row answered No stays open: the run goes on to its last row, no
// toolkit assertion fires, and the document left open is in front with its menus.
TEST(BatchDlgTest, RowsAfterADocumentLeftOpenRunWithoutAToolkitAssertion)
{
    CGuiSession s;
    s.CopySample("bts/1123xa01.EMG", "held.emg");
    s.CopySample("bts/1123xa01.EMG", "good.emg");
    WriteFileBytes(s.File("out1.dst"), "old\n");
    WriteFileBytes(s.File("text.emg"), "this is not an EMG recording\n");
    ASSERT_EQ(::mkfifo(s.File("fifo.emg").c_str(), 0600), 0);

    struct Case {
        const char* m_pszWhat;
        const char* m_pszRow;
    };
    const Case cases[] = {
        {"a missing input", "missing.emg,x.dst"},
        {"a FIFO", "fifo.emg,x.dst"},
        {"a file of another format", "text.emg,x.dst"},
        {"a row of blanks", "   "},
        {"an input written without a prompt", "good.emg,new.dst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszWhat);
        fs::remove(s.File("new.dst"));
        fs::remove(s.File("after.dst"));
        const std::string rows = s.File("rows.txt");
        WriteFileBytes(rows, std::string("held.emg,out1.dst\n") + c.m_pszRow + "\ngood.emg,after.dst\n");
        const CGuiRun run = s.Run({"file " + rows, "dialog Batch click=browse click=export ok",
                                   "dialog YesNoAll click=no", "menu kBatchFile", "dump", "quit"});
        EXPECT_EQ(run.m_nStatus, 0);
        EXPECT_EQ(run.m_strStderr.find("assert"), std::string::npos) << run.m_strStderr;
        EXPECT_TRUE(fs::exists(s.File("after.dst"))) << "the run stopped before its last row";
        EXPECT_TRUE(run.Has("documents: 1"));
        EXPECT_TRUE(run.Has("windows: 1"));
        const std::vector<std::string> tree = run.LastTree();
        EXPECT_TRUE(!tree.empty() && tree[0] == "held.emg [3]") << (tree.empty() ? "no document in front" : tree[0]);
        const std::vector<std::string> menus = run.With("file menu: ");
        EXPECT_TRUE(menus.size() == 1 && menus[0].find("[&Close]") != std::string::npos) << "not the document's menus";
    }
}
