/*
 * Builds a document-kind table from the program's rows plus the TNY row, then checks through that
 * table alone that a generated TNY file is chosen, opened and shown as a tree, converts to DST,
 * and appears in the open dialog's filters and the menus. The fixture writes the file once its
 * members are built, and every test reads that file through m_kinds.
 */
#include "export/CheckTree.h"
#include "export/DocumentCore.h"
#include "main/DocumentKinds.h"
#include "shell/ConversionRunner.h"
#include "shell/DocumentKinds.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/tny/TnyFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

// A kind the program does not have joins by its row alone, in a table of the test's
// own: its files open, show their tree and convert, and every list built from the rows
// names it.
namespace {

CDocumentKinds KindsWithTny()
{
    // The rows are copied, so the program's own table stays without TNY.
    std::vector<CDocumentKind> rows = DocumentKinds().All();
    rows.push_back(TnyKind());
    return CDocumentKinds(rows);
}

class MadeUpKind : public testing::Test {
protected:
    // The members are built in declaration order: m_ui before m_app, which is given it, and m_dir
    // before m_strPath, which it names. The file is written in the body, after all of them exist.
    // The later tests expect this file to give 2 channels, a last frame of 5 and 250 Hz.
    MadeUpKind() : m_app(m_ui) { WriteFileBytes(m_strPath, TnyFileBytes(2, 5, 250)); }

    CTempDir m_dir;
    CScriptedUi m_ui;
    CTavix2App m_app;
    const CDocumentKinds m_kinds = KindsWithTny();
    const std::string m_strPath = m_dir.File("trial.TNY");
};

std::vector<std::string> Texts(const checktree::CTreeNode& node)
{
    std::vector<std::string> texts;
    // Only the direct children are listed, not deeper levels.
    for (const checktree::CTreeNode& child : node.m_children)
        texts.push_back(child.m_strText);
    return texts;
}

TEST_F(MadeUpKind, OpensAndShowsItsChannelsInTheTree)
{
    // The path has an upper-case extension, and the TNY row is still the one chosen for it.
    EXPECT_STREQ(m_kinds.Choose(m_strPath).m_pszFilterName, "TNY Files (*.tny)");
    const std::unique_ptr<CConvertibleDoc> doc = m_kinds.Open(m_app, m_strPath);
    // On failure the calls recorded by the scripted UI are printed, showing any message the open
    // raised.
    ASSERT_NE(doc, nullptr) << testing::PrintToString(m_ui.calls);
    auto* core = dynamic_cast<CDocumentCore*>(doc.get());
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetLastFrame(), 5u);
    const checktree::CTreeNode root = checktree::BuildTree(*core, "trial.TNY");
    EXPECT_EQ(root.m_strText, "trial.TNY");
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"Header Information", "Parameters", "Data"}));
    // Child 2 is "Data", as the line above expects.
    EXPECT_EQ(Texts(root.m_children[2]), std::vector<std::string>{"Analog"});
    EXPECT_EQ(Texts(root.m_children[2].m_children[0]), (std::vector<std::string>{"CH001", "CH002"}));
}

TEST_F(MadeUpKind, ConvertsThroughTheConversionRun)
{
    m_app.m_nExportTo = 0;  // DST
    m_app.m_adcSelection.m_bHeader = 1;  // the selection block the kind borrows
    m_app.m_adcSelection.m_bAnalogData = 1;
    const std::string out = m_dir.File("trial.dst");
    // Zero is success; otherwise the scripted UI's calls show why the conversion stopped.
    ASSERT_EQ(RunConversion(m_app, m_kinds, m_strPath, out), 0) << testing::PrintToString(m_ui.calls);
    const std::string text = ReadFileBytes(out);
    EXPECT_NE(text.find("$HeaderInformation\r\nNumber of Analog Channels  : 2\r\n"
                        "Sampling Rate              : 250.0 Hz\r\n"),
              std::string::npos)
        << text;
    // Channel 2's samples, 100 x frame + 1, frames counted from 0.
    EXPECT_NE(text.find("!CH002-1\r\n1\r\n101\r\n201\r\n301\r\n401\r\n"), std::string::npos) << text;
}

TEST_F(MadeUpKind, MenusAndFileOpenFilterNameIt)
{
    // The filter string is made of "name|patterns" pairs joined by '|'. The TNY pair must sit
    // between the MAC and VAD pairs, and .tny must join the "All Supported Files" list.
    const std::string filter = OpenDialogFilter(m_kinds);
    EXPECT_NE(filter.find("|MAC Files (*.ana)|*.ana;*.ANA|TNY Files (*.tny)|*.tny;*.TNY|VAD Files (*.vad)|"),
              std::string::npos)
        << filter;
    EXPECT_NE(filter.find("|All Supported Files|*.adc;*.ana;*.c3d;*.vad;*.dat;*.wdq;*.emg;*.tny;*.ADC;"),
              std::string::npos)
        << filter;
    EXPECT_EQ(InitialOpenFilterIndex(m_kinds), 8);
    const std::vector<CPopupDef> menu = BuildMenu(&m_kinds.Choose(m_strPath));
    // The Export popup is found by its title, including the '&' mnemonic marker.
    const auto exportMenu = std::find_if(menu.begin(), menu.end(), [](const CPopupDef& p) { return p.m_strTitle == "&Export"; });
    ASSERT_NE(exportMenu, menu.end());
    // Checks only the items of the Export popup, by command id.
    const auto has = [&](int id) {
        return std::any_of(exportMenu->m_items.begin(), exportMenu->m_items.end(),
                           [id](const CMenuItemDef& item) { return item.m_nId == id; });
    };
    EXPECT_TRUE(has(cmd::kPellionInfo));
    EXPECT_FALSE(has(cmd::kDocVdoInfo));
}

}  // namespace
