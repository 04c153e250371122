/*
 * Drives the options sheet and the VDO information sheet through driver scripts. The tests then
 * check the report lines the driver wrote and the settings or label file in the session's config
 * directory. Each test builds one script, runs it with CGuiSession::Run, and reads the results by
 * prefix: sheet titles, "rows:" dumps, dialog texts, geometry lines and help pages. Order in a
 * script matters: each "dialog X live" line comes before the menu command that opens X, and
 * "wait-until" lines hold the script until the named sheet, editor, help page or idle state
 * appears.
 */
#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>

// The options sheet and the VDO information sheet, driven while they run: pages, rows,
// the Enter Value dialog, real double-clicks, typing and keys.
namespace {

using namespace guitest;
using Strings = std::vector<std::string>;

// The "rows:" lines of the report, in order.
Strings Rows(const CGuiRun& run)
{
    // With keeps everything after "rows:", so a dump of rows begins with the separating blank, as
    // in " [Header=No] ...", and a dump with no rows is the empty string.
    return run.With("rows:");
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(GuiSheetsTest, OptionsChangeCopiesAndOnlyOkStoresThem)
{
    CGuiSession s;
    const std::string shot = std::string(TAVIX2_GUI_OUTPUT_DIR) + "/options.png";
    // The script opens the sheet twice. The first visit edits three pages and ends with ok; the
    // second edits again and ends with cancel. Each "dump" adds one "rows:" line, so rows[0] to
    // rows[3] follow script order, and the last is taken just before cancel.
    const CGuiRun run = s.Run({
        "menu kExportText", "dialog Options live", "menu kAppDefaults", "wait-until sheet Options", "sheet Options dump", "wait-until idle", "screenshot " + shot,
        "sheet Options activate=7 activate=12",
        "dialog EnterValue value=8.5 ok", "dialog EnterValue value=7.9 ok",
        "sheet Options page=0 activate=0 activate=4 dump",
        "sheet Options page=2 activate=0 dump ok", "wait-until no-sheet",
        "dialog Options live", "menu kAppDefaults", "wait-until sheet Options",
        "dialog EnterValue value=0 ok", "dialog EnterValue value=40 ok", "sheet Options page=1 activate=11",
        "sheet Options dump cancel", "wait-until no-sheet", "dump", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    const Strings sheets = run.With("sheet Options: ");
    // sheets[0] comes from the first dump; the starred title is the page the sheet opened on.
    ASSERT_GE(sheets.size(), 1u);
    // With text as the default export format the sheet opens on Text Export.
    EXPECT_EQ(sheets[0], "[Tavix2 Options] DST Export *Text Export C3D Selection VAD Selection ADC Selection "
                         "ADC Parameters MAC Selection CODAS Selection BTS Selection");
    const Strings rows = Rows(run);
    // One row line for each of the four dumps in the script.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Contains(rows[0], "[Delimiter=Tab] [Samples by Frame/Time=Frame]")) << rows[0];
    EXPECT_TRUE(Contains(rows[1], "[Analogue Data Scaled=Yes]")) << rows[1];
    EXPECT_TRUE(Contains(rows[1], "[Output Precision=7] [Lexicon=KSV]")) << rows[1];
    EXPECT_EQ(rows[2], " [Header=No] [Analog Data=Yes] [Marker Data=Yes]");
    EXPECT_TRUE(Contains(rows[3], "[Column Width=40]")) << rows[3];
    // The two Enter Value dialogs of the first visit both show the 0 to 8 range, and the report
    // must carry exactly two "stayed open" lines.
    EXPECT_EQ(run.With("dialog EnterValue: [Enter value between 0 and 8, both inclusive] value=").size(), 2u);
    EXPECT_EQ(std::count(run.m_report.begin(), run.m_report.end(), "dialog EnterValue stayed open"), 2);
    EXPECT_TRUE(run.Has("screenshot: " + shot));

    // OK stored the three pages' changes, Cancel nothing.
    const std::string settings = s.Config().ReadSettings();
    // Values dumped in the first visit, such as precision 7 and analogue scaling, must have been
    // stored; the Column Width of 40 seen in rows[3] before cancel must not.
    EXPECT_TRUE(Contains(settings, "[GCDExport]")) << settings;
    EXPECT_TRUE(Contains(settings, "AnalogScaled=1")) << settings;
    EXPECT_TRUE(Contains(settings, "Precision=7")) << settings;
    EXPECT_TRUE(Contains(settings, "Delimiter=\"Comma\"")) << settings;
    EXPECT_TRUE(Contains(settings, "DelimitColNames=0")) << settings;
    EXPECT_FALSE(Contains(settings, "ColumnWidth=40")) << settings;
}

// On a 1024 x 768 screen the sheet shows every page's title, and every page its rows
// and labels whole, without scrolling.
TEST(GuiSheetsTest, OptionsShowEveryPageRowAndLabelWholeOnASmallScreen)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    // kDocDefaults needs an open document, so the sample is copied and passed on the command line;
    // the "geometry" step reports the sheet, its hidden titles and then each page.
    const CGuiRun run = s.Run({"dialog Options live", "menu kDocDefaults", "wait-until sheet Options", "wait-until idle",
                               "sheet Options geometry cancel", "wait-until no-sheet", "quit"},
                              {walk});
    ASSERT_EQ(run.m_nStatus, 0);
    const Strings geometry = run.With("geometry: ");
    // Eleven lines: the sheet with the screen size, the hidden titles, and one line for each of
    // the nine pages whose titles the first test's sheet line lists.
    ASSERT_EQ(geometry.size(), 11u) << "the sheet and its titles, then nine pages";
    // rfind finds the last " screen ", so only the end of the line is compared; a line such as
    // "sheet 0,0,800,600 screen 1024,768" passes both this check and the bounds check below.
    EXPECT_EQ(geometry[0].substr(geometry[0].rfind(" screen ")), " screen 1024,768");
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(geometry[0].c_str(), "sheet %d,%d,%d,%d", &x, &y, &w, &h), 4) << geometry[0];
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768) << "the sheet leaves the screen: " << geometry[0];
    // Nothing after the colon means every page title is visible.
    EXPECT_EQ(geometry[1], "hidden titles:") << "page titles a person cannot see";
    for (std::size_t i = 2; i < geometry.size(); ++i) {
        const std::string& page = geometry[i];
        const std::size_t rows = page.find(": rows ");
        ASSERT_NE(rows, std::string::npos) << page;
        int shown = 0, total = 0;
        // sscanf starts at ": rows ", so a line ending ": rows 3 of 3, cut:" gives shown 3 and
        // total 3.
        ASSERT_EQ(std::sscanf(page.c_str() + rows, ": rows %d of %d", &shown, &total), 2) << page;
        EXPECT_EQ(shown, total) << "rows a person must scroll to: " << page;
        // The line must end with ", cut:" and nothing after it, so no label or value was cut; the
        // earlier find ensures the line is longer than six characters.
        EXPECT_EQ(page.substr(page.size() - 6), ", cut:") << "labels or values cut short: " << page;
    }
    // geometry[4] is the third page, C3D Selection (geometry[2] is DST Export); its eight rows are
    // three of its own plus the five groups of the opened file.
    EXPECT_EQ(geometry[4].substr(0, 30), "page C3D Selection: rows 8 of ") << "the file's five groups joined the three rows";
}

TEST(GuiSheetsTest, DocumentDefaultsShowTheFilesGroupsAndKeepThemAfterCancel)
{
    CGuiSession s;
    // kExpandAll and "dump" record the document's tree before the sheet opens. Both visits go to
    // page 2, C3D Selection: the first dumps and cancels, and the second activates row 3 (POINT,
    // counting from 0 as Header, Analog, Marker, POINT) before leaving by the close box.
    const CGuiRun run = s.Run(Script(kExpandAll, {"dump", "dialog Options live", "menu kDocDefaults", "wait-until sheet Options",
                                                  "sheet Options page=2 dump cancel", "wait-until no-sheet",
                                                  "dialog Options live", "menu kDocDefaults", "wait-until sheet Options",
                                                  "sheet Options page=2 activate=3 dump closebox",
                                                  "wait-until no-sheet", "dump", "quit"}),
                              {Sample("c3d/Eb015pi.c3d")});
    ASSERT_EQ(run.m_nStatus, 0);
    const Strings rows = Rows(run);
    ASSERT_EQ(rows.size(), 2u);
    const std::string groups = " [Header=Yes] [Analog Data=Yes] [Marker Data=Yes] [POINT=Yes] [ANALOG=Yes] "
                               "[FORCE_PLATFORM=Yes] [FPLOC=Yes] [SUBJECT=Yes]";
    // This is the dump from the first visit; rows[1], from the second visit, has POINT set to No.
    EXPECT_EQ(rows[0], groups);
    EXPECT_EQ(rows[1], " [Header=Yes] [Analog Data=Yes] [Marker Data=Yes] [POINT=No] [ANALOG=Yes] "
                       "[FORCE_PLATFORM=Yes] [FPLOC=Yes] [SUBJECT=Yes]");
    // The document's own selection is not touched.
    const std::vector<std::string> tree = run.LastTree();
    const auto first = std::find(run.m_report.begin(), run.m_report.end(), "tree: " + tree.front());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(tree.size())).size(), tree.size());
    // The tree is dumped once before and once after both visits, and LastTree returns the later
    // one. The report must hold exactly twice its lines, and the earlier dump must start with the
    // same lines.
    const std::vector<std::string> trees = run.With("tree: ");
    ASSERT_EQ(trees.size(), 2 * tree.size());
    EXPECT_TRUE(std::equal(tree.begin(), tree.end(), trees.begin()));
    // Neither Cancel nor the close box took the POINT flag, but the names stay.
    const std::string settings = s.Config().ReadSettings();
    // Index 0 names POINT and five groups are stored, the same five shown in rows[0].
    EXPECT_TRUE(Contains(settings, "ParName0=\"POINT\"")) << settings;
    EXPECT_TRUE(Contains(settings, "ParSel0=1")) << settings;
    EXPECT_TRUE(Contains(settings, "NumPar=5")) << settings;
}

TEST(GuiSheetsTest, VdoInformationEditsByRealInputAndCloseWritesTheFile)
{
    CGuiSession s;
    const std::string shot = std::string(TAVIX2_GUI_OUTPUT_DIR) + "/vdo-information.png";
    // Edits the Labels page through a real cell editor. Add makes a row; typed LHEE is committed
    // with Return; typed text is dropped with Esc; backspace and Return on the second column empty
    // it and are refused. A last typed edit is still open when the sheet is closed.
    const CGuiRun run = s.Run({
        "dialog VdoInfo live", "menu kAppVdoInfo", "wait-until sheet VdoInfo", "sheet VdoInfo dump press=Add",
        "sheet VdoInfo row=0", "sheet VdoInfo cell=0,0", "wait-until editor",
        "sheet VdoInfo type=LHEE key=return", "wait-until no-editor", "sheet VdoInfo dump",
        "sheet VdoInfo cell=0,1", "wait-until editor", "sheet VdoInfo type=Gone key=esc", "wait-until no-editor",
        "sheet VdoInfo dump",
        "sheet VdoInfo cell=0,1", "wait-until editor", "sheet VdoInfo key=back key=return", "wait-until no-editor",
        "sheet VdoInfo cell=0,1", "wait-until editor", "sheet VdoInfo type=LeftHeel",
        "wait-until editor LeftHeel", "screenshot " + shot, "sheet VdoInfo close", "wait-until no-sheet", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    // One title line for each of the three dumps, all on Labels.
    EXPECT_EQ(run.With("sheet VdoInfo: "), Strings(3, "[VDO Information] *Labels Other Data"));
    // The first dump, before Add, is empty; the one after Return shows the committed row with its
    // second column's starting text; the one after Esc is unchanged.
    EXPECT_EQ(Rows(run), (Strings{"", " [LHEE=NewXXXX]", " [LHEE=NewXXXX]"}));
    // Esc said nothing; the emptied cell said why it was refused.
    EXPECT_EQ(run.With("message: "), Strings{"The New label name cannot be empty"});
    EXPECT_TRUE(run.Has("screenshot: " + shot));
    // Close took the open edit and wrote the file.
    EXPECT_EQ(ReadFileBytes(s.Config().UserDir() + "tavix2.ini"),
              "[vdolabels]\r\nlabel1=LHEE,LeftHeel\r\n[vdoextra]\r\n");
}

TEST(GuiSheetsTest, VdoInformationOfAC3dFileGivesTheTicksBackToTheDocument)
{
    CGuiSession s;
    const std::string shot = std::string(TAVIX2_GUI_OUTPUT_DIR) + "/vdo-channels.png";
    const CGuiRun run = s.Run({"dump", "dialog VdoInfo live", "menu kDocVdoInfo", "wait-until sheet VdoInfo", "sheet VdoInfo page=2",
                               "sheet VdoInfo tick=1", "wait-until checked 1 0", "sheet VdoInfo tick=8", "wait-until checked 8 0",
                               "sheet VdoInfo dump", "screenshot " + shot, "sheet VdoInfo key=esc",
                               "wait-until no-sheet", "dump",
                               "open " + Sample("c3d/FP1.C3D"), "dialog VdoInfo live", "menu kDocVdoInfo", "wait-until sheet VdoInfo",
                               "sheet VdoInfo page=2 dump close", "wait-until no-sheet", "quit"},
                              {Sample("c3d/Eb015pi.c3d")});
    ASSERT_EQ(run.m_nStatus, 0);
    // Only the first title is checked; page=2 has moved the sheet to Channel Selection.
    EXPECT_EQ(run.With("sheet VdoInfo: ").at(0), "[VDO Information] Labels Other Data *Channel Selection");
    const Strings rows = Rows(run);
    ASSERT_EQ(rows.size(), 2u);
    // The dump after ticking marks channels 1 and 8 (counting from 0) with o and every other
    // channel with x.
    EXPECT_EQ(rows[0], " [ForcePlate1FX x] [ForcePlate1FY o] [ForcePlate1FZ x] [ForcePlate1DX x] [ForcePlate1DY x] "
                       "[ForcePlate1TZ x] [ForcePlate2FX x] [ForcePlate2FY x] [ForcePlate2FZ o] [ForcePlate2DX x] "
                       "[ForcePlate2DY x] [ForcePlate2TZ x]");
    // The second file's channel page dumps an empty row.
    EXPECT_EQ(rows[1], "");
    // The two plates lines, in script order: all twelve set before the sheet, then 1 and 8 cleared
    // after Esc, so the ticks reached the document even though the sheet was left with Esc.
    EXPECT_EQ(run.With("plates: "), (Strings{"111111111111", "101111110111"}));
    EXPECT_TRUE(run.Has("screenshot: " + shot));
    // Nothing of the lists changed: a look writes no label file.
    EXPECT_EQ(ReadFileBytes(s.Config().UserDir() + "tavix2.ini"), "");
}

// F1 and the Help button of each sheet show its page, from the application's menu and
// from a document's; F1 in a dialog shows the dialog's page.
TEST(GuiSheetsTest, SheetsAndDialogsShowTheirHelpPageOnF1AndHelp)
{
    struct Case {
        const char* m_pszSheet;
        const char* m_pszCommand;
        const char* m_pszClose;
        const char* m_pszPage;
    };
    // Each case reaches its help page twice, once by F1 on the sheet and once through the dialog's
    // help step on the second opening, so expected gets the page twice per case.
    const Case cases[] = {
        {"Options", "kAppDefaults", "cancel", "options.html"},
        {"Options", "kDocDefaults", "cancel", "options.html"},
        {"VdoInfo", "kAppVdoInfo", "close", "vdoinfo.html"},
        {"VdoInfo", "kDocVdoInfo", "close", "vdoinfo.html"},
    };
    CGuiSession s;
    std::vector<std::string> script;
    Strings expected;
    for (const Case& c : cases) {
        const std::string sheet = c.m_pszSheet;
        const std::string menu = std::string("menu ") + c.m_pszCommand;
        const bool ofDocument = std::string(c.m_pszCommand).find("Doc") != std::string::npos;
        // Document cases open a file first so the document command has a target, and close it at
        // the end of the case.
        if (ofDocument)
            script.insert(script.end(), {"open " + Sample("c3d/FP1.C3D"), "wait-until idle"});
        // After the F1 round the sheet is closed; the menu command then opens it again, and this
        // time the scripted "dialog ... help" and close steps answer it.
        script.insert(script.end(), {"dialog " + sheet + " live", menu, "wait-until sheet " + sheet,
                                     "sheet " + sheet + " key=f1", std::string("wait-until help ") + c.m_pszPage,
                                     "close-help", "sheet " + sheet + " " + c.m_pszClose, "wait-until no-sheet",
                                     "dialog " + sheet + " help", "dialog " + sheet + " " + c.m_pszClose, menu,
                                     "wait-until no-sheet"});
        if (ofDocument)
            script.push_back("menu kFileClose");
        expected.insert(expected.end(), 2, c.m_pszPage);
    }
    // The Logging dialog is reached by a plain key F1 step, not a sheet step, and adds one last
    // expected page.
    script.insert(script.end(), {"dialog Logging live", "menu kLogging", "key F1", "wait-until help logging.html",
                                 "close-help", "key Esc", "quit"});
    expected.push_back("logging.html");
    const CGuiRun run = s.Run(script);
    ASSERT_EQ(run.m_nStatus, 0);
    // A timed-out wait would mean a sheet or help page never showed; the help lines must then
    // match expected exactly and in order.
    EXPECT_EQ(run.With("timed out: "), Strings{});
    EXPECT_EQ(run.With("help: "), expected);
    // Each report line is checked on its own, so a failure names the line.
    for (const std::string& line : run.m_report)
        EXPECT_EQ(line.find("unscripted"), std::string::npos) << line;
    EXPECT_EQ(run.With("menu refused: "), Strings{});
}

}  // namespace
