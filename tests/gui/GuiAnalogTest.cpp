/*
 * Writes a 50-record ADC fixture and opens it from the command line. The script expands the tree
 * and double-clicks CH002 so that it alone is unchecked, then saves. It then sets frames 10 to 12
 * and exports a range through Save As with filter 1. The checks cover the tree's marks, the
 * channels in the saved file and the frames in the range file.
 */
#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/AdcFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

// The window of an ADC document: its tree of channels only, a double-click, Save and
// the Frames dialog.
namespace {

using namespace guitest;

TEST(GuiAnalogTest, AdcFileShowsItsChannelsAndSavesWhatIsChecked)
{
    CGuiSession s;
    CAdcFixture f;
    f.nRecords = 50;
    const std::string adc = s.File("trial.adc");
    ASSERT_TRUE(f.Write(adc));
    const std::string range = s.File("range.dst");
    const CGuiRun run = s.Run({"expand ", "expand Data", "expand Data/Analog", "dblclick Data/Analog/CH002",
                               "dump", "menu kFileSave", "dialog Frames first=10 last=12 ok", "menu kExportFrames",
                               "file " + range + " 1", "menu kFileSaveAs", "quit"},
                              {adc});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + adc));
    const std::vector<std::string> tree = run.LastTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0], "trial.adc [3] +");
    EXPECT_EQ(ChildrenOf(tree, "  Data [2] +"), std::vector<std::string>{"Analog [2] +"});
    // Only CH002 shows 0 after its double-click; its parents show 2 while CH001 and CH003 keep 1.
    EXPECT_EQ(ChildrenOf(tree, "    Analog [2] +"), (std::vector<std::string>{"CH001 [1]", "CH002 [0]", "CH003 [1]"}));
    const std::string saved = s.File("trial.dst");
    // The unchecked channel writes no block, while CH003 writes one headed "!CH003-1".
    EXPECT_EQ(CountLinesStarting(saved, "!CH002"), 0);
    EXPECT_EQ(CountLinesStarting(saved, "!CH003-1"), 1);
    // Before the new values are entered, the dialog shows the file's whole range, 1 to the 50
    // records written.
    EXPECT_TRUE(run.Has("dialog Frames: first=1 last=50 [First Frame] [First Frame : 1] [Last Frame] [Last Frame : 50]"));
    EXPECT_TRUE(FileHasLine(range, std::to_string(CAdcFixture::Sample(11, 2))));
    EXPECT_FALSE(FileHasLine(range, std::to_string(CAdcFixture::Sample(12, 2))));
}

}  // namespace
