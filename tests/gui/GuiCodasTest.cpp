/*
 * Opens the shared CODAS sample from the command line and expands its tree down to Data/Analog. It
 * then checks the tree's channel list and the Pellion menu item. The item's state is read from the
 * last "enabled:" report line.
 */
#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

// A CODAS document window: its tree and the Pellion item of its menu.
namespace {

using namespace guitest;

TEST(GuiCodasTest, TheSharedFileOpensWithItsChannelsAndThePellionItem)
{
    CGuiSession s;
    const std::string sample = Sample("codas/20190923-T1.WDQ");
    const CGuiRun run = s.Run({"expand ", "expand Data", "expand Data/Analog", "dump", "quit"}, {sample});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + sample));
    const std::vector<std::string> tree = run.LastTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0], "20190923-T1.WDQ [3] +");
    EXPECT_EQ(ChildrenOf(tree, "  Data [1] +"), std::vector<std::string>{"Analog [1] +"});
    EXPECT_EQ(ChildrenOf(tree, "    Analog [1] +"), (std::vector<std::string>{"CH001 [1]", "CH002 [1]"}));
    const std::vector<std::string> enabled = run.With("enabled: ");
    ASSERT_FALSE(enabled.empty());
    // Only the last report is checked, the one taken after the tree was expanded and dumped.
    EXPECT_NE(enabled.back().find("kPellionInfo=1"), std::string::npos) << enabled.back();
}

}  // namespace
