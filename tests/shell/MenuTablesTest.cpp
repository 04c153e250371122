#include "shell/MenuTables.h"

#include <gtest/gtest.h>

// The menus, the toolbar and the file dialogs' filters are tested through the program
// (tests/gui); these check what must hold across the tables.
namespace {

std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

TEST(MenuTablesTest, EveryMenuItemHasAStatusBarPrompt)
{
    for (int res : {kMainMenu, 129})
        for (const CPopupDef& popup : BuildMenu(res))
            for (const CMenuItemDef& item : popup.m_items)
                if (item.m_nId != 0 && item.m_nId != cmd::kRecentFile) {
                    EXPECT_FALSE(GetCommandPrompt(item.m_nId).m_strPrompt.empty()) << item.m_nId;
                }
    EXPECT_EQ(GetCommandPrompt(12345).m_strPrompt, "");
}

// The file chooser matches patterns with their letter case.
TEST(MenuTablesTest, PatternsListEveryExtensionInBothCases)
{
    EXPECT_EQ(PatternsInBothCases({"c3d"}), "*.c3d;*.C3D");
    EXPECT_EQ(PatternsInBothCases({"C3D"}), "*.c3d;*.C3D");
    EXPECT_EQ(PatternsInBothCases({"dat", "Wdq"}), "*.dat;*.wdq;*.DAT;*.WDQ");
}

TEST(MenuTablesTest, FirstFileOpenFilterIsAllSupportedFiles)
{
    const std::vector<std::string> open = SplitBars(OpenDialogFilter());
    ASSERT_EQ(open.size() % 2, 0u);
    ASSERT_GT(open.size(), 2u * kInitialOpenFilterIndex);
    EXPECT_EQ(open[2 * (kInitialOpenFilterIndex - 1)], "All Supported Files");
    const std::string& all = open[2 * (kInitialOpenFilterIndex - 1) + 1];
    for (std::size_t i = 1; i < open.size(); i += 2) {
        if (open[i - 1].rfind("All", 0) != 0) {
            EXPECT_NE(all.find(open[i].substr(0, open[i].find(';'))), std::string::npos) << open[i];
        }
    }
    EXPECT_EQ(open.back(), "*");
}

}  // namespace
