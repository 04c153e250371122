/*
 * Tests CAdcDoc, the document CAdcDocHarness opens on ADC fixture files. It covers the frame range
 * and selections after opening, the DST and text exports under the harness's m_app settings, edits
 * of the reader's parameters, the Defaults path, the check tree and batch conversion. Each test
 * builds a fixture with Fixture(), opens it, may change settings or the document, then exports to
 * a string and picks out blocks or rows with DstBlock and TextRows. Expected values come from
 * CAdcFixture::Sample, which takes a zero-based record while the document's frames are one-based.
 */
#include "analog/AdcDocHarness.h"
#include "export/CheckTree.h"
#include "shell/BatchDocHost.h"
#include "shell/BatchList.h"
#include "shell/BatchRun.h"
#include "shell/DocumentKinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The default of 4 samples per video frame is what the rate tests rely on: at a video rate of
// 59.89 Hz it gives the 239.56 Hz analog rate.
CAdcFixture Fixture(int16_t channels, uint32_t records, int16_t samplesPerFrame = 4)
{
    CAdcFixture f;
    f.nChannels = channels;
    f.nRecords = records;
    f.nSamplesPerFrame = samplesPerFrame;
    return f;
}

// The value lines of the DST block headed "!<label>-1".
std::vector<std::string> DstBlock(const std::string& dst, const std::string& label)
{
    // Drops the section's first line, then cuts at the first later line that starts with '!', the
    // head of the next block; a head that is not found gives an empty list.
    std::vector<std::string> lines = Lines(Section(dst, "!" + label + "-1\r\n"));
    if (lines.empty())
        return lines;
    lines.erase(lines.begin());
    // rfind with position 0 only matches at the start, so this is a starts-with test.
    const auto end = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("!", 0) == 0; });
    lines.erase(end, lines.end());
    return lines;
}

class AdcDoc : public ::testing::Test {
protected:
    CAdcDocHarness h;
};

TEST_F(AdcDoc, OpensWithTheRangeOfTheFilesFrames)
{
    auto doc = h.Open(Fixture(3, 500));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nFirstFrame, 1u);
    EXPECT_EQ(doc->m_nLastFrame, 500u);
    const FramesRange range = doc->GetFramesRange();
    EXPECT_EQ(range.m_nMinFrame, 1u);
    EXPECT_EQ(range.m_nMaxFrame, 500u);
    EXPECT_EQ(range.m_strFirstLabel, "First Frame : 1");
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 500");
    // One '1' per item: every channel, both groups and all eleven parameters start selected.
    EXPECT_EQ(doc->m_strAnalogSel, "111");
    EXPECT_EQ(doc->m_strGroupSel, "11");
    EXPECT_EQ(doc->m_strParamSel, std::string(11, '1'));
    EXPECT_EQ(doc->Format().m_nRangeBits, 32);
    EXPECT_EQ(h.m_ui.statusText, "Opened File " + doc->SourcePath());
}

TEST_F(AdcDoc, DstExportOfARangeWritesItsSamplesUnderTheFilesHeader)
{
    auto doc = h.Open(Fixture(3, 100));
    ASSERT_NE(doc, nullptr);
    // Frames 10 to 20 are eleven frames, while the header below still reports the file's full
    // range 1 to 100.
    ASSERT_TRUE(doc->SetFrames(10, 20));
    // Even with a precision of 3, the unscaled values are expected as plain integers.
    h.m_app.m_dstExport.m_nPrecision = 3;
    const std::string dst = h.ExportDst(*doc);
    EXPECT_NE(dst.find("$HeaderInformation\r\n"
                       "Number of Analog Channels  : 3\r\n"
                       "First Frame                : 1\r\n"
                       "Last Frame                 : 100\r\n"),
              std::string::npos)
        << dst;
    for (int c = 0; c < 3; ++c) {
        const std::vector<std::string> values = DstBlock(dst, "CH00" + std::to_string(c + 1));
        ASSERT_EQ(values.size(), 11u) << c;
        for (uint32_t k = 0; k < 11; ++k)
            EXPECT_EQ(values[k], std::to_string(CAdcFixture::Sample(9 + k, c))) << c << " " << k;
    }
}

TEST_F(AdcDoc, ScaledSamplesUseTheSettingsGeneralScale)
{
    CAdcFixture f = Fixture(1, 3);
    // Samples 2048, 4095 and 0 for records 0, 1 and 2; every other record reads 0.
    f.fnSample = [](uint32_t r, int) -> int16_t { return r == 0 ? 2048 : r == 1 ? 4095 : 0; };
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    h.m_app.m_dstExport.m_nPrecision = 2;
    // The expected values fit the offset 2048 and a general scale of 0.00488: (4095 − 2048) ×
    // 0.00488 ≈ 9.99 and (0 − 2048) × 0.00488 ≈ −9.99, rounded to two decimals.
    EXPECT_EQ(DstBlock(h.ExportDst(*doc), "CH001"), (std::vector<std::string>{"0.00", "9.99", "-9.99"}));
}

TEST_F(AdcDoc, TheRateIndexGivesBothRatesInTheDst)
{
    // Rate index 1 is expected to give a video rate of 59.89 Hz; times the fixture's 4 samples per
    // frame that is the 239.5600 analog rate in the $Rate section, while the video rate appears
    // elsewhere in the file.
    h.m_app.m_nAdcRateIndex = 1;
    auto doc = h.Open(Fixture(2, 8));
    ASSERT_NE(doc, nullptr);
    const std::string dst = h.ExportDst(*doc);
    EXPECT_NE(Section(dst, "$Rate").find("239.5600"), std::string::npos) << dst;
    EXPECT_NE(dst.find("59.8900"), std::string::npos) << dst;
}

// Two channels, five frames at 4 samples per video frame: the default settings, then
// scaled with the time column and Mean/StdDev.
TEST_F(AdcDoc, GoldenExports)
{
    auto doc = h.Open(Fixture(2, 5));
    ASSERT_NE(doc, nullptr);
    const std::string dir = SourceDir() + "/tests/analog/golden/";
    ExpectGoldenExport(h.ExportDst(*doc), doc->SourcePath(), dir + "adc_default.dst");
    ExpectGoldenExport(h.ExportText(*doc), doc->SourcePath(), dir + "adc_default.txt");
    // Both exports are switched to scaled values, and the text export also changes from frame
    // counts to times and adds the Mean and StdDev rows.
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    h.m_app.m_textExport.m_bAnalogScaled = 1;
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    h.m_app.m_textExport.m_bMeanStdDev = 1;
    ExpectGoldenExport(h.ExportDst(*doc), doc->SourcePath(), dir + "adc_scaled.dst");
    ExpectGoldenExport(h.ExportText(*doc), doc->SourcePath(), dir + "adc_scaled.txt");
}

// The data rows of a text export: the lines after the head row.
std::vector<std::string> TextRows(const std::string& text)
{
    // The head row starts with "Frames" or with "Time" and two blanks; text without such a row
    // gives no rows.
    const std::vector<std::string> lines = Lines(text);
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Frames", 0) == 0 || l.rfind("Time  ", 0) == 0;
    });
    return head == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(head + 1, lines.end());
}

std::string FirstCell(const std::string& row)
{
    // The text before the first tab, or the whole row when it has none.
    return row.substr(0, row.find('\t'));
}

struct FirstColumnCase {
    const char* name;
    uint32_t first, last;
    int samplesByFrame, startAtZero;
    // samplesByFrame selects counts (1) or times (0), and startAtZero makes the first cell 1 or
    // 0.000 instead of the first frame's own count or time.
    int16_t samplesPerFrame;  // with the video rate 200: 5 gives 1000 Hz
    std::vector<std::string> cells;
};

// At 200 Hz and 5 samples per video frame a frame lasts 0.001 s, so frame 5 shows 0.005 and frame
// 65535 shows 65.535; zero samples per frame gives a rate of 0 and every time 0.000. Counts are
// right-aligned to width four.
const FirstColumnCase kFirstColumns[] = {
    {"CountFromTheFirstFrame", 5, 7, 1, 0, 5, {"   5", "   6", "   7"}},
    {"CountFromOne", 5, 7, 1, 1, 5, {"   1", "   2", "   3"}},
    {"TimeOfTheFirstFrame", 5, 7, 0, 0, 5, {" 0.005", " 0.006", " 0.007"}},
    {"TimeFromZero", 5, 7, 0, 1, 5, {" 0.000", " 0.001", " 0.002"}},
    {"NoSamplesPerVideoFrame", 1, 2, 0, 0, 0, {" 0.000", " 0.000"}},
    {"LastOf65535Frames", 65535, 65535, 0, 0, 5, {"65.535"}},
};

class AdcDocFirstColumn : public AdcDoc, public ::testing::WithParamInterface<FirstColumnCase> {};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FirstColumnCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(AdcDocFirstColumn, CountsOrTimesFromTheOneBasedFrame)
{
    const FirstColumnCase& c = GetParam();
    h.m_app.m_nAdcRateIndex = 3;  // 200 Hz
    // The file has at least ten records and always reaches c.last, so every selected frame exists.
    auto doc = h.Open(Fixture(1, std::max<uint32_t>(c.last, 10), c.samplesPerFrame));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SetFrames(c.first, c.last));
    h.m_app.m_textExport.m_bSamplesByFrame = c.samplesByFrame;
    h.m_app.m_textExport.m_bStartAtZero = c.startAtZero;
    std::vector<std::string> cells;
    for (const std::string& row : TextRows(h.ExportText(*doc)))
        cells.push_back(FirstCell(row));
    EXPECT_EQ(cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(Adc, AdcDocFirstColumn, ::testing::ValuesIn(kFirstColumns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdcDoc, OneRowWithMeanAndStdDev)
{
    auto doc = h.Open(Fixture(2, 10));
    ASSERT_NE(doc, nullptr);
    // A single frame gives one data row followed by the Mean and StdDev rows.
    ASSERT_TRUE(doc->SetFrames(4, 4));
    h.m_app.m_textExport.m_bMeanStdDev = 1;
    const std::vector<std::string> rows = TextRows(h.ExportText(*doc));
    ASSERT_EQ(rows.size(), 3u);
    // The cells from the first tab on: the mean of one row equals that row, and its standard
    // deviation is 0 in each channel.
    const std::string value = rows[0].substr(rows[0].find('\t'));
    EXPECT_EQ(rows[1], "Mean" + value);
    EXPECT_EQ(rows[2], "StdDev\t           0\t           0");
}

// A label is trimmed and its blanks and '-' become '_' in the DST head; the text
// column keeps it as stored.
TEST_F(AdcDoc, ChannelLabelsNameTheBlocksAndColumns)
{
    auto doc = h.Open(Fixture(2, 3));
    ASSERT_NE(doc, nullptr);
    // FindParameter returns the index into m_params, and the label is changed there before any
    // export; the test passes "LABELS" for a parameter stored as "Labels".
    CParam& labels = doc->FormatReader().m_params[doc->FormatReader().FindParameter("ANALOG", "LABELS")];
    labels.m_arrStrings[0] = " EMG 1-L ";
    const std::string dst = h.ExportDst(*doc);
    EXPECT_NE(dst.find("\r\n!EMG_1_L-1\r\n11\r\n"), std::string::npos);
    EXPECT_NE(dst.find("\r\n!CH002-1\r\n"), std::string::npos);
    const std::string text = h.ExportText(*doc);
    // Each text column is twelve characters wide and right-aligned: "    EMG 1-L " keeps both of
    // its blanks, and "CH002" gets seven leading blanks.
    EXPECT_NE(text.find("\r\nFrames\t    EMG 1-L \t       CH002\r\n"), std::string::npos) << text;
}

// Block heads keep a stored name's blanks; the parameter-length report names the ADC
// document.
TEST_F(AdcDoc, BlockHeadsAndTheLengthReportAreTheAnalogOnes)
{
    auto doc = h.Open(Fixture(2, 3));
    ASSERT_NE(doc, nullptr);
    CAdc& adc = doc->FormatReader();
    // Only the stored name changes; FindParameter still finds "GAIN" for it.
    adc.m_params[adc.FindParameter("ANALOG", "GAIN")].m_strName = "Gain Set";
    // A count of 3 for two channels does not fit UNITS, and the text export is expected to report
    // that through m_ui.
    adc.m_params[adc.FindParameter("ANALOG", "UNITS")].m_nCount = 3;
    EXPECT_NE(h.ExportDst(*doc).find("\r\n$Gain Set\r\n"), std::string::npos);
    // The exported text is ignored; only the message recorded in m_ui.calls is checked.
    h.ExportText(*doc);
    EXPECT_NE(std::find(h.m_ui.calls.begin(), h.m_ui.calls.end(),
                        "message: ERROR in " + doc->SourcePath() + " [CAdcDoc::WriteTextParams()] Incorrect Parameter Length"),
              h.m_ui.calls.end());
}

TEST_F(AdcDoc, WithoutSelectedChannelsTheExportsEndAfterTheParameters)
{
    auto doc = h.Open(Fixture(2, 3));
    ASSERT_NE(doc, nullptr);
    // One '0' per channel deselects both of them.
    doc->m_strAnalogSel = "00";
    const std::string dst = h.ExportDst(*doc);
    // The DST must end with the last parameter, POINT:FRAMES, whose value is 3 records / 4 samples
    // per frame = 0 after truncation; no sample block follows it.
    const std::string frames = "Data Type                  :INT\r\n0\r\n";
    ASSERT_GE(dst.size(), frames.size());
    EXPECT_EQ(dst.substr(dst.size() - frames.size()), frames);
    const std::string text = h.ExportText(*doc);
    // The text must end with the parameter row of channel 2, holding its scale, gain, offset,
    // units, label and description, with no data rows after it.
    const std::string lastRow = "Data 2\t\t\t1.0000\t1.0000\t2048\tV\tCH002\tChannel 002\t\t\t\r\n";
    ASSERT_GE(text.size(), lastRow.size());
    EXPECT_EQ(text.substr(text.size() - lastRow.size()), lastRow);
}

// Defaults gives the open file the new general scale and rates, not new frames; the
// next export shows both.
TEST_F(AdcDoc, DefaultsRewriteTheGeneralScaleAndRates)
{
    CAdcFixture f = Fixture(1, 8);
    // Every sample is 2148, which is 100 above the offset 2048.
    f.fnSample = [](uint32_t, int) -> int16_t { return 2148; };
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    h.m_app.m_dstExport.m_nPrecision = 2;
    // 100 × 0.00488 = 0.488, which rounds to "0.49".
    EXPECT_EQ(DstBlock(h.ExportDst(*doc), "CH001")[0], "0.49");
    h.m_app.m_fAdcGenScale = 0.01f;
    h.m_app.m_nAdcRateIndex = 2;
    doc->AddGroupsToDefaults();
    doc->OnDefaultsAccepted();
    const std::string dst = h.ExportDst(*doc);
    // After Defaults the same sample gives 100 × 0.01 = 1.00.
    EXPECT_EQ(DstBlock(dst, "CH001")[0], "1.00");
    const CAdc& adc = doc->FormatReader();
    EXPECT_EQ(adc.GetGeneralScale(), 0.01f);
    // Rate index 2 is expected to give a 60 Hz video rate, which makes the analog rate 4 × 60 =
    // 240 and POINT:FRAMES 8 / 4 = 2.
    EXPECT_EQ(adc.GetElement("POINT", "RATE", 0, 0.0f), 60.0f);
    EXPECT_EQ(adc.GetElement("ANALOG", "RATE", 0, 0.0f), 240.0f);
    EXPECT_EQ(adc.GetElement("POINT", "FRAMES", 0, 0.0f), 2.0f);
    EXPECT_NE(dst.find("Data Type                  :FLOAT\r\n60.0000\r\n"), std::string::npos);
    // The selection is rebuilt for the file's single channel.
    EXPECT_EQ(doc->m_strAnalogSel, "1");
}

TEST_F(AdcDoc, ARefusedFileDoesNotOpen)
{
    CAdcFixture f = Fixture(3, 10);
    f.nVariant = 2;
    EXPECT_EQ(h.Open(f), nullptr);
    // A refused file leaves exactly one UI call, the error message.
    ASSERT_EQ(h.m_ui.calls.size(), 1u);
    EXPECT_NE(h.m_ui.calls[0].find(" : Could not determine the type of ADC file"), std::string::npos);
}

// The file's own labels name the channels of the tree; codes of three digits, no
// Marker branch.
TEST_F(AdcDoc, TreeShowsTheChannelsUnderAnalog)
{
    auto doc = h.Open(Fixture(16, 4));
    ASSERT_NE(doc, nullptr);
    // The root has three branches, and the third holds the data; for an ADC file that branch has
    // only the Analog child.
    const checktree::CTreeNode root = checktree::BuildTree(*doc, "trial.adc");
    ASSERT_EQ(root.m_children.size(), 3u);
    const checktree::CTreeNode& data = root.m_children[2];
    ASSERT_EQ(data.m_children.size(), 1u);
    const checktree::CTreeNode& analog = data.m_children[0];
    EXPECT_EQ(analog.m_strText, "Analog");
    ASSERT_EQ(analog.m_children.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        // Channel codes are 31000 plus the zero-based channel index.
        EXPECT_EQ(analog.m_children[i].m_nCode, 31000 + i);
        // Labels are "CH" plus three digits: "CH001" to "CH009", then "CH010" to "CH016".
        EXPECT_EQ(analog.m_children[i].m_strText, "CH0" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
    }
    // Toggling item 31 is expected to clear the selection of all sixteen channels at once.
    ASSERT_TRUE(checktree::ToggleItem(*doc, 31));
    EXPECT_EQ(doc->m_strAnalogSel, std::string(16, '0'));
    // With no channel selected, the text export has no "Frames" head row.
    EXPECT_EQ(h.ExportText(*doc).find("\r\nFrames"), std::string::npos);
}

// Batch rows with ADC inputs open as ADC documents and convert with their frames.
TEST_F(AdcDoc, BatchRowsConvertAdcFiles)
{
    ASSERT_TRUE(Fixture(2, 30).Write(h.m_dir.File("a.adc")));
    // The upper-case extension must still match the ".ADC" kind.
    ASSERT_TRUE(Fixture(3, 10).Write(h.m_dir.File("b.ADC")));
    // ADC is the only kind this host knows.
    const CDocumentKinds kinds{{.m_pszExtension = ".ADC", .m_pOpener = &OpenDocument<CAdcDoc>}};
    CKindsDocHost host(h.m_app, kinds);
    CBatchList list;
    // Input, output and the first and last frames.
    ASSERT_TRUE(list.AddLine("a.adc,a.dst,5,7"));
    // The row names only the input; the run is expected to write b.txt next to it.
    ASSERT_TRUE(list.AddLine("b.ADC"));
    h.m_app.m_nExportTo = 0;
    RunBatch(h.m_app, host, list, h.m_dir.File("batch.txt"), {});
    const std::string a = ReadFileBytes(h.m_dir.File("a.dst"));
    // Frames 5 to 7 give exactly three values for the second channel.
    EXPECT_EQ(DstBlock(a, "CH002"), (std::vector<std::string>{"1168", "1205", "1242"}));
    EXPECT_NE(ReadFileBytes(h.m_dir.File("b.txt")).find("!CH003-1\r\n"), std::string::npos);
    // Every document the batch opened must be closed again when it ends.
    EXPECT_EQ(host.GetOpenCount(), 0u);
}

}  // namespace
