/*
 * Tests the recent-file helpers. AddRecentFile puts a path at the front, drops any earlier copy of
 * it and keeps at most nine entries, so after twelve adds f0 to f2 are gone. RemoveRecentFile
 * takes one path out. Menu texts are numbered from 1 with their ampersands doubled, and drop-down
 * labels are the bare file names.
 */
#include "shell/RecentMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentMenuTest, AddMovesToTopAndKeepsNine)
{
    std::vector<std::string> list;
    for (int i = 0; i < 12; ++i)
        AddRecentFile(list, "/d/f" + std::to_string(i) + ".c3d");
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list.front(), "/d/f11.c3d");
    EXPECT_EQ(list.back(), "/d/f3.c3d");
    AddRecentFile(list, "/d/f5.c3d");
    EXPECT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0], "/d/f5.c3d");
    EXPECT_EQ(list[1], "/d/f11.c3d");
    RemoveRecentFile(list, "/d/f11.c3d");
    EXPECT_EQ(list[1], "/d/f10.c3d");
}

TEST(RecentMenuTest, MenuTextsAndDropDownLabels)
{
    EXPECT_EQ(RecentFileMenuText(0, "/data/walk.c3d"), "&1 /data/walk.c3d");
    EXPECT_EQ(RecentFileMenuText(8, "/R&D/a.c3d"), "&9 /R&&D/a.c3d");
    const std::vector<std::string> labels =
        RecentDropDownLabels({"/a/trial.01.c3d", "/b/trial.01.c3d", "/c/noext"});
    EXPECT_EQ(labels, (std::vector<std::string>{"trial.01.c3d", "trial.01.c3d", "noext"}));
    EXPECT_TRUE(RecentDropDownLabels({}).empty());
}

}  // namespace
