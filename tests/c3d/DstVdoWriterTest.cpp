#include "base/NumberFormat.h"
#include "c3d/C3dDocHarness.h"
#include "c3d/C3dExportSource.h"
#include "c3d/DstVdoWriter.h"
#include "c3d/VdoLabels.h"
#include "export/SampleBuffer.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

namespace {

// Channels of the trial: two EMG channels, then a TYPE 2 platform (3 .. 8) and a TYPE 3
// platform (9 .. 16); a TYPE 4 platform names the TYPE 2 one's channels again.
constexpr uint16_t kChannels = 16;
constexpr uint16_t kSamples = 2;
constexpr uint32_t kFrames = 4;

double TrialSample(uint32_t s, uint16_t c)
{
    static const double kPlates[14] = {100, 50, -800, 16000, -24000, 2000, 60, 40, 30, 20, -300, -200, -100, -200};
    if (c < 2)
        return 2048 + 100.0 * s * (c + 1);
    return kPlates[c - 2] + (c == 2 ? s : 0.0);  // Fx of the first platform rises by 1 a sample
}

// Three points (one labelled for two translations, one for none), POINT:UNITS "MM ",
// three platforms of TYPE 2, 3 and 4 with CORNERS short for the last.
CC3dFixture VdoTrial()
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(3, kChannels, kSamples, kFrames);
    for (uint32_t frame = 0; frame < kFrames; ++frame) {
        for (uint16_t p = 0; p < 3; ++p)
            f.SetPoint(frame, p, 1000.0 * (p + 1) + frame, -20.0 * frame, 5.0 * p, 0x0100);
        for (uint16_t s = 0; s < kSamples; ++s)
            for (uint16_t c = 0; c < kChannels; ++c)
                f.SetAnalog(frame, s, c, TrialSample(frame * kSamples + s, c));
    }
    f.AddGroup(-1, "POINT");
    f.AddChars(1, "LABELS", {5, 3}, {"LASI", "RASI ", "XTRA"});
    f.AddChars(1, "UNITS", {3}, {"MM "});
    f.AddReals(1, "SCALE", {}, {f.m_fScale});
    f.AddGroup(-2, "ANALOG");
    f.AddChars(2, "LABELS", {6, 2}, {"EMG 1 ", "EMG 2"});
    std::vector<float> scale(kChannels, 1.0f);
    scale[0] = scale[1] = 0.001f;
    f.AddReals(2, "SCALE", {kChannels}, scale);
    std::vector<int16_t> offset(kChannels, 0);
    offset[0] = offset[1] = 2048;
    f.AddWords(2, "OFFSET", {kChannels}, offset);
    f.AddGroup(-3, "FORCE_PLATFORM");
    f.AddWords(3, "USED", {}, {3});
    f.AddWords(3, "TYPE", {3}, {2, 3, 4});
    std::vector<int16_t> channels;
    for (int16_t c = 3; c <= 16; ++c)
        channels.push_back(c);
    for (int16_t c = 3; c <= 8; ++c)
        channels.push_back(c);
    f.AddWords(3, "CHANNEL", {static_cast<uint8_t>(channels.size())}, channels);
    const std::vector<float> plate = {500, 0, 0, 0, 0, 0, 0, 400, 0, 500, 400, 0};
    std::vector<float> corners = plate;
    corners.insert(corners.end(), plate.begin(), plate.end());
    corners.insert(corners.end(), {1000, 0, 0, 600, 0, 0, 600, 400});  // corner 3 lacks z, corner 4 all
    f.AddReals(3, "CORNERS", {static_cast<uint8_t>(corners.size())}, corners);
    f.AddReals(3, "ORIGIN", {3, 3}, {0, 0, -40, 200, 300, -40, 0, 0, 0});
    return f;
}

VdoLabels TrialLabels()
{
    return {{"emg 1", " rasi", "RASI", "LASI"}, {"L-TA", "R.ASIS", "second", "L ASIS"}};
}

// The example entries of the VDO information sheet: two heads of each kind, one entry
// that writes nothing.
const std::vector<std::string> kExtra = {"$Subject,Smith", "!Weight,72.5,kg", "Comment,none", "$Flag"};

void SetVdo(CTavix2App& app, const VdoLabels& labels)
{
    app.m_dstExport.m_nLexicon = 1;
    app.m_arrVdoLabels = labels.m_arrFileLabels;
    app.m_arrVdoNewLabels = labels.m_arrNewLabels;
    app.m_arrVdoExtra = kExtra;
}

struct VdoRun {
    CC3dDocHarness h;
    std::unique_ptr<CC3dDoc> doc;

    explicit VdoRun(const VdoLabels& labels = TrialLabels())
    {
        doc = h.Open(VdoTrial());
        SetVdo(h.m_app, labels);
        if (doc) {
            doc->m_strPlateSel = "120111111111111111";
            doc->SetFrames(2, 4);
        }
    }
};

TEST(DstVdoWriterTest, TrialMatchesGoldenFileAndStepsOnlyForWhatItWrites)
{
    VdoRun run;
    ASSERT_TRUE(run.doc);
    const std::string text = run.h.ExportDst(*run.doc);
    ExpectGolden(text, run.doc->SourcePath(), "vdo_trial.dst");
    EXPECT_TRUE(run.h.m_ui.Calls().empty());
    // 1 + 16 channels + 3 points + 18 outputs announced; one channel and two points written.
    EXPECT_EQ(run.h.m_ui.progressSteps, 38u);
    EXPECT_EQ(run.h.m_ui.progressDone, 1u + 1u + 18u + 2u);
    std::string german;
    {
        CDecimalCommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale must be installed";
        german = run.h.ExportDst(*run.doc);
    }
    EXPECT_EQ(german, text);
}

TEST(DstVdoWriterTest, EmptyLabelListWarnsOnceAndWritesNoChannelOrPoint)
{
    VdoRun run(VdoLabels{});
    ASSERT_TRUE(run.doc);
    const std::string text = run.h.ExportDst(*run.doc);
    ASSERT_EQ(run.h.m_ui.Calls().size(), 1u);
    EXPECT_EQ(run.h.m_ui.Calls()[0],
              "message: There are no marker name translations present in the system and so no marker data can be "
              "written to the DST file");
    for (const char* head : {"!L_TA-1", "!L_ASIS-3", "!R.ASIS-3", "!EMG_2-1"})
        EXPECT_EQ(text.find(head), std::string::npos) << head;
    EXPECT_NE(text.find("!ForcePlate1FX\r\n"), std::string::npos);
    EXPECT_NE(text.find("!Weight\r\n72.5\r\n"), std::string::npos);
    EXPECT_NE(run.h.Log().find("Exported "), std::string::npos);
}

// A force-plate buffer that cannot be had fails the export like a write error: the
// frame reports it, removes the partial file and is not done, without its log line.
TEST(DstVdoWriterTest, ForcePlateBufferThatCannotBeAllocatedFailsTheExport)
{
    VdoRun run;
    ASSERT_TRUE(run.doc);
    VdoSettings settings;
    settings.m_labels = TrialLabels();
    const CC3dExportSource source(*run.doc);
    CDstVdoWriter writer(source, run.doc->m_reader, run.doc->m_strPlateSel, settings, run.h.m_ui);
    writer.SetBufferAllocator([](CSampleBuffer&, std::size_t) { throw std::bad_alloc(); });
    const std::string out = run.h.m_dir.File("nomemory.dst");
    ExportRun exportRun;
    exportRun.strSourcePath = run.doc->SourcePath();
    exportRun.strOutputPath = out;
    CExporterFrame frame(run.h.m_app);
    EXPECT_FALSE(frame.Run(exportRun, writer).Done());
    EXPECT_FALSE(std::filesystem::exists(out));
    const std::string error = "ERROR in " + out + " : Not Enough Memory";
    ASSERT_EQ(run.h.m_ui.Calls().size(), 1u);
    EXPECT_EQ(run.h.m_ui.Calls()[0], "message: " + error);
    EXPECT_NE(run.h.Log().find(error), std::string::npos);
    EXPECT_EQ(run.h.Log().find("Exported "), std::string::npos);
}

// Only "1" selects a plate output: "0", "2" and a mask too short for the plate do not.
TEST(DstVdoWriterTest, OnlyAOneInThePlateMaskWritesAnOutput)
{
    VdoRun run;
    ASSERT_TRUE(run.doc);
    run.doc->m_strPlateSel = "1201111111";  // plate 2 lacks DY and TZ, plate 3 everything
    const std::string text = run.h.ExportDst(*run.doc);
    for (const char* head : {"1FX", "1DX", "1DY", "1TZ", "2FX", "2FY", "2FZ", "2DX"})
        EXPECT_NE(text.find(std::string("!ForcePlate") + head + "\r\n"), std::string::npos) << head;
    for (const char* head : {"1FY", "1FZ", "2DY", "2TZ", "3FX", "3TZ"})
        EXPECT_EQ(text.find(std::string("!ForcePlate") + head + "\r\n"), std::string::npos) << head;
    EXPECT_EQ(run.h.m_ui.progressDone, 1u + 1u + 18u + 2u);
}

// Without TYPE no output is written and the plates still take their steps; without
// CORNERS no corner block.
TEST(DstVdoWriterTest, MissingTypeOrCornersLeavesTheirBlocksOut)
{
    for (const char* missing : {"TYPE", "CORNERS"}) {
        CC3dDocHarness h;
        auto doc = h.Open(VdoTrial());
        ASSERT_TRUE(doc);
        const int index = doc->m_reader.FindParameter("FORCE_PLATFORM", missing);
        ASSERT_GE(index, 0);
        doc->m_reader.m_params[static_cast<std::size_t>(index)].m_strName = "GONE";
        SetVdo(h.m_app, TrialLabels());
        const std::string text = h.ExportDst(*doc);
        const bool noType = std::string(missing) == "TYPE";
        EXPECT_EQ(text.find("!ForcePlate1FX\r\n") == std::string::npos, noType) << missing;
        EXPECT_EQ(text.find("!ForcePlate1Corner1-3\r\n") == std::string::npos, !noType) << missing;
        EXPECT_EQ(h.m_ui.progressDone, 1u + 1u + 18u + 2u) << missing;
    }
}

// Real-data files write the stored coordinates in metres; the file's scale factor is
// for integer data only.
TEST(DstVdoWriterTest, RealDataPointsAreStoredCoordinatesInMetres)
{
    CC3dDocHarness h;
    CC3dFixture f(ProcessorFormat::Intel, true);
    f.SetShape(1, 0, 1, 2);
    f.SetPoint(0, 0, 1500.0, -250.5, 0.0, 0.0);
    f.SetPoint(1, 0, 2.0, 4.0, 8.0, 0.0);
    f.AddGroup(-1, "POINT");
    f.AddChars(1, "LABELS", {4, 1}, {"LASI"});
    f.AddChars(1, "UNITS", {2}, {"cm"});
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    SetVdo(h.m_app, TrialLabels());
    const std::string text = h.ExportDst(*doc);
    EXPECT_NE(text.find("!L_ASIS-3\r\n15.000 -2.505 0.000 \r\n0.020 0.040 0.080 \r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Corner"), std::string::npos);
}

// The first platform of a real trial at sample 1234 (its outputs before the writer are
// checked with the platform computations): FY and FZ change sign, DX, DY and TZ go from
// millimetres to metres, FX stays.
TEST(DstVdoWriterTest, RealTrialWritesPlateOutputsWithTheWritersSignsAndUnits)
{
    CC3dDocHarness h;
    SetVdo(h.m_app, TrialLabels());
    h.m_app.m_dstExport.m_nPrecision = 6;
    CC3dDoc doc(h.m_app);
    ASSERT_TRUE(doc.OnOpenDocument(SamplePath("c3d/Eb015pr.c3d")));
    const std::vector<std::string> lines = Lines(h.ExportDst(doc));
    const auto value = [&](const std::string& head, std::size_t sample) {
        const auto at = std::find(lines.begin(), lines.end(), head);
        return at == lines.end() || lines.end() - at <= static_cast<std::ptrdiff_t>(sample + 1)
                   ? -1e30
                   : numfmt::ParseDouble(at[static_cast<std::ptrdiff_t>(sample + 1)]);
    };
    EXPECT_NEAR(value("!ForcePlate1FX", 1234), -9.933, 0.01);
    EXPECT_NEAR(value("!ForcePlate1FY", 1234), 22.542, 0.01);
    EXPECT_NEAR(value("!ForcePlate1FZ", 1234), 817.210, 0.01);
    EXPECT_NEAR(value("!ForcePlate1DX", 1234), 0.174603, 0.00001);
    EXPECT_NEAR(value("!ForcePlate1DY", 1234), 1.433954, 0.00001);
    EXPECT_NEAR(value("!ForcePlate1TZ", 1234), 3.5124, 0.001);
    EXPECT_NEAR(value("!ForcePlate2FZ", 824), 805.499, 0.01);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "!ForcePlate1Corner1-3"), 1);
}

struct TranslateCase {
    const char* name;
    const char* label;
    const char* expected;  // null: no translation
};

const TranslateCase kTranslateCases[] = {
    {"TrimmedBothSidesIgnoringCase", "EMG 1 ", "L-TA"},
    {"FirstOfTwoEntriesWins", "RASI", "R.ASIS"},
    {"NewNameKeptAsStored", "lasi", "L ASIS"},
    {"NoEntry", "XTRA", nullptr},
    {"InnerBlanksCount", "EMG1", nullptr},
};

class VdoTranslateTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(VdoTranslateTest, FindsTheFirstEntryOfTheTrimmedLabel)
{
    const TranslateCase& c = GetParam();
    const VdoLabels labels = TrialLabels();
    const std::string* name = labels.Translate(c.label);
    if (!c.expected)
        EXPECT_EQ(name, nullptr);
    else
        EXPECT_EQ(name ? *name : "(none)", c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VdoTranslateTest, ::testing::ValuesIn(kTranslateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new name without its file label (or the other way round) is no entry.
TEST(VdoLabelsTest, UnpairedEntriesAreNoTranslations)
{
    const VdoLabels labels{{"LASI", "RASI"}, {"L ASIS"}};
    EXPECT_EQ(labels.Size(), 1u);
    EXPECT_EQ(labels.Translate("RASI"), nullptr);
    EXPECT_TRUE((VdoLabels{{}, {"X"}}).Empty());
}

}  // namespace
