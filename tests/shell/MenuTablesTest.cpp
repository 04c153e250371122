/*
 * Checks what must hold across the menu, filter and prompt tables: BuildMenu with no document and
 * for each document kind, OpenDialogFilter with its initial index, PatternsInBothCases and
 * GetCommandPrompt. Render and SplitBars turn the tables into strings, so a whole menu or filter
 * is compared in one expectation.
 */
#include "shell/MenuTables.h"

#include "main/DocumentKinds.h"

#include <gtest/gtest.h>

#include <map>

// The menus, the toolbar and the file dialogs' filters are tested through the program
// (tests/gui); these check what must hold across the tables.
namespace {

// Starts with one empty part and opens a new one at each '|', so "" gives {""} and "a|" gives
// {"a", ""}.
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

// One line per popup: "&File: 57601=&Open...\tCtrl+O - ...", "-" for a separator.
std::string Render(const std::vector<CPopupDef>& menu)
{
    std::string text;
    for (const CPopupDef& popup : menu) {
        text += popup.m_strTitle + ":";
        for (const CMenuItemDef& item : popup.m_items)
            text += item.m_nId ? " " + std::to_string(item.m_nId) + "=" + item.m_strText : std::string(" -");
        text += "\n";
    }
    return text;
}

const std::string kHelpPopup = "&Help: 57667=&Help Topics 32777=&KSV on the Web - 57664=&About Tavix2...\n";

// A document's menu with the Export popup's items between Frames and Defaults.
std::string DocumentMenu(const std::string& exportItems)
{
    // With exportItems empty the Export popup reads "... 32775=&Frames... - 32773=De&faults...".
    return "&File: 57601=&Open...\tCtrl+O 57602=&Close 57603=&Save\tCtrl+S 57604=Save &As... - 57616=Recent File - "
           "57665=E&xit\n"
           "&View: 59392=&Toolbar 59393=&Status Bar - 32781=Logging...\n"
           "&Export: 32771=&DST File 32772=&Text File - 32775=&Frames... -" +
           exportItems +
           " 32773=De&faults...\n"
           "&Window: 57650=&Cascade 57651=&Tile 57649=&Arrange Icons\n" +
           kHelpPopup;
}

// The menus built from the kinds' rows are those the program has always had.
TEST(MenuTablesTest, MenusOfTheKindsAreTheProgramsOwn)
{
    // With no document the menu has only File, View, Export and Help, and its Defaults item uses
    // id 32778, not the 32773 of a document's menu.
    EXPECT_EQ(Render(BuildMenu(nullptr)),
              "&File: 57601=&Open...\tCtrl+O - 57616=Recent File - 57665=E&xit\n"
              "&View: 59392=&Toolbar 59393=&Status Bar - 32781=Logging...\n"
              "&Export: 32771=&DST File 32772=&Text File - 32782=VDO Information... 32785=Pellion Information... "
              "32780=Batch File... 32778=De&faults...\n" +
                  kHelpPopup);
    const std::string pellion = " 32785=Pellion Information...";
    // Keyed by filter name; with the size check below, each kind must have exactly one row here.
    const std::map<std::string, std::string> exportItems = {
        {"C3d Files (*.c3d)", " 32784=VDO Information..." + pellion},
        {"VAD Files (*.vad)", ""},
        {"ADC Files (*.adc)", ""},
        {"MAC Files (*.ana)", pellion},
        {"CODAS Files (*.dat)", pellion},
        {"CODAS Files (*.wdq)", pellion},
        {"BTS Files (*.emg)", ""},
    };
    ASSERT_EQ(DocumentKinds().All().size(), exportItems.size());
    for (const CDocumentKind& kind : DocumentKinds().All()) {
        ASSERT_TRUE(exportItems.count(kind.m_pszFilterName)) << kind.m_pszFilterName;
        EXPECT_EQ(Render(BuildMenu(&kind)), DocumentMenu(exportItems.at(kind.m_pszFilterName))) << kind.m_pszFilterName;
    }
}

TEST(MenuTablesTest, OpenFilterOfTheKindsIsTheProgramsOwn)
{
    EXPECT_EQ(OpenDialogFilter(DocumentKinds()),
              "ADC Files (*.adc)|*.adc;*.ADC|AMASS Files (*.c3d)|*.c3d;*.C3D|BTS Files (*.emg)|*.emg;*.EMG|"
              "CODAS Files (*.dat,*.wdq)|*.dat;*.wdq;*.DAT;*.WDQ|MAC Files (*.ana)|*.ana;*.ANA|VAD Files (*.vad)|"
              "*.vad;*.VAD|All Supported Files|*.adc;*.ana;*.c3d;*.vad;*.dat;*.wdq;*.emg;*.ADC;*.ANA;*.C3D;*.VAD;"
              "*.DAT;*.WDQ;*.EMG|All Files (*.*)|*");
    // The index counts name/pattern pairs from 1: six kind pairs come first, so 7 is All Supported
    // Files.
    EXPECT_EQ(InitialOpenFilterIndex(DocumentKinds()), 7);
}

TEST(MenuTablesTest, EveryMenuItemHasAStatusBarPrompt)
{
    // The no-document menu and the first kind's menu are checked; Recent File is a placeholder and
    // needs no prompt.
    for (const CDocumentKind* kind : {static_cast<const CDocumentKind*>(nullptr), &DocumentKinds().All().front()})
        for (const CPopupDef& popup : BuildMenu(kind))
            for (const CMenuItemDef& item : popup.m_items)
                if (item.m_nId != 0 && item.m_nId != cmd::kRecentFile) {
                    EXPECT_FALSE(GetCommandPrompt(item.m_nId).m_strPrompt.empty()) << item.m_nId;
                }
    // An unknown id gives an empty prompt rather than failing.
    EXPECT_EQ(GetCommandPrompt(12345).m_strPrompt, "");
}

// The file chooser matches patterns with their letter case.
TEST(MenuTablesTest, PatternsListEveryExtensionInBothCases)
{
    EXPECT_EQ(PatternsInBothCases({"c3d"}), "*.c3d;*.C3D");
    // The input's letter case does not matter: all lowercase patterns come first, then all
    // uppercase.
    EXPECT_EQ(PatternsInBothCases({"C3D"}), "*.c3d;*.C3D");
    EXPECT_EQ(PatternsInBothCases({"dat", "Wdq"}), "*.dat;*.wdq;*.DAT;*.WDQ");
}

TEST(MenuTablesTest, FirstFileOpenFilterIsAllSupportedFiles)
{
    const std::vector<std::string> open = SplitBars(OpenDialogFilter(DocumentKinds()));
    const int initial = InitialOpenFilterIndex(DocumentKinds());
    // The filter alternates name and patterns, so its parts are even; pair n (from 1) has its name
    // at 2(n-1), so index 7 puts the name at 12 and its patterns at 13.
    ASSERT_EQ(open.size() % 2, 0u);
    ASSERT_GT(open.size(), 2u * initial);
    EXPECT_EQ(open[2 * (initial - 1)], "All Supported Files");
    const std::string& all = open[2 * (initial - 1) + 1];
    for (std::size_t i = 1; i < open.size(); i += 2) {
        // rfind at 0 is a prefix test, so pairs named "All ..." are skipped; for each other pair
        // its first pattern, such as "*.adc" from "*.adc;*.ADC", must appear in the combined list.
        if (open[i - 1].rfind("All", 0) != 0) {
            EXPECT_NE(all.find(open[i].substr(0, open[i].find(';'))), std::string::npos) << open[i];
        }
    }
    // The last pattern must be "*", matching every file.
    EXPECT_EQ(open.back(), "*");
}

}  // namespace
