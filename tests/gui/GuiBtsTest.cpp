#include "GuiHelpers.h"
#include "GuiSession.h"

#include <gtest/gtest.h>

// The window of a BTS file.
namespace {

using namespace guitest;

TEST(GuiBtsTest, RealFileShowsItsEightLabelsUnderDataAnalog)
{
    CGuiSession s;
    const std::string sample = Sample("bts/1123xa01.EMG");
    const CGuiRun run = s.Run({"expand ", "expand Data", "expand Data/Analog", "dump", "quit"}, {sample});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + sample));
    const std::vector<std::string> tree = run.LastTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0], "1123xa01.EMG [3] +");
    // The labels as stored, trailing blanks and all: the tree does not trim them.
    EXPECT_EQ(ChildrenOf(tree, "    Analog [1] +"),
              (std::vector<std::string>{"R_RF     [1]", "R_BFCL   [1]", "R_TA     [1]", "R_GAL    [1]", "L_RF     [1]",
                                        "L_BFCL   [1]", "L_TA     [1]", "L_GAL    [1]"}));
}

}  // namespace
