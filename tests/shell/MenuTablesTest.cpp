#include "shell/MenuTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<int> ItemsOf(const std::vector<CPopupDef>& menu, const std::string& title)
{
    for (const CPopupDef& popup : menu)
        if (popup.m_strTitle == title) {
            std::vector<int> ids;
            for (const CMenuItemDef& item : popup.m_items)
                ids.push_back(item.m_nId);
            return ids;
        }
    return {};
}

TEST(MenuTablesTest, MainAndDocumentMenus)
{
    const auto main = BuildMenu(kMainMenu);
    ASSERT_EQ(main.size(), 4u);  // File, View, Export, Help: no Window menu without documents
    EXPECT_EQ(ItemsOf(main, "&File"), (std::vector<int>{57601, 0, 57616, 0, 57665}));
    EXPECT_EQ(ItemsOf(main, "&Export"), (std::vector<int>{32771, 32772, 0, 32782, 32785, 32780, 32778}));

    const auto c3d = BuildMenu(129);
    EXPECT_EQ(ItemsOf(c3d, "&File"), (std::vector<int>{57601, 57602, 57603, 57604, 0, 57616, 0, 57665}));
    EXPECT_EQ(ItemsOf(c3d, "&Export"), (std::vector<int>{32771, 32772, 0, 32775, 0, 32784, 32785, 32773}));
    EXPECT_EQ(ItemsOf(c3d, "&Window"), (std::vector<int>{57650, 57651, 57649}));
    EXPECT_EQ(ItemsOf(BuildMenu(130), "&Export"), (std::vector<int>{32771, 32772, 0, 32775, 0, 32773}));
    EXPECT_EQ(ItemsOf(BuildMenu(132), "&Export"), (std::vector<int>{32771, 32772, 0, 32775, 0, 32785, 32773}));
    EXPECT_EQ(ItemsOf(c3d, "&Help"), (std::vector<int>{57667, 32777, 0, 57664}));
}

TEST(MenuTablesTest, PromptsSplitAtTheLineFeed)
{
    const CCommandPrompt batch = GetCommandPrompt(32780);
    EXPECT_EQ(batch.m_strPrompt, "Perform the Export operation from a Batch File");
    EXPECT_EQ(batch.m_strTip, "Batch File");
    EXPECT_EQ(GetCommandPrompt(32784).m_strTip, " VDO Information");  // leading blank kept
    EXPECT_EQ(GetCommandPrompt(12345).m_strPrompt, "");
    // Every menu item but the recent-file slot has a prompt for the status bar.
    for (int res : {128, 129})
        for (const CPopupDef& popup : BuildMenu(res))
            for (const CMenuItemDef& item : popup.m_items)
                if (item.m_nId != 0 && item.m_nId != cmd::kRecentFile) {
                    EXPECT_FALSE(GetCommandPrompt(item.m_nId).m_strPrompt.empty()) << item.m_nId;
                }
}

TEST(MenuTablesTest, ToolbarCaptionsAreTheToolTips)
{
    std::vector<std::string> captions;
    for (int id : ToolbarButtons())
        captions.push_back(id ? GetCommandPrompt(id).m_strTip : "|");
    EXPECT_EQ(captions, (std::vector<std::string>{"Open", "Save", "Save As", "Close", "|", "About", "Help"}));
}

}  // namespace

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

TEST(MenuTablesTest, FileFiltersListBothCases)
{
    const std::vector<std::string> open = SplitBars(OpenDialogFilter());
    ASSERT_EQ(open.size(), 16u);  // eight name/pattern pairs
    EXPECT_EQ(open[2], "AMASS Files (*.c3d)");
    EXPECT_EQ(open[3], "*.c3d;*.C3D");
    EXPECT_EQ(open[7], "*.dat;*.wdq;*.DAT;*.WDQ");
    EXPECT_EQ(open[2 * (kInitialOpenFilterIndex - 1)], "All Supported Files");
    const std::string& all = open[2 * (kInitialOpenFilterIndex - 1) + 1];
    for (const char* ext : {"*.adc", "*.ANA", "*.c3d", "*.VAD", "*.dat", "*.WDQ", "*.emg", "*.EMG"})
        EXPECT_NE(all.find(ext), std::string::npos) << ext;
    EXPECT_EQ(open[15], "*");
    EXPECT_EQ(SplitBars(SaveAsDialogFilter()),
              (std::vector<std::string>{"DST Files (*.dst)", "*.dst;*.DST", "Text Files (*.txt)", "*.txt;*.TXT"}));
}

}  // namespace
