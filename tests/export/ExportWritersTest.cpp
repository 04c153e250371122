/*
 * Checks CDstFullWriter and CTextWriter against two CExportSource fakes by the text they write
 * into a string sink. CTwoChannelSource is a small format without points or events, with one
 * group, one parameter and scaled channels. CLongSource has two channels and two points over 20000
 * frames, so each table is long. Written runs a writer with a progress bar sized by its CountSteps
 * and returns the text through Lf, so each test can also check that the steps done match the
 * count. CRecordingLog keeps every log call as a line for exact comparison.
 */
#include "export/DstFullWriter.h"
#include "export/ExportSource.h"
#include "export/TextWriter.h"

#include "base/LogPort.h"
#include "base/TextSink.h"
#include "support/ExportFiles.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A format without events or points: two channels of one sample per frame, block heads
// written as stored, header lines with units and one narrow label.
class CTwoChannelSource final : public CExportSource {
public:
    CTwoChannelSource()
    {
        m_groups = {CGroup{"MY GROUP", 0, -1, "two words"}};
        CParam labels;
        labels.m_strName = "LABELS";
        labels.m_nGroup = 1;
        labels.m_nType = -1;
        labels.m_nDims = 2;
        labels.m_pDims = {7, 3};
        labels.m_nCount = 3;  // three elements, two strings
        // The text writer reports this count of 3 against two strings as an incorrect parameter
        // length in the test below.
        labels.m_arrStrings = {"EMG 1-L", "EMG2"};
        m_params = {labels};
    }

    const std::string& SourcePath() const override { return m_strPath; }
    bool HeaderSelected() const override { return true; }
    std::vector<HeaderItem> DstHeaderItems() const override
    {
        return {{"Number of Analog Channels", 2}, {"End Time", 0, 1.5, 3, " sec", 26}};
    }
    std::vector<HeaderItem> TextHeaderItems() const override { return {{"Sampling Frequency", 0, 1000.0, 4, " Hz"}}; }
    std::span<const CGroup> Groups() const override { return m_groups; }
    std::span<const CParam> Params() const override { return m_params; }
    // Every part is selected except the channel at m_nUnselected; the default 99 is past both
    // channels, so nothing is left out.
    bool IsSelected(ExportPart part, std::size_t index) const override
    {
        return part != ExportPart::Channels || index != m_nUnselected;
    }
    bool ReplacesBlanksInBlockHeads() const override { return false; }
    std::string_view ParamReportTag() const override { return "CBtsDoc"; }
    uint64_t ExportFrameBegin() const override { return 1; }
    uint64_t ExportFrameEnd() const override { return 3; }
    std::size_t ChannelCount() const override { return 2; }
    std::vector<std::string> ChannelLabels() const override { return {"EMG 1-L", "EMG2"}; }
    uint64_t SamplesPerFrame() const override { return 1; }
    double ChannelRate() const override { return 1000.0; }
    bool IntegerSamples() const override { return true; }
    // Scaled values are (raw - 2048) * 0.5, so 7 gives -1020.5; unscaled columns keep the raw
    // words.
    SampleColumn ChannelColumn(std::size_t channel, bool scaled, int decimals) const override
    {
        SampleColumn c;
        c.m_pInts = m_samples[channel];
        c.m_nSize = 3;
        c.m_nDecimals = decimals;
        if (scaled) {
            c.m_dOffset = 2048.0;
            c.m_dFactor = 0.5;
        }
        return c;
    }

    std::size_t m_nUnselected = 99;

private:
    std::string m_strPath = "/data/walk.emg";
    std::vector<CGroup> m_groups;
    std::vector<CParam> m_params;
    int16_t m_samples[2][3] = {{2048, 2050, 4095}, {-1, 0, 7}};
};

// Turns each log call into one line with [box] and [log] marks, so a test can compare the whole
// sequence.
class CRecordingLog final : public CLogPort {
public:
    void LogMessage(const std::string& message, bool showBox, bool writeLog) override
    {
        lines.push_back(message + (showBox ? " [box]" : "") + (writeLog ? " [log]" : ""));
    }
    void ShowMessage(const std::string& text) override { lines.push_back("box: " + text); }
    void ShowNotice(const std::string& text) override { lines.push_back("notice: " + text); }
    std::vector<std::string> lines;
};

// Scaled with two decimals, time column, delimited head row.
TextExportSettings ScaledTimeTable(uint16_t width, bool meanStdDev)
{
    TextExportSettings settings;
    settings.m_bAnalogScaled = 1;
    settings.m_nPrecision = 2;
    settings.m_nColumnWidth = width;
    settings.m_bSamplesByFrame = 0;
    // Rows keep the file's frame index, so frame 1 at 1000 Hz is written at 0.001.
    settings.m_bStartAtZero = 0;
    settings.m_bAnalogColNames = 1;
    settings.m_bDelimitColNames = 1;
    settings.m_bMeanStdDev = meanStdDev ? 1 : 0;
    return settings;
}

template <class Writer>
std::string Written(Writer& writer, uint64_t* steps = nullptr)
{
    CScriptedUi ui;
    CStringTextSink sink;
    {
        // The progress object lives only in this block, and its done count is read before it is
        // destroyed.
        CExportProgress progress(ui, writer.CountSteps(), 0xFFFF);
        writer.Write(sink, progress);
        if (steps)
            *steps = progress.Done();
    }
    return Lf(sink.Text());
}

TEST(ExportWriters, DstOfAFormatWithoutEventsOrPointsKeepsBlanksInBlockHeads)
{
    const CTwoChannelSource source;
    DstExportSettings settings;
    settings.m_bAnalogScaled = 0;
    settings.m_nPrecision = 3;
    // The third argument is written first, ahead of $OriginalFile.
    CDstFullWriter writer(source, settings, "#!first\n");
    uint64_t steps = 0;
    const std::string text = Written(writer, &steps);
    EXPECT_EQ(steps, writer.CountSteps());
    // The header lines appear because the source selects its header. "MY GROUP" keeps its blank
    // because the source does not replace blanks in block heads.
    EXPECT_EQ(text.substr(0, text.find("$MY GROUP\n")),
              "#!first\n$OriginalFile\n/data/walk.emg\n$HeaderInformation\n"
              "Number of Analog Channels  : 2\n"
              "End Time                  : 1.500 sec\n");
    EXPECT_NE(text.find("$LABELS\n"), std::string::npos);
    // Frames 1 and 2 (file frame indices) of each channel, raw words with no decimals.
    EXPECT_EQ(text.substr(text.find("!EMG_1_L-1")), "!EMG_1_L-1\n2050\n4095\n!EMG2-1\n0\n7\n");
}

TEST(ExportWriters, TextOfAFormatWithoutPointsEndsAfterItsChannelTable)
{
    CTwoChannelSource source;
    // Channel 0 is dropped from the table, leaving EMG2 alone.
    source.m_nUnselected = 0;
    CRecordingLog log;
    CTextWriter writer(source, ScaledTimeTable(8, false), ",", log);
    uint64_t steps = 0;
    const std::string text = Written(writer, &steps);
    EXPECT_EQ(steps, writer.CountSteps());
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "OriginalFile,/data/walk.emg\nSampling Frequency,1000.0000 Hz\n");
    // EMG2 frames 1 and 2 hold 0 and 7, which scale to -1024.00 and -1020.50.
    EXPECT_EQ(text.substr(text.find("Time  ")),
              "Time  ,    EMG2\n 0.001,-1024.00\n 0.002,-1020.50\n");
    // The LABELS length error is reported once, both in a box and in the log, tagged with the
    // source's report tag.
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "ERROR in /data/walk.emg [CBtsDoc::WriteTextParams()] Incorrect Parameter Length [box] [log]"});
}

TEST(ExportWriters, NamesAndValuesOfTheTextTableShareTheWidthForEveryColumnWidth)
{
    struct Case {
        uint16_t setting;
        std::size_t width;
    };
    // Widths up to 699 are used as set; larger settings, up to 65535, are held to 699.
    const Case cases[] = {{12, 12}, {699, 699}, {700, 699}, {1000, 699}, {65535, 699}};
    for (const Case& c : cases) {
        const CTwoChannelSource source;
        CRecordingLog log;
        CTextWriter writer(source, ScaledTimeTable(c.setting, true), ",", log);
        const std::string text = Written(writer);
        std::size_t at = text.find("Time  ");
        ASSERT_NE(at, std::string::npos) << c.setting;
        int lines = 0;
        // Walks from the head row to the end of the text, one line per pass.
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
            // Every cell after the first column, names and numbers alike.
            const std::string line = text.substr(at, end - at);
            std::size_t cell = line.find(',');
            for (int k = 0; k < 2; ++k) {
                const std::size_t next = line.find(',', cell + 1);
                const std::size_t size = (next == std::string::npos ? line.size() : next) - cell - 1;
                EXPECT_EQ(size, c.width) << c.setting << ": " << line.substr(0, 40);
                cell = next;
            }
        }
        EXPECT_EQ(lines, 5) << c.setting;  // head, two rows, Mean and StdDev
    }
}

}  // namespace

namespace {

// Long enough that every record and table is written in several pieces: two channels
// and two points over 20000 frames, each value told by its place (channel c, sample s:
// s - 10000 + c; point p, frame f, axis a: f * 3 + a + 100 p, residual word 0x0302).
class CLongSource final : public CExportSource {
public:
    // Over 20000 frames, the channel values s - 10000 + c span -10000 to 10000 and fit int16_t.
    static constexpr uint64_t kFrames = 20000;

    CLongSource()
    {
        for (int c = 0; c < 2; ++c)
            for (uint64_t s = 0; s < kFrames; ++s)
                m_channels[c].push_back(static_cast<int16_t>(static_cast<int64_t>(s) - 10000 + c));
        // Each frame holds four words: three axes and the residual word. The modulo keeps f * 3 +
        // a + 100 p, which reaches 60099, below the int16_t limit.
        for (int p = 0; p < 2; ++p)
            for (uint64_t f = 0; f < kFrames; ++f) {
                for (int a = 0; a < 3; ++a)
                    m_points[p].push_back(static_cast<int16_t>((f * 3 + a + 100 * p) % 30000));
                m_points[p].push_back(0x0302);
            }
    }

    const std::string& SourcePath() const override { return m_strPath; }
    bool HeaderSelected() const override { return false; }
    std::vector<HeaderItem> DstHeaderItems() const override { return {}; }
    std::vector<HeaderItem> TextHeaderItems() const override { return {}; }
    std::span<const CGroup> Groups() const override { return {}; }
    std::span<const CParam> Params() const override { return {}; }
    bool IsSelected(ExportPart, std::size_t) const override { return true; }
    bool ReplacesBlanksInBlockHeads() const override { return true; }
    std::string_view ParamReportTag() const override { return "CLongDoc"; }
    uint64_t ExportFrameBegin() const override { return m_nBegin; }
    uint64_t ExportFrameEnd() const override { return m_nEnd; }
    std::size_t ChannelCount() const override { return 2; }
    std::vector<std::string> ChannelLabels() const override { return {"A", "B"}; }
    uint64_t SamplesPerFrame() const override { return 1; }
    double ChannelRate() const override { return 100.0; }
    bool IntegerSamples() const override { return true; }
    SampleColumn ChannelColumn(std::size_t channel, bool scaled, int decimals) const override
    {
        SampleColumn c;
        c.m_pInts = m_channels[channel].data();
        c.m_nSize = kFrames;
        c.m_nDecimals = decimals;
        // Scaling multiplies by 0.25 with no offset; unscaled columns use factor 1.
        c.m_dFactor = scaled ? 0.25 : 1.0;
        return c;
    }
    bool HasPoints() const override { return true; }
    std::size_t PointCount() const override { return 2; }
    std::vector<std::string> PointLabels() const override { return {"P", "Q"}; }
    double FrameRate() const override { return 100.0; }
    SampleColumn PointColumn(std::size_t point, bool scaled, int decimals) const override
    {
        SampleColumn c;
        c.m_pInts = m_points[point].data();
        // With four words per frame, the column is 4 * kFrames long.
        c.m_nSize = 4 * kFrames;
        c.m_nDecimals = decimals;
        c.m_dFactor = scaled ? 0.5 : 1.0;
        return c;
    }
    // Takes the low byte of the frame's fourth word: 0x0302 & 0xFF is 2, the residual in every
    // expected line.
    float PointResidual(std::size_t point, uint64_t frame, std::string& mask) const override
    {
        mask = "0000011";
        return static_cast<float>(m_points[point][4 * frame + 3] & 0xFF);
    }

    // Tests narrow the exported frames through these, and the end is exclusive.
    uint64_t m_nBegin = 0;
    uint64_t m_nEnd = kFrames;

private:
    std::string m_strPath = "/data/long.c3d";
    std::vector<int16_t> m_channels[2];
    std::vector<int16_t> m_points[2];
};

// Lines of a text whose line ends are LF already.
std::vector<std::string> LfLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

TEST(ExportWriters, LongRecordsComeOutWholeAndInOrder)
{
    // The whole file, then a range that starts and ends inside it.
    const std::pair<uint64_t, uint64_t> ranges[] = {{0, CLongSource::kFrames}, {7, CLongSource::kFrames - 3}};
    for (const auto& [begin, end] : ranges) {
        CLongSource source;
        source.m_nBegin = begin;
        source.m_nEnd = end;
        DstExportSettings settings;
        // With residuals shown, each point line ends with the residual 2.
        settings.m_bShowResid = 1;
        CDstFullWriter writer(source, settings, "#!first\n");
        uint64_t steps = 0;
        const std::vector<std::string> lines = LfLines(Written(writer, &steps));
        EXPECT_EQ(steps, writer.CountSteps());
        // The source has no header selected and no groups or parameters, so the data heads follow
        // the path directly.
        std::vector<std::string> expected = {"#!first", "$OriginalFile", "/data/long.c3d"};
        for (int c = 0; c < 2; ++c) {
            expected.push_back(c == 0 ? "!A-1" : "!B-1");
            for (uint64_t s = begin; s < end; ++s)
                expected.push_back(std::to_string(static_cast<int64_t>(s) - 10000 + c));
        }
        for (int p = 0; p < 2; ++p) {
            // Points are data kind 4 and channels kind 1. Each point line holds three raw values
            // and the residual, each followed by a blank.
            expected.push_back(p == 0 ? "!P-4" : "!Q-4");
            for (uint64_t f = begin; f < end; ++f) {
                std::string line;
                for (uint64_t a = 0; a < 3; ++a)
                    line += std::to_string((f * 3 + a + 100 * p) % 30000) + " ";
                expected.push_back(line + "2 ");
            }
        }
        EXPECT_EQ(lines, expected) << "frames " << begin << " to " << end;
    }
}

TEST(ExportWriters, LongTextTablesKeepTheirRowsAndStatisticsInOrder)
{
    const CLongSource source;
    TextExportSettings settings;
    // With column width 0 the values are not padded. Row numbers still sit right-aligned in four
    // characters, counted from 1.
    settings.m_nColumnWidth = 0;
    settings.m_bSamplesByFrame = 1;
    settings.m_bStartAtZero = 1;
    settings.m_bAnalogColNames = 0;
    settings.m_bVideoColNames = 0;
    settings.m_bMeanStdDev = 1;
    settings.m_bShowResid = 1;
    // Only point values are scaled, by 0.5 with one decimal; channels come out as raw integers.
    settings.m_bVideoScaled = 1;
    settings.m_nPrecision = 1;
    CRecordingLog log;
    CTextWriter writer(source, settings, ",", log);
    uint64_t steps = 0;
    const std::vector<std::string> lines = LfLines(Written(writer, &steps));
    EXPECT_EQ(steps, writer.CountSteps());
    const uint64_t n = CLongSource::kFrames;
    const auto channelRow = std::find(lines.begin(), lines.end(), "   1,-10000,-9999");
    ASSERT_NE(channelRow, lines.end());
    for (uint64_t s = 0; s < n; ++s) {
        // Row 1 to 9 takes three blanks, 10 to 99 two, and 100 to 999 one.
        const std::string want = (s < 9 ? "   " : s < 99 ? "  " : s < 999 ? " " : "") + std::to_string(s + 1) + "," +
                                 std::to_string(static_cast<int64_t>(s) - 10000) + "," +
                                 std::to_string(static_cast<int64_t>(s) - 9999);
        ASSERT_EQ(channelRow[static_cast<std::ptrdiff_t>(s)], want) << "row " << s;
    }
    // Means of exactly -0.5 and 0.5, with no decimals; the deviation of 0 .. n - 1.
    EXPECT_EQ(channelRow[n], "Mean,-0,0");
    // The deviation of 0 .. 19999 is sqrt(20000 * 20001 / 12), about 5773.6, written as 5774.
    EXPECT_EQ(channelRow[n + 1], "StdDev,5774,5774");
    // At frame 1, the P axes 0, 1 and 2 halve to 0.0, 0.5 and 1.0, and the Q axes 100 to 102 halve
    // to 50.0 to 51.0. The residual stays 2.0, unscaled.
    const auto pointRow = std::find(channelRow + static_cast<std::ptrdiff_t>(n), lines.end(), "   1,0.0,0.5,1.0,2.0,50.0,50.5,51.0,2.0");
    ASSERT_NE(pointRow, lines.end());
    // Checks every 997th frame rather than all 20000.
    for (uint64_t f = 0; f < n; f += 997) {
        std::string want = std::to_string(f + 1);
        want.insert(0, 4 - std::min<std::size_t>(4, want.size()), ' ');
        for (int p = 0; p < 2; ++p) {
            for (uint64_t a = 0; a < 3; ++a) {
                const uint64_t raw = (f * 3 + a + 100 * p) % 30000;
                want += "," + std::to_string(raw / 2) + (raw % 2 ? ".5" : ".0");
            }
            want += ",2.0";
        }
        ASSERT_EQ(pointRow[static_cast<std::ptrdiff_t>(f)], want) << "frame " << f;
    }
    EXPECT_EQ(pointRow[n].substr(0, 5), "Mean,");
    // After the point rows come only Mean and StdDev, and then the text ends.
    EXPECT_EQ(pointRow + static_cast<std::ptrdiff_t>(n) + 2, lines.end());
}
