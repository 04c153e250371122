#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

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
