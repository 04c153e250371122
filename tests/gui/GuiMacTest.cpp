#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/MacFixture.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

// The window of a MAC document (its tree is GuiKindsTest's): the Pellion item of its
// menu, the Frames dialog and Save.
namespace {

using namespace guitest;

TEST(GuiMacTest, MacFileHasThePellionItemFramesAndSave)
{
    CGuiSession s;
    CMacFixture f;
    f.header = "a b 1 50 1 2";
    f.Frames(50, 2);
    const std::string mac = s.File("trial.ana");
    WriteFileBytes(mac, f.Build());
    const CGuiRun run = s.Run({"dump", "dialog Pellion cancel",
                               "menu kPellionInfo", "dialog Frames cancel", "menu kExportFrames", "menu kFileSave",
                               "quit"},
                              {mac});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + mac));
    EXPECT_TRUE(run.With("menu refused").empty());
    EXPECT_TRUE(run.Has("dialog Frames: first=1 last=50 [First Frame] [First Frame : 1] [Last Frame] [Last Frame : 50]"));
    EXPECT_TRUE(FileHasLine(s.File("trial.dst"), "Sampling Frequency         : 50.000"));
}

}  // namespace
