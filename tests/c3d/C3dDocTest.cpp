/*
 * Drives CC3dDoc through CC3dDocHarness, which opens fixture files in a temporary directory with
 * fresh settings and a scripted Ui. The tests check what opening sets: the selection masks, the
 * frame range, the status and the log line. They also check how the stored C3D selection settings
 * choose those masks and how TriState summarises them. The rest covers which path and writer Save,
 * Save As and export use, what an existing target does, how AddGroupsToDefaults extends the
 * settings, and which frame ranges SetFrames accepts.
 */
#include "c3d/C3dDocHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(C3dDocTest, OpenSetsSelectionRangeStatusAndLog)
{
    CC3dDocHarness h;
    CC3dFixture f = SmallTrial();
    // SmallTrial has POINT, ANALOG and SUBJECT with 2, 4 and 4 parameters plus ORPHAN, so this
    // fourth group and its parameter make the masks four and twelve 1s.
    f.AddGroup(-4, "FORCE_PLATFORM", "");
    f.AddWords(4, "USED", {}, {2});
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    const std::string path = doc->SourcePath();
    EXPECT_EQ(h.m_ui.statusText, "Opened File " + path);
    EXPECT_EQ(h.Log(), "Opened File " + path + "\r\n");
    EXPECT_EQ(doc->m_bDocLoaded, 1);
    EXPECT_EQ(doc->m_bTreeDirty, 1);
    EXPECT_EQ(doc->m_strGroupSel, "1111");
    EXPECT_EQ(doc->m_strParamSel, std::string(12, '1'));
    // There is one flag per analog channel (3) and one per point (2).
    EXPECT_EQ(doc->m_strAnalogSel, "111");
    EXPECT_EQ(doc->m_strPointSel, "11");
    EXPECT_EQ(doc->m_strPlateSel, std::string(12, '1'));
    EXPECT_EQ(doc->m_bHeaderSel, 1);
    EXPECT_EQ(doc->GetFirstFrame(), 1u);
    EXPECT_EQ(doc->GetLastFrame(), 3u);
    EXPECT_EQ(doc->Format().m_nRangeBits, 16);
    // Opening leaves the busy indicator balanced.
    EXPECT_EQ(h.m_ui.busyDepth, 0);
}

TEST(C3dDocTest, FileTheReaderRefusesDoesNotOpen)
{
    CC3dDocHarness h;
    const std::string path = h.m_dir.File("empty.c3d");
    // The reader refuses this zero-byte file.
    std::ofstream(path).close();
    CC3dDoc doc(h.m_app);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    // The status keeps its Opening text, and no Opened line is logged.
    EXPECT_EQ(h.m_ui.statusText, "Opening File " + path);
    EXPECT_EQ(doc.m_bDocLoaded, 0);
    EXPECT_EQ(h.Log().find("Opened File"), std::string::npos);
}

struct DefaultSelectionCase {
    const char* name;
    std::vector<std::pair<std::string, uint8_t>> stored;
    int header, analog, video;
    const char* groups;  // POINT, ANALOG, SUBJECT, SUBJECT (a second group of that name)
    const char* params;  // 2 POINT, 4 ANALOG, 4 SUBJECT, ORPHAN, 1 of the second SUBJECT
    const char* analogSel;
    const char* pointSel;
};

void PrintTo(const DefaultSelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

// A stored name matches a group in any case and sets that group and all its parameters to its
// flag, and the later of two matching names wins. For Subject, both SUBJECT groups and their five
// parameters go to 0 while ORPHAN stays 1. The video flag sets the point mask and the analog flag
// the channel mask, whatever the ANALOG group's flag.
const DefaultSelectionCase kDefaultCases[] = {
    {"NoStoredNameSelectsEveryGroup", {{"TRIAL", 0}}, 1, 1, 1, "1111", "111111111111", "111", "11"},
    {"FlagsChooseHeaderAnalogAndPoints", {}, 0, 0, 1, "1111", "111111111111", "000", "11"},
    {"NameInOtherCaseReachesGroupAndItsParameters", {{"point", 0}}, 1, 1, 0, "0111", "001111111111", "111", "00"},
    {"NameOfTwoGroupsReachesBoth", {{"Subject", 0}}, 1, 1, 1, "1100", "111111000010", "111", "11"},
    {"LaterNameWins", {{"ANALOG", 0}, {"analog", 1}, {"POINT", 1}}, 1, 1, 1, "1111", "111111111111", "111", "11"},
    {"LaterNameWinsTheOtherWay", {{"ANALOG", 1}, {"Analog", 0}}, 1, 1, 1, "1011", "110000111111", "111", "11"},
};

class C3dDefaultSelectionTest : public ::testing::TestWithParam<DefaultSelectionCase> {};

TEST_P(C3dDefaultSelectionTest, OpenAppliesTheC3dDefaults)
{
    const DefaultSelectionCase& c = GetParam();
    CC3dDocHarness h;
    C3dSelectionSettings& s = h.m_app.m_c3dSelection;
    s.m_bHeader = c.header;
    s.m_bAnalogData = c.analog;
    s.m_bVideoData = c.video;
    for (const auto& [name, flag] : c.stored) {
        s.m_arrParName.push_back(name);
        s.m_arrParSel.push_back(flag);
    }
    s.m_nNumPar = static_cast<int>(c.stored.size());
    CC3dFixture f = SmallTrial();
    f.AddGroup(-5, "SUBJECT", "second");
    f.AddWords(5, "HEIGHT", {}, {180});
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_bHeaderSel, c.header);
    EXPECT_EQ(doc->m_strGroupSel, c.groups);
    EXPECT_EQ(doc->m_strParamSel, c.params);
    EXPECT_EQ(doc->m_strAnalogSel, c.analogSel);
    EXPECT_EQ(doc->m_strPointSel, c.pointSel);
    // Each summary state combines two masks through TriState.
    EXPECT_EQ(doc->m_nParamState, CC3dDoc::TriState(c.params, c.groups));
    EXPECT_EQ(doc->m_nDataState, CC3dDoc::TriState(c.analogSel, c.pointSel));
}

INSTANTIATE_TEST_SUITE_P(Cases, C3dDefaultSelectionTest, ::testing::ValuesIn(kDefaultCases),
                         testing::PrintToStringParamName());

TEST(C3dDocTest, TriStateOfMasks)
{
    struct Case {
        const char* mask;
        const char* more;
        uint8_t state;
    };
    // TriState reads the two masks as one. It gives 1 when every flag is set or both masks are
    // empty, 0 when all are '0', and 2 when they are mixed; a character other than '0', such as
    // '2', counts as set.
    const Case cases[] = {
        {"", "", 1}, {"111", "", 1}, {"000", "", 0}, {"101", "", 2}, {"111", "0", 2},
        {"000", "", 0}, {"", "00", 0}, {"11", "11", 1}, {"2", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CC3dDoc::TriState(c.mask, c.more), c.state) << '"' << c.mask << "\" + \"" << c.more << '"';
}

TEST(C3dDocTest, FileWithoutChannelsHasAnEmptyMaskCountedAsAll)
{
    CC3dDocHarness h;
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(1, 0, 1, 2);
    // Even with analog data off, a file without channels gets an empty mask whose state is 1.
    h.m_app.m_c3dSelection.m_bAnalogData = 0;
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_strAnalogSel, "");
    EXPECT_EQ(doc->m_nAnalogState, 1);
}

TEST(C3dDocTest, SaveWritesBesideTheSourceByTheDefaultFormat)
{
    // m_nExportTo 0 saves a .dst file beside the source and 1 saves a .txt file. SaveAsInitialName
    // is the source path without its extension.
    for (uint8_t exportTo : {0, 1}) {
        CC3dDocHarness h;
        auto doc = h.Open(SmallTrial(), "walk.c3d");
        ASSERT_TRUE(doc);
        h.m_app.m_nExportTo = exportTo;
        const std::string expected = h.m_dir.File(exportTo ? "walk.txt" : "walk.dst");
        EXPECT_EQ(doc->SavePath(), expected);
        EXPECT_EQ(doc->SaveAsInitialName(), h.m_dir.File("walk"));
        const uint64_t size = doc->OnFileSave().Bytes();
        EXPECT_EQ(size, ReadFileBytes(expected).size());
        EXPECT_EQ(h.m_ui.statusText, "Saved file " + expected + " (" + std::to_string(size) + " bytes)");
        // A text export starts with OriginalFile and a tab, and a DST export starts with the
        // header the harness sets.
        EXPECT_EQ(ReadFileBytes(expected).rfind(exportTo ? "OriginalFile\t" : "#!DST-2.0", 0), 0u);
    }
}

struct SaveAsCase {
    const char* typed;
    int filter;
    const char* written;
    bool text;
};

TEST(C3dDocTest, SaveAsFilterChoosesTheWriterAndTheMissingExtension)
{
    // Filter 2 writes text and filter 1 writes DST. The extension is added only when the typed
    // name has none, so a typed extension stays even when it names the other format.
    const SaveAsCase cases[] = {
        {"result", 2, "result.txt", true},
        {"result.dst", 2, "result.dst", true},
        {"result", 1, "result.dst", false},
        {"out.txt", 1, "out.txt", false},
    };
    for (const SaveAsCase& c : cases) {
        CC3dDocHarness h;
        auto doc = h.Open(SmallTrial());
        ASSERT_TRUE(doc);
        EXPECT_GT(doc->SaveAs(h.m_dir.File(c.typed), c.filter).Bytes(), 0u) << c.typed;
        const std::string text = ReadFileBytes(h.m_dir.File(c.written));
        EXPECT_EQ(text.rfind(c.text ? "OriginalFile\t" : "#!DST-2.0", 0), 0u) << c.typed << " -> " << c.written;
    }
}

TEST(C3dDocTest, OverwriteRefusedLeavesEmptyStatusAndNoLogLine)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial(), "walk.c3d");
    ASSERT_TRUE(doc);
    // An existing file at the save path makes OnFileSave ask one yes/no question. The scripted
    // answer leaves the file and the log untouched, and the status empty.
    std::ofstream(doc->SavePath()) << "keep";
    EXPECT_FALSE(doc->OnFileSave().Done());
    EXPECT_EQ(h.m_ui.statusText, "");
    EXPECT_EQ(ReadFileBytes(doc->SavePath()), "keep");
    EXPECT_EQ(h.Log().find("Exported"), std::string::npos);
    ASSERT_EQ(h.m_ui.Calls().size(), 1u);
    EXPECT_EQ(h.m_ui.Calls()[0].rfind("yesno: The File " + doc->SavePath() + " already exists.", 0), 0u);
}

TEST(C3dDocTest, ExportLogsItsLineWithTheRange)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    // The range is frames 2 to 3 of the file's 1 to 3, and the log line names the source, the
    // target and that range.
    doc->SetExportRange(2, 3);
    const std::string out = h.m_dir.File("range.dst");
    EXPECT_GT(doc->ExportDst(out).Bytes(), 0u);
    EXPECT_NE(h.Log().find("Exported " + doc->SourcePath() + " To " + out + ". Frames 2 to 3\r\n"),
              std::string::npos);
}

TEST(C3dDocTest, DefaultsCommandAddsNewGroupNamesOnly)
{
    CC3dDocHarness h;
    C3dSelectionSettings& s = h.m_app.m_c3dSelection;
    // The stored analog matches ANALOG in any case, so ANALOG is not added and keeps its 0. POINT
    // and SUBJECT are appended selected, and the document's own group mask does not change.
    s.m_arrParName = {"analog"};
    s.m_arrParSel = {0};
    s.m_nNumPar = 1;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    const std::string groupsBefore = doc->m_strGroupSel;
    doc->AddGroupsToDefaults();
    EXPECT_EQ(s.m_arrParName, (std::vector<std::string>{"analog", "POINT", "SUBJECT"}));
    EXPECT_EQ(s.m_arrParSel, (std::vector<uint8_t>{0, 1, 1}));
    EXPECT_EQ(s.m_nNumPar, 3);
    EXPECT_EQ(doc->m_strGroupSel, groupsBefore);
}

TEST(C3dDocTest, FramesOffersTheFileRangeOnly)
{
    CC3dDocHarness h;
    // The first file frame is 1166 and there are ten frames, so the range is 1166 to 1175.
    auto doc = h.Open(CountingTrial(1166, 10));
    ASSERT_TRUE(doc);
    const FramesRange range = doc->GetFramesRange();
    EXPECT_EQ(range.m_nMinFrame, 1166u);
    EXPECT_EQ(range.m_nMaxFrame, 1175u);
    EXPECT_EQ(range.m_strFirstLabel, "First Frame : 1166");
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 1175");
    // SetFrames refuses a first frame below the file, a last frame before the first and a last
    // frame beyond the file, leaving the range unchanged. A single-frame range is accepted.
    EXPECT_FALSE(doc->SetFrames(1165, 1170));
    EXPECT_FALSE(doc->SetFrames(1170, 1169));
    EXPECT_FALSE(doc->SetFrames(1170, 1176));
    EXPECT_EQ(doc->GetFirstFrame(), 1166u);
    EXPECT_TRUE(doc->SetFrames(1170, 1170));
    EXPECT_EQ(doc->GetFirstFrame(), 1170u);
    EXPECT_EQ(doc->GetLastFrame(), 1170u);
}

}  // namespace
