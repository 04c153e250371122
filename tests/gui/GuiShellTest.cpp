#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/AdcFixture.h"
#include "support/MacFixture.h"
#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <csignal>
#include <sys/wait.h>
#include <thread>

// The shell around the documents: File Open, the recent files of two instances, the
// dialogs, window placement, menus, bars, help, About and the web page.
namespace {

using namespace guitest;

// A box stands over the window the person works in: the main window, or the modal
// sheet or dialog in front of it, never behind that.
TEST(GuiShellTest, MessageBoxesStandOverTheWindowInFront)
{
    CGuiSession s;
    const std::string missing = s.File("missing.c3d");
    const std::string rows = s.File("rows.txt");
    WriteFileBytes(rows, "missing.c3d,out.dst,-1,-1\r\n");
    const struct {
        const char* name;
        std::vector<std::string> script;
        const char* box;  // the start of the box's text
        const char* over;
    } cases[] = {
        {"main window", {"open " + missing}, "message: ERROR in ", "main window"},
        {"batch run", {"menu kFileClose", "file " + rows, "dialog Batch click=browse click=export ok", "menu kBatchFile"},
         "message: ERROR in ", "Batch"},
        {"VDO information sheet",
         {"menu kFileClose", "dialog VdoInfo live", "menu kAppVdoInfo", "wait-until sheet VdoInfo", "sheet VdoInfo press=Add",
          "sheet VdoInfo cell=0,1", "wait-until editor", "sheet VdoInfo key=back key=return", "wait-until no-editor",
          "sheet VdoInfo close", "wait-until no-sheet"},
         "message: The New label name cannot be empty", "VdoInfo"},
        {"overwrite question of a Save", {"menu kFileSave", "menu kFileSave"}, "yesno: The File ", "main window"},
    };
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CGuiRun run = s.Run(Script(c.script, {"quit"}), {walk});
        const auto box = std::find_if(run.m_report.begin(), run.m_report.end(),
                                      [&](const std::string& l) { return l.rfind(c.box, 0) == 0; });
        ASSERT_NE(box, run.m_report.end()) << "no box";
        ASSERT_NE(box + 1, run.m_report.end());
        EXPECT_EQ(*(box + 1), std::string("box over: ") + c.over);
    }
}

// A session through the windows a person meets (documents, tabs, the sheets, the batch
// dialog, the help viewer) and one started from a window placement far too small: the
// toolkit warns about nothing.
TEST(GuiShellTest, SessionsPrintNoToolkitWarning)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string run2 = s.CopySample("c3d/Eb015pr.c3d", "run.c3d");
    const std::vector<std::string> session = Script(
        kExpandAll,
        {"key F6 shift", "wait-until idle", "menu kFileSave", "dialog Options page=2 page=8 ok", "menu kDocDefaults",
         "dialog VdoInfo page=1 page=2 ok", "menu kDocVdoInfo", "dialog Frames ok", "menu kExportFrames",
         "dialog About ok", "menu kAppAbout", "key F1", "wait-until help c3d.html", "menu kFileClose", "menu kFileClose",
         "dialog Batch cancel", "menu kBatchFile", "dialog Options ok", "menu kAppDefaults", "wait-until idle",
         "quit"});
    const CGuiRun normal = s.Run(session, {"--open", walk, run2});
    EXPECT_EQ(normal.m_nStatus, 0);
    for (const char* dialog : {"Options", "VdoInfo", "Frames", "About", "Batch"})
        EXPECT_EQ(normal.With(std::string("dialog ") + dialog + ":").size(), dialog[0] == 'O' ? 2u : 1u) << dialog;
    EXPECT_TRUE(normal.With("timed out: ").empty()) << "the help viewer did not show";
    EXPECT_EQ(normal.m_strStderr.find("Gtk-"), std::string::npos) << normal.m_strStderr;

    s.Config().WriteSettings("[Settings]\nWindowPos=\"0,1,-1,-1,-1,-1,10,10,100,80\"\n");
    const CGuiRun small = s.Run({"dump", "quit"}, {"--open", walk, run2});
    EXPECT_EQ(small.m_nStatus, 0);
    EXPECT_EQ(small.m_strStderr.find("Gtk-"), std::string::npos) << small.m_strStderr;
}

TEST(GuiShellTest, FileOpenRemembersFilterAndStartDirectory)
{
    CGuiSession s;
    const std::string sample = Sample("c3d/Eb015pr.c3d");
    const std::string dir = fs::path(sample).parent_path().string() + "/";
    CGuiRun run = s.Run({"file " + sample + " 2", "menu kFileOpen", "dump", "menu kFileOpen", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    const std::vector<std::string> dialogs = run.With("file dialog: Open ");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], "filter 7 dir [] name []");  // first use: "All Supported Files", no directory yet
    EXPECT_EQ(dialogs[1], "filter 2 dir [" + dir + "] name []");
    EXPECT_TRUE(run.Has("documents: 1"));
    EXPECT_EQ(run.LastTree().at(0), "Eb015pr.c3d [3]");

    // A new run starts with "All Supported Files" again, in the stored directory. An
    // upper-case extension finds the C3D template all the same.
    run = s.Run({"menu kFileOpen", "file " + Sample("c3d/DEC_INT.C3D"), "menu kFileOpen", "dump", "quit"});
    const std::string again = "filter 7 dir [" + dir + "] name []";
    EXPECT_EQ(run.With("file dialog: Open "), (std::vector<std::string>{again, again}));
    EXPECT_TRUE(run.Has("file dialog cancelled"));
    EXPECT_EQ(run.LastTree().at(0), "DEC_INT.C3D [3]");
}

TEST(GuiShellTest, SecondInstanceKeepsTheFirstOnesRecentFiles)
{
    CGuiSession s;
    const std::string first = Sample("c3d/Eb015pi.c3d");
    const std::string second = Sample("c3d/Eb015vi.c3d");
    const std::string ready = s.File("first-ready");
    const std::string done = s.File("second-done");
    const pid_t a = s.Start({"open " + first, "touch " + ready, "wait-until file " + done, "dump", "quit"}, {}, "first");
    for (int i = 0; i < 3000 && !fs::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(ready));
    const CGuiRun b = s.Run({"dump", "open " + second, "dump", "touch " + done, "quit"});
    EXPECT_EQ(b.m_nStatus, 0);
    // The second instance sees the file the first one opened, and adds its own on top.
    EXPECT_EQ(b.With("recent: "), (std::vector<std::string>{first, second, first}));
    const CGuiRun ra = s.Wait(a, "first");
    EXPECT_EQ(ra.m_nStatus, 0);
    const std::string settings = s.Config().ReadSettings();
    EXPECT_NE(settings.find(first), std::string::npos);
    EXPECT_NE(settings.find(second), std::string::npos);
}

TEST(GuiShellTest, DialogsValidateAndApplyOnlyOnOK)
{
    CGuiSession s;
    const CGuiRun run = s.Run({"dialog Logging enable=1 file= ok", "dialog Logging help", "dialog Logging cancel",
                               "menu kLogging",
                               "dialog Logging enable=1 file=/tmp/never.log esc", "menu kLogging",
                               "dialog Logging enable=1 file=/tmp/never.log close", "menu kLogging",
                               "dialog Pellion activate=1 ok", "dialog EnterValue value=SN-42 ok", "menu kPellionInfo",
                               "dialog Pellion activate=2 ok", "dialog EnterValue value=ignored cancel",
                               "menu kPellionInfo", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("message: You need to enter a file name, if logging is enabled"));
    EXPECT_TRUE(run.Has("dialog Logging stayed open"));
    EXPECT_TRUE(run.Has("help: logging.html"));
    EXPECT_EQ(run.With("dialog EnterValue: [Enter value forSerial Number] value=").size(), 1u);
    EXPECT_EQ(run.With("dialog EnterValue: [Enter value forEquipment] value=").size(), 1u);
    const std::string settings = s.Config().ReadSettings();
    EXPECT_EQ(settings.find("never.log"), std::string::npos);  // Cancel, Esc and the close box apply nothing
    EXPECT_NE(settings.find("SN-42"), std::string::npos);
    EXPECT_EQ(settings.find("ignored"), std::string::npos);
}

TEST(GuiShellTest, PlacementIsRestoredMendedAndSaved)
{
    struct Case {
        const char* stored;
        const char* frame;  // where the window shows
    };
    const Case cases[] = {
        {"0,1,-1,-1,-1,-1,40,30,840,630", "frame: 40,30,800,600"},
        {"0,2,-1,-1,-1,-1,40,30,840,630", "frame: 40,30,800,600"},    // minimised comes back normal
        {"0,1,-1,-1,-1,-1,5000,4000,5800,4600", "frame: 0,0,800,600"},  // off every display
    };
    for (const Case& c : cases) {
        CGuiSession s;
        s.Config().WriteSettings(std::string("[Settings]\nWindowPos=\"") + c.stored + "\"\n");
        const CGuiRun run = s.Run({"dump", "quit"});
        ASSERT_EQ(run.m_nStatus, 0);
        EXPECT_TRUE(run.Has(c.frame)) << c.stored;
        // Closing writes the window's own placement back: normal, with its rectangle.
        const std::string settings = s.Config().ReadSettings();
        EXPECT_NE(settings.find("WindowPos=\"0,1,"), std::string::npos) << settings;
    }
    // Nine numbers are no placement: the default window.
    CGuiSession s;
    s.Config().WriteSettings("[Settings]\nWindowPos=\"0,1,-1,-1,-1,-1,40,30,840\"\n");
    const CGuiRun run = s.Run({"dump", "quit"});
    EXPECT_TRUE(run.With("frame: 40,30").empty());
}

TEST(GuiShellTest, MenusEnableTheirCommandsAndBarsKeepTheirState)
{
    CGuiSession s;
    const std::string sample = Sample("c3d/Eb015pi.c3d");
    CGuiRun run = s.Run({"dump", "menu kRecentFile", "menu kFileSave", "open " + sample, "dump",
                         "menu kViewToolbar", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    const std::vector<std::string> enabled = run.With("enabled: ");
    ASSERT_EQ(enabled.size(), 2u);
    // Without a document: Batch File, Defaults, VDO Information and Pellion work.
    EXPECT_EQ(enabled[0], "kBatchFile=1 kAppDefaults=1 kAppVdoInfo=1 kPellionInfo=1");
    // A document that was never changed can still be saved.
    EXPECT_EQ(enabled[1], "kFileSave=1 kFileSaveAs=1 kExportFrames=1 kDocDefaults=1 kDocVdoInfo=1 kPellionInfo=1");
    // A script cannot reach what the person cannot.
    EXPECT_EQ(run.With("menu refused: "), (std::vector<std::string>{"kRecentFile is disabled",
                                                                    "kFileSave is not in the menus"}));
    EXPECT_TRUE(run.Has("bars: toolbar=1 status=1"));
    EXPECT_TRUE(run.Has("toolbar: [Open] [Save] [Save As] [Close] | [About] [Help]"));
    // The recent files sit between the File menu's separators, in the main and the document menu.
    const std::vector<std::string> file = run.With("file menu: ");
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0], "[&Open...\tCtrl+O] [Recent File (off)] [E&xit]");
    EXPECT_EQ(file[1], "[&Open...\tCtrl+O] [&Close] [&Save\tCtrl+S] [Save &As...] [&1 " + sample + "] [E&xit]");
    // The toolbar hidden at the end of one run stays hidden in the next.
    run = s.Run({"dump", "menu kViewToolbar", "dump", "quit"});
    const std::vector<std::string> bars = run.With("bars: ");
    EXPECT_EQ(bars, (std::vector<std::string>{"toolbar=0 status=1", "toolbar=1 status=1"}));
}

TEST(GuiShellTest, HelpAboutWebAndRecentDropDown)
{
    CGuiSession s;
    const std::string a = Sample("c3d/Eb015pi.c3d");
    const std::string b = Sample("c3d/Eb015pr.c3d");
    const CGuiRun run = s.Run({"open " + a, "open " + b, "menu kFileClose", "menu kFileClose", "dump", "answer 2",
                               "dropdown", "dump", "menu kHelpTopics", "dump", "menu kWebPage", "dialog About ok",
                               "menu kAppAbout", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("documents: 0"));
    EXPECT_TRUE(run.Has("popup menu: [Eb015pr.c3d] [Eb015pi.c3d]"));
    EXPECT_TRUE(run.Has("documents: 1"));
    EXPECT_EQ(run.LastTree().at(0), "Eb015pi.c3d [3]");
    EXPECT_TRUE(run.Has("help: contents.html"));
    EXPECT_TRUE(run.Has("web: https://www.kestrova.example/"));
    // The version text ends in a line end.
    EXPECT_TRUE(run.Has("dialog About: [Kestrova Tavix2] [Additional Information:] [  Version : 2.560\\n]"));
}

// F1 asks about the window in front: with no document (none opened yet, or the last one
// closed) the contents, in front of a document the page of its format; Help Topics
// always shows the contents.
TEST(GuiShellTest, F1ShowsThePageOfTheDocumentInFrontAndTheContentsWithoutOne)
{
    CGuiSession s;
    CAdcFixture adc;
    ASSERT_TRUE(adc.Write(s.File("trial.adc")));
    CMacFixture mac;
    mac.header = "a b 1 50 1 2";
    mac.Frames(50, 2);
    WriteFileBytes(s.File("trial.ana"), mac.Build());
    CVadFixture vad;
    const std::vector<uint8_t> vadBytes = vad.Build();
    WriteFileBytes(s.File("trial01.vad"), std::string(vadBytes.begin(), vadBytes.end()));
    struct Case {
        std::string m_strFile;
        const char* m_pszPage;
    };
    const Case cases[] = {
        {s.CopySample("c3d/Eb015pi.c3d", "walk.c3d"), "c3d.html"},
        {s.File("trial.adc"), "adc.html"},
        {s.CopySample("bts/1123xa01.EMG", "emg.EMG"), "bts.html"},
        {s.CopySample("codas/20190923-T1.WDQ", "codas.wdq"), "codas.html"},
        {s.CopySample("codas/20190923-T1.WDQ", "codas.dat"), "codas.html"},
        {s.File("trial.ana"), "mac.html"},
        {s.File("trial01.vad"), "vad.html"},
    };
    std::vector<std::string> script = {"key F1", "wait-until help contents.html", "close-help"};
    std::vector<std::string> expected = {"contents.html"};
    for (const Case& c : cases) {
        script.insert(script.end(), {"open " + c.m_strFile, "wait-until idle", "key F1",
                                     std::string("wait-until help ") + c.m_pszPage, "close-help"});
        expected.push_back(c.m_pszPage);
    }
    script.insert(script.end(), {"menu kHelpTopics", "wait-until help contents.html", "close-help"});
    expected.push_back("contents.html");
    // Once the last document is closed, the contents again.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        script.push_back("menu kFileClose");
    script.insert(script.end(), {"wait-until documents 0", "wait-until idle", "key F1", "wait-until help contents.html",
                                 "close-help", "quit"});
    expected.push_back("contents.html");
    const CGuiRun run = s.Run(script);
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_EQ(run.With("timed out: "), std::vector<std::string>{});
    EXPECT_EQ(run.With("help: "), expected);
}

// The document windows are tabs: Cascade, Tile and Arrange Icons stay in the Window menu
// but greyed, and F6 and Shift+F6 go round the tabs from either end to the other.
TEST(GuiShellTest, WindowMenuGreysWhatTabsCannotDoAndF6GoesRound)
{
    CGuiSession s;
    const std::string a = s.CopySample("c3d/Eb015pi.c3d", "a.c3d");
    const std::string b = s.CopySample("c3d/Eb015pr.c3d", "b.c3d");
    const std::string c = s.CopySample("c3d/Eb015si.c3d", "c.c3d");
    std::vector<std::string> script = {"menu kWindowCascade", "menu kWindowTile", "menu kWindowArrange"};
    const char* const keys[] = {"key F6", "key F6", "key F6 shift", "key F6 shift", "key F6 shift", "key F6"};
    for (const char* key : keys)
        script.insert(script.end(), {key, "wait-until idle", "dump"});
    script.push_back("quit");
    const CGuiRun run = s.Run(script, {"--open", a, b, c});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_EQ(run.With("menu refused: "), (std::vector<std::string>{"kWindowCascade is disabled",
                                                                    "kWindowTile is disabled",
                                                                    "kWindowArrange is disabled"}));
    std::vector<std::string> fronts;
    for (const std::string& line : run.m_report)
        if (line.rfind("tree: ", 0) == 0 && line.size() > 6 && line[6] != ' ')
            fronts.push_back(line.substr(6));
    // c.c3d opened last is in front; F6 from the last tab goes to the first, Shift+F6 from
    // the first to the last.
    EXPECT_EQ(fronts, (std::vector<std::string>{"a.c3d [3]", "b.c3d [3]", "a.c3d [3]", "c.c3d [3]", "b.c3d [3]",
                                                "c.c3d [3]"}));
}

// "KSV on the Web" hands the address to the desktop's browser; where none starts, the
// program shows nothing and writes nothing about it.
TEST(GuiShellTest, WebPageGoesToTheBrowserAndNothingShowsWithoutOne)
{
    struct Case {
        const char* m_pszWhat;
        bool m_bBrowser;
    };
    for (const Case& c : {Case{"no browser", false}, Case{"a browser", true}}) {
        SCOPED_TRACE(c.m_pszWhat);
        CGuiSession s;
        const std::string bin = s.File("bin");
        const std::string data = s.File("data");
        fs::create_directories(bin);
        fs::create_directories(data);
        // The toolkit's own data, without the applications that could open an address.
        for (const char* dir : {"mime", "icons", "themes", "glib-2.0"})
            fs::create_directory_symlink(std::string("/usr/share/") + dir, data + "/" + dir);
        const std::string opened = s.File("opened.txt");
        if (c.m_bBrowser) {
            WriteFileBytes(bin + "/xdg-open", "#!/bin/sh\necho \"$@\" > " + opened + "\n");
            fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
        }
        // Only what this case puts there: no desktop's own handlers, no browser on PATH.
        const CScopedEnv path("PATH", bin);
        const CScopedEnv dataDirs("XDG_DATA_DIRS", data);
        const CScopedEnv dataHome("XDG_DATA_HOME", data);
        const CScopedEnv browser("BROWSER", "");
        const CScopedEnv desktop("XDG_CURRENT_DESKTOP", "");
        const CGuiRun run = s.Run({"web real", "menu kWebPage", "wait-until idle", "dump", "quit"});
        EXPECT_EQ(run.m_nStatus, 0);
        EXPECT_TRUE(run.Has("web: https://www.kestrova.example/"));
        for (const std::string& line : run.m_report)
            EXPECT_TRUE(line.rfind("message: ", 0) != 0 && line.rfind("warning: ", 0) != 0 &&
                        line.rfind("dialog ", 0) != 0)
                << line;
        EXPECT_EQ(run.m_strStderr.find("kestrova"), std::string::npos) << run.m_strStderr;
        if (c.m_bBrowser) {
            for (int i = 0; i < 500 && ReadFileBytes(opened).empty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_EQ(ReadFileBytes(opened), "https://www.kestrova.example/\n");
        }
    }
}

// Ctrl+S, Ctrl+P and F1 pressed on the keyboard; the second print goes down the real
// print path as far as the print dialog.
TEST(GuiShellTest, KeysReachTheirCommands)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const CGuiRun run = s.Run({"wait-until idle", "key S ctrl", "wait-until file " + s.File("walk.dst"),
                               "key P ctrl", "wait-until reported print: ",
                               "print real", "dialog Print cancel", "key P ctrl", "wait-until reported dialog Print: ",
                               "key F1", "wait-until help c3d.html", "dump", "quit"},
                              {walk});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(fs::exists(s.File("walk.dst")));
    EXPECT_TRUE(run.Has("print: walk.c3d"));
    EXPECT_TRUE(run.Has("print through the printer: walk.c3d"));
    EXPECT_TRUE(run.Has("dialog Print: pages 1 to 1"));
    EXPECT_TRUE(run.Has("help: c3d.html"));  // F1 in front of a C3D window
    EXPECT_TRUE(run.With("timed out: ").empty());
}

// A failed toolkit assertion is written to standard error, and the program goes on: no
// assert dialog stops it in front of the user.
TEST(GuiShellTest, ToolkitAssertionsGoToStandardErrorAndTheProgramGoesOn)
{
    CGuiSession s;
    const CGuiRun run = s.Run({"fail-assert planted by the test", "dump", "quit"});
    EXPECT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("documents: 0")) << "the script stopped at the assertion";
    EXPECT_NE(run.m_strStderr.find("tavix2: toolkit assertion"), std::string::npos) << run.m_strStderr;
    EXPECT_NE(run.m_strStderr.find(": planted by the test\n"), std::string::npos) << run.m_strStderr;
}

// A failure that escapes a command is reported in a box and the program goes on, its
// open documents and commands unharmed.
TEST(GuiShellTest, AFailureEscapingACommandIsReportedAndTheProgramGoesOn)
{
    CGuiSession s;
    const CGuiRun run = s.Run({"open " + Sample("c3d/Eb015pi.c3d"), "fail-alloc", "dump", "open " + Sample("c3d/Eb015vi.c3d"),
                               "dump", "quit"});
    EXPECT_EQ(run.m_nStatus, 0);
    EXPECT_EQ(run.With("message: "), std::vector<std::string>{"ERROR in Tavix2 : Not Enough Memory"});
    EXPECT_EQ(run.With("documents: "), (std::vector<std::string>{"1", "2"}));
}

// The shipped program holds no driver: a script that would write a file and end the
// program does neither.
TEST(GuiShellTest, ShippedProgramIgnoresATestScript)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string marker = s.File("written-by-the-script");
    const pid_t pid = s.Start({"touch " + marker, "menu kFileSave", "quit"}, {walk}, "shipped", ProgramPath());
    ASSERT_GT(pid, 0);
    // Up once it has noted the opened file; then give a driver every chance to act.
    for (int i = 0; i < 3000 && s.Config().ReadSettings().find(walk) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(s.Config().ReadSettings().find(walk), std::string::npos);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the script's quit ended the program";
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(s.File("walk.dst")));
    EXPECT_FALSE(fs::exists(s.File("shipped.report")));
}

// What the loader wrote of a run to the LD_DEBUG_OUTPUT files named path.<pid>.
std::string LoaderLog(const std::string& path)
{
    std::string log;
    const fs::path file(path);
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".", 0) == 0)
            log += ReadFileBytes(entry.path().string());
    return log;
}

// tavix2 converts by itself while no display can open, with none of the GUI libraries
// loaded; with a display the run goes to the desktop program, and converts there.
TEST(GuiShellTest, ShippedProgramLoadsTheGuiOnlyWhereADisplayMayOpen)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const CScopedEnv listLibraries("LD_DEBUG", "libs");
    {
        const CScopedEnv logTo("LD_DEBUG_OUTPUT", s.File("alone.libs"));
        EXPECT_EQ(RunProgram(ProgramPath(), {"--convert", walk, s.File("alone.dst")}).m_nStatus, 0);
    }
    {
        const CScopedEnv logTo("LD_DEBUG_OUTPUT", s.File("desktop.libs"));
        const pid_t pid = s.Start({}, {"--convert", walk, s.File("desktop.dst")}, "desktop", ProgramPath());
        EXPECT_EQ(s.Wait(pid, "desktop").m_nStatus, 0);
    }
    const std::string alone = LoaderLog(s.File("alone.libs"));
    const std::string desktop = LoaderLog(s.File("desktop.libs"));
    EXPECT_NE(alone.find("libstdc++"), std::string::npos) << "the loader wrote its log";
    EXPECT_EQ(alone.find("libwx_"), std::string::npos);
    EXPECT_NE(desktop.find("libwx_"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(s.File("alone.dst")), ReadFileBytes(s.File("desktop.dst")));
}

}  // namespace
