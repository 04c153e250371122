#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/C3dFixture.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

// The C3D document window: its tree, double-clicks, Save, Frames, names that are not UTF-8,
// files that do not open, and conversion mode's questions on the desktop.
namespace {

using namespace guitest;

TEST(GuiDocumentTest, CommandLineFileShowsTheTreeAndAScreenshot)
{
    CGuiSession s;
    const std::string sample = Sample("c3d/Eb015pi.c3d");
    const std::string shot = std::string(TAVIX2_GUI_OUTPUT_DIR) + "/main-window.png";
    fs::remove(shot);
    // The screenshot shows all four pictures: a partly selected Analog and an empty Marker.
    const CGuiRun run = s.Run(Script(kExpandAll, {"expand Parameters/POINT", "dump", "dblclick Data/Analog/FY1",
                                                  "dblclick Data/Marker", "wait-until idle", "screenshot " + shot,
                                                  "quit"}),
                              {sample});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("title: Kestrova Tavix2"));
    EXPECT_TRUE(run.Has("status: Opened File " + sample));
    const std::vector<std::string> tree = run.LastTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0], "Eb015pi.c3d [3] +");
    EXPECT_EQ(tree[1], "  Header Information [1]");
    const std::vector<std::string> groups = ChildrenOf(tree, "  Parameters [1] +");
    EXPECT_EQ(groups, (std::vector<std::string>{"POINT [1] +", "ANALOG [1]", "FORCE_PLATFORM [1]", "FPLOC [1]",
                                                "SUBJECT [1]"}));
    const std::vector<std::string> point = ChildrenOf(tree, "    POINT [1] +");
    EXPECT_NE(std::find(point.begin(), point.end(), "LABELS [1]"), point.end());
    const std::vector<std::string> analog = ChildrenOf(tree, "    Analog [1] +");
    ASSERT_EQ(analog.size(), 16u);
    EXPECT_EQ(analog[0], "FX1 [1]");
    EXPECT_EQ(analog[15], "CH16 [1]");
    const std::vector<std::string> marker = ChildrenOf(tree, "    Marker [1] +");
    ASSERT_EQ(marker.size(), 26u);
    EXPECT_EQ(marker[0], "RFT1 [1]");

    ASSERT_TRUE(run.Has("screenshot: " + shot));
    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // The file opened from the command line is the first recent file of the next start.
    EXPECT_NE(s.Config().ReadSettings().find(sample), std::string::npos);
}

TEST(GuiDocumentTest, DoubleClicksChangeMasksAndPicturesButNotExpansion)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string full = s.File("full.dst");
    const std::string cut = s.File("cut.dst");
    const CGuiRun run = s.Run(Script(kExpandAll,
                                     {"dblclick Data/Analog/FX1", "dblclick Parameters/POINT", "dump",
                                      "file " + full + " 1", "menu kFileSaveAs",
                                      // The caret is on the header; the double-click acts on Data.
                                      "select Header Information", "dblclick Data", "dump",
                                      "file " + cut + " 1", "menu kFileSaveAs",
                                      // A real double-click through the display server.
                                      "mouse-dblclick Data", "wait-until picture 1 Data", "dump", "quit"}),
                              {walk});
    ASSERT_EQ(run.m_nStatus, 0);
    const std::vector<std::string> dumps = run.With("tree: ");
    ASSERT_FALSE(dumps.empty());
    std::vector<std::vector<std::string>> trees;
    for (const std::string& l : run.m_report) {
        if (l.rfind("title: ", 0) == 0)
            trees.emplace_back();
        else if (l.rfind("tree: ", 0) == 0 && !trees.empty())
            trees.back().push_back(l.substr(6));
    }
    ASSERT_EQ(trees.size(), 3u);

    const std::vector<std::string>& first = trees[0];
    EXPECT_EQ(ChildrenOf(first, "    Analog [2] +").at(0), "FX1 [0]");
    EXPECT_NE(std::find(first.begin(), first.end(), "  Data [2] +"), first.end());
    // The group alone is deselected; its parameters keep their check marks.
    EXPECT_NE(std::find(first.begin(), first.end(), "    POINT [0]"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "  Parameters [2] +"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "  Header Information [1]"), first.end());

    // A partly selected Data deselects every channel and point; the header stays.
    const std::vector<std::string>& second = trees[1];
    EXPECT_NE(std::find(second.begin(), second.end(), "  Data [0] +"), second.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "  Header Information [1]"), second.end());
    for (const std::string& c : ChildrenOf(second, "    Marker [0] +"))
        EXPECT_EQ(c.substr(c.size() - 3), "[0]") << c;
    EXPECT_EQ(ChildrenOf(second, "    Analog [0] +").size(), 16u);

    const std::vector<std::string>& third = trees[2];
    EXPECT_NE(std::find(third.begin(), third.end(), "  Data [1] +"), third.end());
    EXPECT_EQ(ChildrenOf(third, "    Analog [1] +").at(0), "FX1 [1]");

    // The exports follow the masks: FX1 left out of the first, every data block out of the second.
    EXPECT_EQ(CountLinesStarting(full, "!FX1"), 0);
    EXPECT_GT(CountLinesStarting(full, "!FY1"), 0);
    EXPECT_EQ(CountLinesStarting(cut, "!FY1"), 0);
    EXPECT_EQ(CountLinesStarting(cut, "!RFT1"), 0);
    EXPECT_LT(fs::file_size(cut), fs::file_size(full));
}

TEST(GuiDocumentTest, SaveFollowsTheExportMenuAndFramesNarrowTheExport)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string dst = s.File("walk.dst");
    const std::string txt = s.File("walk.txt");
    const std::string log = s.File("tavix2.log");
    const std::string range = s.File("range.txt");
    const CGuiRun run = s.Run({"dialog Logging enable=1 file=" + log + " errorsonly=0 ok", "menu kLogging",
                               "menu kFileSave", "dump", "menu kExportText", "dump", "menu kFileSave", "dump",
                               "answer no", "menu kFileSave", "dump",
                               "dialog Frames first=0 last=450 ok", "dialog Frames first=10 last=20 ok",
                               "menu kExportFrames", "file " + range + " 2", "menu kFileSaveAs", "dump", "quit"},
                              {walk});
    ASSERT_EQ(run.m_nStatus, 0);
    ASSERT_TRUE(fs::exists(dst));
    ASSERT_TRUE(fs::exists(txt));
    EXPECT_TRUE(run.Has("status: Saved file " + dst + " (" + std::to_string(fs::file_size(dst)) + " bytes)"));
    EXPECT_TRUE(run.Has("status: Saved file " + txt + " (" + std::to_string(fs::file_size(txt)) + " bytes)"));
    // The gauge ran to its end and was painted as it appeared and then only when it moved
    // (at most 200 times).
    const std::vector<std::string> gauges = run.With("gauge: ");
    ASSERT_FALSE(gauges.empty());
    for (const std::string& g : gauges) {
        EXPECT_NE(g.find("ended at 200"), std::string::npos) << g;
        EXPECT_LE(std::stoi(g), 201) << g;
        EXPECT_GE(std::stoi(g), 2) << g;
    }
    const std::vector<std::string> checks = run.With("export check: ");
    ASSERT_GE(checks.size(), 2u);
    EXPECT_EQ(checks[0], "dst=1 text=0");
    EXPECT_EQ(checks[1], "dst=0 text=1");
    // Saving over the text file asks; No leaves an empty status text.
    EXPECT_EQ(run.With("yesno: The File " + txt + " already exists.").size(), 1u);
    EXPECT_TRUE(run.Has("status: "));

    // The Frames dialog offers the file's range and refuses frame 0 without a word.
    EXPECT_TRUE(run.Has("dialog Frames: first=1 last=450 [First Frame] [First Frame : 1] [Last Frame] [Last Frame : 450]"));
    EXPECT_TRUE(run.Has("dialog Frames stayed open"));
    EXPECT_TRUE(run.Has("file dialog: Save As filter 2 dir [" + s.File("") + "] name [walk]"));
    EXPECT_TRUE(FileHasLine(log, "Exported " + walk + " To " + range + ". Frames 10 to 20"));
    EXPECT_TRUE(FileHasLine(log, "Exported " + walk + " To " + dst + ". Frames 1 to 450"));
}

// The status pane speaks of the document in front: each tab that comes to the front
// shows its own last text, and with the last document closed the pane is empty.
TEST(GuiDocumentTest, TheStatusPaneShowsTheDocumentInFront)
{
    CGuiSession s;
    const std::string left = s.CopySample("c3d/Eb015pi.c3d", "left.c3d");
    const std::string right = s.CopySample("c3d/Eb015pr.c3d", "right.c3d");
    const CGuiRun run = s.Run({"dump", "key F6 shift", "wait-until idle", "dump", "menu kFileSave", "key F6",
                               "wait-until idle", "dump", "key F6 shift", "wait-until idle", "dump", "menu kFileClose",
                               "dump", "menu kFileClose", "dump", "quit"},
                              {"--open", left, right});
    ASSERT_EQ(run.m_nStatus, 0);
    const std::string saved = s.File("left.dst");
    ASSERT_TRUE(fs::exists(saved));
    const std::string savedText = "Saved file " + saved + " (" + std::to_string(fs::file_size(saved)) + " bytes)";
    EXPECT_EQ(run.With("status: "), (std::vector<std::string>{
                                        "Opened File " + right,  // the last one opened is in front
                                        "Opened File " + left,   // Shift+F6 brought the first forward
                                        "Opened File " + right,  // after the first saved, F6 back to the second
                                        savedText,               // and the first again, with its Save
                                        "Opened File " + right,  // the first closed: the second came forward
                                        "",                      // no document left
                                    }));
}

TEST(GuiDocumentTest, FailedOpensLeaveNoWindowAndNoRecentFile)
{
    CGuiSession s;
    const std::string missing = s.File("missing.c3d");
    const std::string foreign = Sample("foreign/561XXA01.ANG");
    const std::string empty = Sample("c3d/Empty.c3d");
    CGuiRun run = s.Run({"open " + missing, "open " + empty, "open " + foreign, "dump", "quit"});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("documents: 0"));
    EXPECT_TRUE(run.Has("windows: 0"));
    EXPECT_TRUE(run.With("recent: ").empty());
    EXPECT_GE(run.With("message: ERROR in ").size(), 3u);
    EXPECT_TRUE(run.LastTree().empty());

    // A file on the command line that does not open ends the program.
    run = s.Run({"dump", "quit"}, {missing});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_TRUE(run.With("title: ").empty());
    EXPECT_EQ(s.Config().ReadSettings().find("missing.c3d"), std::string::npos);
}

TEST(GuiDocumentTest, LabelsThatAreNotUtf8ShowAsLatin1AndDroppedFilesOpen)
{
    CGuiSession s;
    CC3dFixture fixture(ProcessorFormat::Intel, false);
    fixture.SetShape(2, 1, 1, 5);
    fixture.AddStandardParameters();
    for (C3dFixtureRecord& r : fixture.m_records)
        if (!r.bGroup && r.nId == 1 && r.strName == "LABELS")
            r.values = {0xC9, 'P', 'A', 'U', 'T', 'O', 'E', 'S'};  // "\xC9PAU": E acute in Latin-1
    const std::string path = s.File("latin.c3d");
    ASSERT_TRUE(fixture.Write(path));
    // A file name that is not UTF-8 either: opened from the command line byte for byte.
    const std::string latin = s.File("caf\xE9.c3d");
    WriteFileBytes(latin, ReadFileBytes(path));
    const CGuiRun run = s.Run({"dump", "drop " + path, "expand ", "expand Data", "expand Data/Marker", "dump", "quit"},
                              {latin});
    ASSERT_EQ(run.m_nStatus, 0);
    // The status pane shows the name through Latin-1.
    EXPECT_TRUE(run.Has("status: Opened File " + s.File("caf\xC3\xA9.c3d")));
    const std::vector<std::string> tree = run.LastTree();
    EXPECT_EQ(tree.at(0), "latin.c3d [3] +");
    EXPECT_EQ(ChildrenOf(tree, "    Marker [1] +"), (std::vector<std::string>{"\xC3\x89PAU [1]", "TOES [1]"}));
    // Both dumps: the path is kept byte for byte.
    EXPECT_EQ(run.With("recent: "), (std::vector<std::string>{latin, path, latin}));
    EXPECT_TRUE(run.Has("documents: 2"));
}

// The desktop entry's form: each argument one file, a comma and blanks in its name kept.
TEST(GuiDocumentTest, OpenOptionOpensEveryNamedFileWhole)
{
    CGuiSession s;
    const std::string left = s.CopySample("c3d/Eb015pi.c3d", "walk 1, left.c3d");
    const std::string right = s.CopySample("c3d/Eb015pr.c3d", "walk,right.c3d");
    const CGuiRun run = s.Run({"dump", "quit"}, {"--open", left, s.File("missing.c3d"), right});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("documents: 2"));
    EXPECT_EQ(run.With("recent: "), (std::vector<std::string>{right, left}));
    EXPECT_TRUE(run.Has("message: ERROR in " + s.File("missing.c3d") + " : The file could not be located"))
        << "the file that did not open is reported, the others stay";
}

TEST(GuiDocumentTest, ConversionModeAsksThroughTheDesktopUi)
{
    CGuiSession s;
    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const std::string out = s.File("walk.dst");
    WriteFileBytes(out, "keep");
    const CGuiRun run = s.Run({}, {"--convert", walk, out});
    EXPECT_EQ(run.m_nStatus, 1);
    // The question came as a box of the desktop (answered No by the driver); the file stays.
    EXPECT_EQ(run.With("yesno: The File " + out + " already exists.").size(), 1u);
    EXPECT_EQ(ReadFileBytes(out), "keep");
}

}  // namespace
