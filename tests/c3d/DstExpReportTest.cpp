#include "c3d/C3dDocHarness.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint16_t kChannels = 6;
constexpr uint16_t kSamples = 10;
constexpr uint32_t kFrames = 5;

// Raw counts of sample s (from 0) of channel c; one count is a microvolt.
double EmgSample(uint32_t s, uint16_t c)
{
    switch (c) {
    case 0: return s == 22 ? 1000 : 10.0 * s;   // exactly 1000 uV: not over
    case 1: return s == 30 ? -5000 : -1.0 * s;  // far below -1000: not over either
    case 2: return s == 35 ? 1500 : 3.0 * s;    // over, once
    case 3: return 7.0 * s - 2048;              // less the offset of -2048
    case 4: return 30000;                       // over, but past the fourth channel
    default: return 0;
    }
}

// Six channels of 10 samples a frame at 50 Hz, frames 1 to 5.
CC3dFixture EmgTrial(bool real)
{
    CC3dFixture f(ProcessorFormat::Intel, real);
    f.SetShape(0, kChannels, kSamples, kFrames);
    for (uint32_t s = 0; s < kFrames * kSamples; ++s)
        for (uint16_t c = 0; c < kChannels; ++c)
            f.SetAnalog(s / kSamples, static_cast<uint16_t>(s % kSamples), c, EmgSample(s, c));
    f.AddGroup(-2, "ANALOG");
    f.AddReals(2, "SCALE", {kChannels}, std::vector<float>(kChannels, 0.000001f));
    std::vector<int16_t> offset(kChannels, 0);
    offset[3] = -2048;
    f.AddWords(2, "OFFSET", {kChannels}, offset);
    return f;
}

struct ExpRun {
    CC3dDocHarness h;
    std::unique_ptr<CC3dDoc> doc;

    explicit ExpRun(bool real = false)
    {
        h.m_app.SetClock([] { return CalendarDate{2024, 3, 5}; });
        h.m_app.m_dstExport.m_nLexicon = 2;
        doc = h.Open(EmgTrial(real));
        if (doc)
            doc->SetFrames(3, 4);
    }
};

// Frames 3 and 4 are the sample indices 20 to 39; of the six selected channels the first
// four are reported, and only the third went over 1000 uV.
TEST(DstExpReportTest, TrialMatchesGoldenReportAndWarnsAfterIt)
{
    ExpRun run;
    ASSERT_TRUE(run.doc);
    const std::string text = run.h.ExportDst(*run.doc);
    ExpectGolden(text, run.doc->SourcePath(), "emg_report.dst");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 16u + 20u);
    EXPECT_EQ(lines[15], "!EMG-4");
    EXPECT_EQ(lines[16], "200\t-20\t60\t140");
    ASSERT_EQ(run.h.m_ui.Calls().size(), 1u);
    EXPECT_EQ(run.h.m_ui.Calls()[0], "message: Channel(s) 3  had values greater than 1000 uV");
    EXPECT_EQ(run.h.m_ui.progressSteps, 21u);
    EXPECT_EQ(run.h.m_ui.progressDone, 21u);
    EXPECT_NE(run.h.Log().find("Exported " + run.doc->SourcePath()), std::string::npos);

    std::string german;
    {
        CDecimalCommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale must be installed";
        german = run.h.ExportDst(*run.doc);
    }
    EXPECT_EQ(german, text);
}

// A real-data file takes its stored samples through the same scale and offset.
TEST(DstExpReportTest, RealDataFileGivesTheSameReport)
{
    ExpRun ints;
    ExpRun reals(true);
    ASSERT_TRUE(ints.doc && reals.doc);
    const auto body = [](const std::string& text) { return text.substr(text.find("!EMG-4")); };
    EXPECT_EQ(body(reals.h.ExportDst(*reals.doc)), body(ints.h.ExportDst(*ints.doc)));
}

// The warning belongs to a completed report: an output that cannot be written gets the
// error alone.
TEST(DstExpReportTest, FailedReportShowsNoOverRangeWarning)
{
    ExpRun run;
    ASSERT_TRUE(run.doc);
    const std::string out = run.h.m_dir.File("missing/report.dst");
    EXPECT_FALSE(run.doc->ExportDst(out).Done());
    for (const std::string& call : run.h.m_ui.Calls())
        EXPECT_EQ(call.find("had values greater"), std::string::npos) << call;
}

TEST(DstExpReportTest, EmgSampleFileReportsItsFirstFourChannels)
{
    CC3dDocHarness h;
    h.m_app.m_dstExport.m_nLexicon = 2;
    CC3dDoc doc(h.m_app);
    ASSERT_TRUE(doc.OnOpenDocument(SamplePath("c3d/1123x01EMG.c3d")));
    const std::string out = h.m_dir.File("emg.dst");
    ASSERT_GT(doc.ExportDst(out).Bytes(), 0u);
    const std::vector<std::string> lines = Lines(ReadFileBytes(out));
    ASSERT_GT(lines.size(), 16u);
    EXPECT_EQ(lines[6], "Channels tested:  1 2 3 4");
    EXPECT_EQ(lines[15], "!EMG-4");
    EXPECT_EQ(lines.size() - 16, 4564u);
    EXPECT_TRUE(std::all_of(lines.begin() + 16, lines.end(),
                            [](const std::string& l) { return std::count(l.begin(), l.end(), '\t') == 3; }));
    ASSERT_EQ(h.m_ui.Calls().size(), 1u);
    EXPECT_EQ(h.m_ui.Calls()[0], "message: Channel(s) 1 2 3 4  had values greater than 1000 uV");
}

}  // namespace
