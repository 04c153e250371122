/*
 * Drives CDocumentCore through CFakeDoc on a fixture app whose UI is scripted and whose settings
 * sit in a temporary config. A test opens a path, which the fake reads or refuses by m_bReads. It
 * then checks the status text on m_ui, the selection strings and frame range the open derived, and
 * m_calls, where the fake records which writer ran and with what path. The document sees changes
 * made to the fixture's descriptor after construction, so a test can switch a format option
 * between calls.
 */
#include "export/DocumentCore.h"

#include "shell/Tavix2App.h"
#include "support/FakeDocument.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A format without points: channels, frames from 1, a 32-bit range, a third Save As
// entry and a header whose two lists differ.
const HeaderField kDstHeader[] = {
    {"Number of Analog Channels", [](const CDocumentCore& d) -> double { return static_cast<double>(d.ChannelCount()); }},
    {"Sampling Rate", [](const CDocumentCore&) -> double { return 1000.0; }, 4, " Hz"},
    {"End Time", [](const CDocumentCore&) -> double { return 2.5; }, 3, " sec", 26},
};
// The text header has one line where the DST header has three, so the tests can see HeaderItems
// pick its list by HeaderFor.
const HeaderField kTextHeader[] = {
    {"Sampling Frequency", [](const CDocumentCore&) -> double { return 1000.0; }, 4, " Hz"},
};
// The first two entries are the shared DST and text filters; the third is what a 1-based filter
// index of 3 selects in SaveAs.
const SaveAsFilter kThreeFilters[] = {
    kDstAndTextFilters[0],
    kDstAndTextFilters[1],
    {"C3d Files (*.c3d)", "c3d", SaveAsExport::C3d},
};

// Points the format at the ADC selection block, which the open test expects to be read, and makes
// failed opens clear the status pane until a test turns that off.
CFormatDescriptor FakeFormat()
{
    return CFormatDescriptor{
        .m_strParamReportTag = "CFakeDoc",
        .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_adcSelection; },
        .m_dstHeader = kDstHeader,
        .m_textHeader = kTextHeader,
        .m_nChannelDigits = 3,
        .m_saveAsFilters = kThreeFilters,
        .m_bEmgReport = true,
        .m_bC3dExport = true,
        .m_bClearStatusAfterFailedOpen = true,
    };
}

// Members are built in declaration order: the config first and destroyed last, then the UI the app
// writes to, then the descriptor and document built on the earlier members.
class DocumentCoreTest : public ::testing::Test {
protected:
    DocumentCoreTest() : m_app(m_ui), m_format(FakeFormat()), m_doc(m_app, m_format)
    {
        m_app.LoadSettings();
        m_app.m_bLog = 0;
        // Group 1 is ANALOG and group 2 is Subject; SCALE belongs to group 1, NAME and HEIGHT to
        // group 2.
        m_doc.m_groups = {Group("ANALOG", -1), Group("Subject", -2)};
        m_doc.m_params = {Param("SCALE", 1), Param("NAME", 2), Param("HEIGHT", 2)};
    }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CFormatDescriptor m_format;
    CFakeDoc m_doc;
};

// Another document may write the status pane meanwhile; this one shows its own last
// text again when its window comes to the front.
TEST_F(DocumentCoreTest, TheDocumentKeepsItsLastStatusTextToShowAgain)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    m_ui.SetStatusText("a text of another document");
    // ShowStatus writes the document's own stored text back over what the other document left in
    // the pane.
    m_doc.ShowStatus();
    EXPECT_EQ(m_ui.statusText, "Opened File /data/trial.adc");
    m_doc.OnFileSave();
    // The fake writer reports 7 bytes, and the save puts the .dst file beside the source.
    EXPECT_EQ(m_doc.StatusText(), "Saved file /data/trial.dst (7 bytes)");
    EXPECT_EQ(m_ui.statusText, m_doc.StatusText());
    m_doc.m_bReads = false;
    EXPECT_FALSE(m_doc.OnOpenDocument("/data/refused.adc"));
    EXPECT_EQ(m_doc.StatusText(), "") << "the format clears the pane after a refused open";
}

TEST_F(DocumentCoreTest, OpenTakesTheFormatsSelectionBlockAndTheWholeFile)
{
    // The C3D block marks ANALOG unselected, but the descriptor points at the ADC block, so that
    // has no effect here.
    m_app.m_adcSelection = {0, 0, 1, {"SUBJECT"}, {0}};
    m_app.m_c3dSelection = {{1, 1, 1, {"ANALOG"}, {0}}, 1};
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    EXPECT_EQ(m_ui.statusText, "Opened File /data/trial.adc");
    EXPECT_EQ(m_doc.m_bHeaderSel, 0);
    EXPECT_EQ(m_doc.m_strAnalogSel, "000");
    EXPECT_EQ(m_doc.m_strPointSel, "");
    // ANALOG is absent from the ADC block and comes out 1, while Subject takes the 0 stored for
    // SUBJECT. Each parameter follows its group: SCALE 1, NAME and HEIGHT 0.
    EXPECT_EQ(m_doc.m_strGroupSel, "10");
    EXPECT_EQ(m_doc.m_strParamSel, "100");
    EXPECT_EQ(m_doc.m_nAnalogState, 0);
    EXPECT_EQ(m_doc.m_nDataState, 0);
    EXPECT_EQ(m_doc.m_nPointState, 1);
    EXPECT_EQ(m_doc.m_nParamState, 2);
    EXPECT_EQ(m_doc.GetFirstFrame(), 1u);
    EXPECT_EQ(m_doc.GetLastFrame(), 100000u);
    EXPECT_EQ(m_doc.Format().m_nRangeBits, 32);
    m_doc.OnCloseDocument();
    EXPECT_EQ(m_doc.m_calls, std::vector<std::string>{"empty"});
}

TEST_F(DocumentCoreTest, FailedOpenClearsTheStatusOnlyWhereTheFormatSaysSo)
{
    m_doc.m_bReads = false;
    EXPECT_FALSE(m_doc.OnOpenDocument("/data/bad.adc"));
    EXPECT_EQ(m_ui.statusText, "");
    m_format.m_bClearStatusAfterFailedOpen = false;
    EXPECT_FALSE(m_doc.OnOpenDocument("/data/bad.adc"));
    // Without clearing, the pane still holds the text written before the read was tried.
    EXPECT_EQ(m_ui.statusText, "Opening File /data/bad.adc");
    EXPECT_EQ(m_doc.m_bDocLoaded, 0);
}

TEST_F(DocumentCoreTest, RangeHasTheFilesOriginAndTheFormatsWidth)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    const FramesRange range = m_doc.GetFramesRange();
    EXPECT_EQ(range.m_nMinFrame, 1u);
    EXPECT_EQ(range.m_nMaxFrame, 100000u);
    EXPECT_EQ(range.m_strFirstLabel, "First Frame : 1");
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 100000");
    // Frame 0 lies before the first frame 1, 6 to 5 is reversed and 100001 is past the last frame,
    // so each of these is refused.
    EXPECT_FALSE(m_doc.SetFrames(0, 5));
    EXPECT_FALSE(m_doc.SetFrames(6, 5));
    EXPECT_FALSE(m_doc.SetFrames(1, 100001));
    ASSERT_TRUE(m_doc.SetFrames(70000, 99999));
    // Export bounds are 0-based with an exclusive end, so frames 70000 to 99999 become indices
    // 69999 to 99999.
    EXPECT_EQ(m_doc.ExportFrameBegin(), 69999u);
    EXPECT_EQ(m_doc.ExportFrameEnd(), 99999u);
    // SetExportRange keeps the frames as given, while the export end is still held to the file's
    // 100000 frames.
    m_doc.SetExportRange(5, 200000);
    EXPECT_EQ(m_doc.GetLastFrame(), 200000u);
    EXPECT_EQ(m_doc.ExportFrameEnd(), 100000u);
    m_format.m_nRangeBits = 16;
    // With a 16-bit range, both frames are held to 65535.
    m_doc.SetExportRange(70000, 80000);
    EXPECT_EQ(m_doc.GetFirstFrame(), 65535u);
    EXPECT_EQ(m_doc.GetLastFrame(), 65535u);
}

// One Save As case: its test name, the path as typed, the 1-based filter index and the m_calls
// entry the writer should leave.
struct SaveAsCase {
    const char* name;
    const char* typed;
    int filter;
    const char* call;
};

void PrintTo(const SaveAsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocumentCoreSaveAs : public DocumentCoreTest, public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(DocumentCoreSaveAs, TheChosenFilterPicksWriterAndExtension)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    EXPECT_EQ(m_doc.SaveAs(GetParam().typed, GetParam().filter), 7u);
    EXPECT_EQ(m_doc.m_calls.back(), GetParam().call);
    EXPECT_EQ(m_ui.statusText, "Saved file " + m_doc.m_calls.back().substr(m_doc.m_calls.back().find(' ') + 1) +
                                   " (7 bytes)");
}

// A typed name without an extension gets the filter's extension, and a typed .dst is kept under
// the text filter. An index past the three filters falls back to the first.
INSTANTIATE_TEST_SUITE_P(Filters, DocumentCoreSaveAs,
                         ::testing::Values(SaveAsCase{"Dst", "/out/a", 1, "full /out/a.dst"},
                                           SaveAsCase{"TextIntoDstName", "/out/a.dst", 2, "text /out/a.dst"},
                                           SaveAsCase{"ThirdFilter", "/out/a", 3, "c3d /out/a.c3d"},
                                           SaveAsCase{"UnknownIndexIsTheFirst", "/out/a", 9, "full /out/a.dst"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCoreTest, SaveWritesBesideTheSourceInTheDefaultFormat)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    // Export target 1 selects the second filter, so a plain save writes text with .txt in place of
    // .adc.
    m_app.m_nExportTo = 1;
    m_doc.OnFileSave();
    EXPECT_EQ(m_doc.m_calls.back(), "text /data/trial.txt");
    EXPECT_EQ(SaveAsDialogFilter(kThreeFilters),
              "DST Files (*.dst)|*.dst;*.DST|Text Files (*.txt)|*.txt;*.TXT|C3d Files (*.c3d)|*.c3d;*.C3D");
}

TEST_F(DocumentCoreTest, DstFlavourFollowsTheSettingWhereTheFormatHasIt)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    // Lexicons 0 and 1 write the full DST. Lexicon 2 writes the EMG report only where the format
    // has one, and the full DST otherwise.
    const struct {
        uint8_t flavour;
        bool emg;
        const char* call;
    } cases[] = {{0, true, "full o"}, {1, true, "full o"}, {2, true, "emg o"}, {2, false, "full o"}};
    for (const auto& c : cases) {
        m_app.m_dstExport.m_nLexicon = c.flavour;
        m_format.m_bEmgReport = c.emg;
        m_doc.ExportDst("o");
        EXPECT_EQ(m_doc.m_calls.back(), c.call) << int(c.flavour) << c.emg;
    }
    m_format.m_bVdoFlavour = true;
    m_app.m_dstExport.m_nLexicon = 1;
    // A VDO-flavoured format with lexicon 1 writes nothing, returns 0 bytes and shows an error
    // message.
    EXPECT_EQ(m_doc.ExportDst("o"), 0u);
    EXPECT_EQ(m_ui.Calls().back(), "message: ERROR in o : The VDO DST flavour cannot be written by this version");
}

TEST_F(DocumentCoreTest, ExportRunsThroughTheExporterFrame)
{
    CTempDir dir;
    m_app.m_bLog = 1;
    m_app.m_strLogFile = dir.File("Tavix2.log");
    m_app.m_bLogErrorOnly = 0;
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    ASSERT_TRUE(m_doc.SetFrames(3, 9));
    // ExportDst returns the bytes written: 6 here, the four letters of line plus CR and LF.
    m_doc.m_bRunFrame = true;
    const std::string out = dir.File("out.dst");
    EXPECT_EQ(m_doc.ExportDst(out), 6u);
    EXPECT_EQ(ReadFileBytes(out), "line\r\n");
    EXPECT_NE(ReadFileBytes(m_app.m_strLogFile).find("Exported /data/trial.adc To " + out + ". Frames 3 to 9"),
              std::string::npos);
}

TEST_F(DocumentCoreTest, HeaderItemsComeFromTheDescriptorsLists)
{
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    const std::vector<HeaderItem> dst = m_doc.HeaderItems();
    ASSERT_EQ(dst.size(), 3u);
    EXPECT_EQ(dst[0].m_strLabel, "Number of Analog Channels");
    // The count comes from the fake's three channels. An entry with no precision gives an integer
    // item with precision -1.
    EXPECT_EQ(dst[0].m_nValue, 3);
    EXPECT_EQ(dst[0].m_nPrecision, -1);
    EXPECT_EQ(dst[1].m_dValue, 1000.0);
    EXPECT_EQ(dst[1].m_strSuffix, " Hz");
    EXPECT_EQ(dst[2].m_nLabelWidth, 26);
    // 27 is the label width an entry gets when it names none; End Time asks for 26.
    EXPECT_EQ(dst[0].m_nLabelWidth, 27);
    const std::vector<HeaderItem> text = m_doc.HeaderItems(HeaderFor::Text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].m_strLabel, "Sampling Frequency");
    EXPECT_EQ(text[0].m_nPrecision, 4);
}

TEST_F(DocumentCoreTest, DefaultsStepOneAppendsNewGroupsToTheFormatsBlockOnly)
{
    m_app.m_adcSelection = {1, 1, 1, {"analog"}, {0}};
    ASSERT_TRUE(m_doc.OnOpenDocument("/data/trial.adc"));
    const C3dSelectionSettings c3d = m_app.m_c3dSelection;
    // ANALOG is already in the block as analog, so only Subject is appended, selected, and the
    // count grows to 2. The C3D block is left unchanged.
    m_doc.AddGroupsToDefaults();
    EXPECT_EQ(m_app.m_adcSelection.m_arrParName, (std::vector<std::string>{"analog", "Subject"}));
    EXPECT_EQ(m_app.m_adcSelection.m_arrParSel, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(m_app.m_adcSelection.m_nNumPar, 2);
    EXPECT_EQ(m_app.m_c3dSelection.m_arrParName, c3d.m_arrParName);
}

}  // namespace
