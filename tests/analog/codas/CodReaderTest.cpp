/*
 * Tests CCod::ReadCodasFile through CCodReadHarness against CodasFixture files. It covers header
 * decoding in the standard and extended layouts, sample words, block-wise data, the ANALOG group
 * and its parameters, and per-channel scale and offset from the file's lines. It also covers the
 * sampling rate, time stamp checks and every refusal. Each test builds a fixture, reads it from a
 * temporary file, and compares decoded fields, samples from CodasFrameSample, and the shortened
 * box and log texts.
 */
#include "CodReadHarness.h"

#include <gtest/gtest.h>

#include "base/FileErrorText.h"

#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

// Three channels, 10 frames, no interval: the header's own rate formula.
CodasFixture Small()
{
    CodasFixture f;
    f.Channels(3, 1000).Frames(10);
    return f;
}

// Compares every channel's buffer with CodasFrameSample for each frame; firstChannelRead shifts
// which fixture channel a buffer is checked against.
void ExpectSamples(const CCod& cod, uint32_t frames, int firstChannelRead = 0)
{
    ASSERT_EQ(cod.m_nFrames, frames);
    for (int j = 0; j < cod.m_nChannels; ++j) {
        const CSampleBuffer& b = cod.m_data[j].m_pSamples;
        ASSERT_EQ(b.Size(), frames);
        for (uint32_t f = 0; f < frames; ++f)
            ASSERT_EQ(b.Ints()[f], CodasFrameSample(f, j + firstChannelRead)) << "frame " << f << " channel " << j;
    }
}

TEST(CodReader, StandardHeaderSplitsWordZero)
{
    CodasFixture f;
    f.m_nWord0 = 0x0043;  // 3 channels, numerator part 2
    f.m_nWord1 = 998;
    f.Frames(5);
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.Cod().m_nChannels, 3);
    // 998 plus the numerator part 2 gives 1000, and the rate is that numerator over the three
    // channels.
    EXPECT_EQ(h.Cod().m_fRate, static_cast<float>(1000.0 / 3));
    ExpectSamples(h.Cod(), 5);
    // A well-formed file logs nothing.
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(CodReader, ExtendedHeaderReadsDataAfterItsMarker)
{
    CodasFixture f;
    f.m_bExtended = true;
    f.m_nWord0 = 16 | (32 << 8);
    f.m_nWord1 = 1968;
    f.Frames(3);
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    // The samples read after the extended header's marker match the fixture just as standard data
    // do.
    EXPECT_EQ(h.Cod().m_bExtendedHeader, 1);
    EXPECT_EQ(h.Cod().m_nChannels, 16);
    EXPECT_EQ(h.Cod().m_fRate, 125.0f);
    ExpectSamples(h.Cod(), 3);
}

TEST(CodReader, BothMarkersReadAsStandard)
{
    CodasFixture f = Small();
    f.Frames(1500);  // the extended marker lands inside the data
    f.m_bBothMarkers = true;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    // A file holding both markers is read with the standard layout, so its first sample comes from
    // the standard data start.
    EXPECT_EQ(h.Cod().m_bExtendedHeader, 0);
    EXPECT_EQ(h.Cod().m_data[0].m_pSamples.Ints()[0], CodasFrameSample(0, 0));
}

TEST(CodReader, FramesComeFromTheByteCount)
{
    CodasFixture f;
    f.Channels(2, 100).Frames(300);
    // 1001 bytes at 4 bytes per frame hold 250 whole frames, so only 250 of the 300 written are
    // read. Nothing is logged, since the file holds more than it announces.
    f.m_nByteCount = 1001;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    ExpectSamples(h.Cod(), 250);
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(CodReader, WordsKeepTheirUpperFourteenBits)
{
    const std::vector<std::pair<uint16_t, int16_t>> cases = {
        {0xFFFF, -1}, {0x8000, -8192}, {0x0003, 0}, {0x0004, 1}, {0x7FFF, 8191}, {0x000B, 2}};
    CodasFixture f;
    f.Channels(1, 100);
    for (const auto& c : cases)
        f.m_words.push_back(c.first);
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(h.Cod().m_data[0].m_pSamples.Ints()[i], cases[i].second) << std::hex << cases[i].first;
}

TEST(CodReader, ReadsAcrossBlocks)
{
    CodasFixture f;
    f.Channels(3, 300).Frames(2500);  // blocks of 1024, 1024 and 452 frames
    // A trailer shorter than a frame after the last block is ignored.
    f.m_trailer = {0xAB, 0xCD, 0xEF};
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    ExpectSamples(h.Cod(), 2500);
}

TEST(CodReader, ParametersOfTheAnalogGroup)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(Small()));
    const CCod& cod = h.Cod();
    ASSERT_EQ(cod.m_groups.size(), 1u);
    EXPECT_EQ(cod.m_groups[0].m_strName, "ANALOG");
    EXPECT_EQ(cod.m_groups[0].m_strDescription, "Analog Parameters");
    EXPECT_EQ(cod.m_groups[0].m_nNumber, -1);
    // The group is numbered -1 and locked, while each parameter below points to group 1.
    EXPECT_EQ(cod.m_groups[0].m_bLocked, 1);

    struct Expected {
        const char* name;
        const char* description;
        int type;
        std::vector<uint8_t> dims;
    };
    // Type 4 holds reals, 2 holds words and -1 holds characters. A character parameter's first
    // dimension is its string length (1 for V, 5 for CH001, 11 for Channel 001) and its second is
    // the channel count.
    const std::vector<Expected> table = {
        {"Gen_Scale", "General Scale Factor", 4, {}},   {"Used", "Number of analog channels used", 2, {}},
        {"Scale", "Analog scale factors", 4, {3}},      {"Gain", "Gain factors", 2, {3}},
        {"Offset", "Analog Offsets", 4, {3}},           {"Units", "Analog units", -1, {1, 3}},
        {"Labels", "Analog labels", -1, {5, 3}},        {"Descriptions", "Analog descriptions", -1, {11, 3}},
        {"Rate", "Analog Base Sampling Rate", 4, {}}};
    ASSERT_EQ(cod.m_params.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const CParam& p = cod.m_params[i];
        EXPECT_EQ(p.m_strName, table[i].name);
        EXPECT_EQ(p.m_strDescription, table[i].description);
        EXPECT_EQ(p.m_nType, table[i].type) << p.m_strName;
        EXPECT_EQ(p.m_pDims, table[i].dims) << p.m_strName;
        EXPECT_EQ(p.m_nDims, table[i].dims.size()) << p.m_strName;
        EXPECT_EQ(p.m_nGroup, 1);
        EXPECT_EQ(p.m_bLocked, 1);
        // Group names match without regard to case, so analog finds each parameter at its own
        // index.
        EXPECT_EQ(cod.FindParameter("analog", p.m_strName), static_cast<int>(i));
    }
    // Used holds the channel count and each gain is 1; labels and descriptions carry the channel
    // number in three digits, and every unit is V.
    EXPECT_EQ(cod.m_params[1].WordAt(0), 3);
    EXPECT_EQ(cod.m_params[3].WordAt(2), 1);
    EXPECT_EQ(cod.m_params[5].m_arrStrings, (Lines{"V", "V", "V"}));
    EXPECT_EQ(cod.m_params[6].m_arrStrings, (Lines{"CH001", "CH002", "CH003"}));
    EXPECT_EQ(cod.m_params[7].m_arrStrings, (Lines{"Channel 001", "Channel 002", "Channel 003"}));
    EXPECT_EQ(cod.m_params[8].RealAt(0), cod.m_fRate);
    // An unknown group or an unknown name yields -1.
    EXPECT_EQ(cod.FindParameter("POINT", "Scale"), -1);
    EXPECT_EQ(cod.FindParameter("ANALOG", "Missing"), -1);
}

TEST(CodReader, AccessorsFallBackToTheirDefaults)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(Small()));
    CCod& cod = h.Cod();
    // Indexes outside 0 to channels - 1 give scale 1 and offset 0.
    EXPECT_EQ(cod.GetAnalogScale(3), 1.0f);   // beyond the channels
    EXPECT_EQ(cod.GetAnalogOffset(-1), 0.0f);
    cod.m_params[4].m_nType = -1;              // a character parameter holds no numbers
    EXPECT_EQ(cod.GetAnalogOffset(0), 0.0f);
    cod.m_params[0].m_nType = 2;               // an INT element reads as a signed word
    cod.m_params[0].m_pValues[0] = 0xFFFE;
    // 0xFFFE read as a signed word is -2.
    EXPECT_EQ(cod.GetGeneralScale(), -2.0f);
    // Empty clears parameters and data, after which every accessor falls back to its default.
    cod.Empty();
    EXPECT_EQ(cod.GetGeneralScale(), 1.0f);
    EXPECT_EQ(cod.GetAnalogScale(0), 1.0f);
    EXPECT_EQ(cod.GetAnalogOffset(0), 0.0f);
    EXPECT_TRUE(cod.m_data.empty());
    EXPECT_EQ(cod.m_bDataAllocated, 0);
}

// The file's line value = sample x m + b becomes scale m and offset -b / m, so the
// writers' (sample - offset) x scale gives it back.
TEST(CodReader, ChannelLinesBecomeScaleAndOffset)
{
    CodasFixture f = Small();
    // Offsets are -100 / 2.5 = -40 and -50 / 0.01 = -5000; the third line has no intercept.
    f.m_lines = {{2.5, 100.0}, {0.01, 50.0}, {-0.5, 0.0}};
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    const CCod& cod = h.Cod();
    EXPECT_EQ(cod.GetAnalogScale(0), 2.5f);
    EXPECT_EQ(cod.GetAnalogOffset(0), -40.0f);
    EXPECT_EQ(cod.GetAnalogScale(1), 0.01f);
    EXPECT_EQ(cod.GetAnalogOffset(1), -5000.0f);
    // Sample -8190 scales back to (-8190 + 5000) x 0.01 = -31.9.
    EXPECT_NEAR((-8190 - cod.GetAnalogOffset(1)) * double(cod.GetAnalogScale(1)), -31.9, 1e-5);
    EXPECT_EQ(cod.GetAnalogOffset(2), 0.0f);
    // The offset is +0 even under a negative slope.
    EXPECT_FALSE(std::signbit(cod.GetAnalogOffset(2)));
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(CodReader, UnusableLinesKeepTheDefaultsWithAWarning)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: a zero slope, a NaN slope, an infinite intercept, a slope beyond float, a slope
    // that becomes zero in float, and an offset of -1e50, which lies beyond float.
    const std::vector<CodasLine> bad = {{0.0, 5.0}, {nan, 0.0}, {1.0, inf}, {1e300, 0.0}, {1e-300, 0.0}, {1e-30, 1e20}};
    CodasFixture f;
    f.Channels(static_cast<int>(bad.size()) + 1, 700).Frames(4);
    f.m_lines = bad;
    // A usable seventh line after them, 3 and -6, still gives offset 6 / 3 = 2.
    f.m_lines.push_back({3.0, -6.0});
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    Lines expected;
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(h.Cod().GetAnalogScale(static_cast<int>(i)), 1.0f) << i;
        EXPECT_EQ(h.Cod().GetAnalogOffset(static_cast<int>(i)), 0.0f) << i;
        // Warnings number channels from 1 and go only to the log, never to a box.
        expected.push_back("Warning: Channel " + std::to_string(i + 1) + " keeps scale 1 and offset 0");
    }
    EXPECT_EQ(h.Cod().GetAnalogScale(6), 3.0f);
    EXPECT_EQ(h.Cod().GetAnalogOffset(6), 2.0f);
    EXPECT_EQ(h.LogLines(), expected);
    EXPECT_TRUE(h.Boxes().empty());
}

TEST(CodReader, RecordsReachingTheMarkerAreNotRead)
{
    CodasFixture f;
    f.Channels(31, 3100).Frames(20);
    // Thirty-one standard-header channels, each with slope 2 and intercept 4, so each offset is
    // -2.
    f.m_lines.assign(31, {2.0, 4.0});
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.Cod().GetAnalogScale(28), 2.0f);
    EXPECT_EQ(h.Cod().GetAnalogOffset(28), -2.0f);
    // The lines of channels 30 and 31, indices 29 and 30, would reach the marker, so those
    // channels keep the defaults with a warning each; their samples are still read.
    for (int ch : {29, 30}) {
        EXPECT_EQ(h.Cod().GetAnalogScale(ch), 1.0f);
        EXPECT_EQ(h.Cod().GetAnalogOffset(ch), 0.0f);
    }
    EXPECT_EQ(h.LogLines(), (Lines{"Warning: Channel 30 keeps scale 1 and offset 0",
                                   "Warning: Channel 31 keeps scale 1 and offset 0"}));
    ExpectSamples(h.Cod(), 20);
}

TEST(CodReader, ExtendedFilesOfMoreThanThirtyOneChannels)
{
    CodasFixture f;
    f.m_bExtended = true;
    // Forty channels share a numerator of 4000, so the rate is 100, and 1100 frames cross a
    // 1024-frame block.
    f.Channels(40, 4000).Frames(1100);
    for (int i = 0; i < 40; ++i)
        f.m_lines.push_back({0.5 + i, double(i)});
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.Cod().m_nChannels, 40);
    EXPECT_EQ(h.Cod().m_fRate, 100.0f);
    EXPECT_EQ(h.Cod().GetAnalogScale(39), 39.5f);
    // The last channel's line of 39.5 and 39 gives offset -39 / 39.5; the extended header reads
    // all forty lines.
    EXPECT_EQ(h.Cod().GetAnalogOffset(39), static_cast<float>(-39 / 39.5));
    ExpectSamples(h.Cod(), 1100);
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(CodReader, AHeaderClaimingMoreThanTheFileHoldsReadsWhatIsThere)
{
    CodasFixture f;
    f.Channels(2, 200).Frames(4700);  // about 20 KB
    // A byte count of 0xFFFFFFFF over 4-byte frames announces 4294967295 / 4 = 1073741823 frames.
    // Only the 4700 present are read, with a warning in the log and no box.
    f.m_nByteCount = 0xFFFFFFFF;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    ExpectSamples(h.Cod(), 4700);
    EXPECT_EQ(h.LogLines(), Lines{"Warning: The file holds 4700 of the 1073741823 frames its header announces"});
    EXPECT_TRUE(h.Boxes().empty());
}

TEST(CodReader, AFrameCutShortIsLeftOut)
{
    CodasFixture f;
    f.Channels(3, 300).Frames(100);
    // The data start, then 99 whole 6-byte frames, then 4 bytes of the 100th: the partial frame is
    // dropped and the shortfall is warned.
    f.m_nCut = 1156 + 6 * 99 + 4;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    ExpectSamples(h.Cod(), 99);
    EXPECT_EQ(h.LogLines(), Lines{"Warning: The file holds 99 of the 100 frames its header announces"});
}

struct RateCase {
    const char* name;
    double interval;
    uint16_t numerator;
    float rate;  // 0: the header is refused
};

class CodRate : public testing::TestWithParam<RateCase> {};

// A positive finite interval sets the rate to its reciprocal; with a zero or -0.0 interval the
// rate is the numerator over the channel count. A negative, NaN or infinite interval refuses the
// header, as do one whose reciprocal exceeds float and a zero interval with a zero numerator.
TEST_P(CodRate, ComesFromTheIntervalWhenThereIsOne)
{
    const RateCase& c = GetParam();
    CodasFixture f;
    f.Channels(2, c.numerator).Frames(8);
    f.m_dInterval = c.interval;
    CCodReadHarness h;
    EXPECT_EQ(h.Read(f), c.rate != 0.0f);
    if (c.rate != 0.0f) {
        EXPECT_EQ(h.Cod().m_fRate, c.rate);
        EXPECT_TRUE(h.Boxes().empty());
    } else {
        // A refusal shows its error in a box and writes the same text to the log.
        EXPECT_EQ(h.Boxes(), Lines{"ERROR: Error in sampling rate"});
        EXPECT_EQ(h.LogLines(), Lines{"ERROR: Error in sampling rate"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodRate,
    testing::Values(RateCase{"Interval", 1.0 / 2400, 2, 2400.0f}, RateCase{"IntervalBeatsNumerator", 0.5, 0, 2.0f},
                    RateCase{"NoInterval", 0.0, 1000, 500.0f}, RateCase{"NegativeZero", -0.0, 1000, 500.0f},
                    RateCase{"NoIntervalNoNumerator", 0.0, 0, 0.0f}, RateCase{"Negative", -0.004, 1000, 0.0f},
                    RateCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 1000, 0.0f},
                    RateCase{"Infinite", std::numeric_limits<double>::infinity(), 1000, 0.0f},
                    RateCase{"BeyondFloat", 1e-300, 1000, 0.0f}),
    [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    uint16_t word0;
    uint16_t word1;
    uint32_t frames;
    std::optional<uint32_t> byteCount;
    const char* message;
};

class CodRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CodRefusal, LeavesNothingBehind)
{
    const RefusalCase& c = GetParam();
    CodasFixture f;
    f.m_nWord0 = c.word0;
    f.m_nWord1 = c.word1;
    f.Frames(c.frames);
    f.m_nByteCount = c.byteCount;
    CCodReadHarness h;
    EXPECT_FALSE(h.Read(f));
    EXPECT_EQ(h.Boxes(), Lines{std::string("ERROR: ") + c.message});
    EXPECT_EQ(h.LogLines(), Lines{std::string("ERROR: ") + c.message});
    // A refusal leaves no samples, parameters or groups, and leaves the reader not loaded.
    EXPECT_TRUE(h.Cod().m_data.empty());
    EXPECT_TRUE(h.Cod().m_params.empty() && h.Cod().m_groups.empty());
    EXPECT_EQ(h.Cod().m_bLoaded, 0);
}

// With neither channels nor numerator, the rate error comes first. Two channels need at least 4
// bytes, so a byte count of 3 refuses, and so does a file with no frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodRefusal,
    testing::Values(RefusalCase{"NoChannelsNoNumerator", 0, 0, 0, 100, "Error in sampling rate"},
                    RefusalCase{"NoChannels", 0, 50, 0, 100, "Did not find channels in file"},
                    RefusalCase{"FewerBytesThanAFrame", 2, 50, 3, 3, "Not Enough memory to read data"},
                    RefusalCase{"NoData", 2, 50, 0, 400, "Not Enough memory to read data"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(CodReader, StampsThatDisagreeWithTheIntervalAreNoted)
{
    CodasFixture f;
    f.Channels(1, 1).Frames(5000);
    f.m_dInterval = 0.1;
    // 5000 frames at 0.1 s last 500 s, but the stamps 1000 and 1020 span only 20 s; the rate still
    // comes from the interval and the mismatch is only logged.
    f.m_nStartTime = 1000;
    f.m_nEndTime = 1020;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.Cod().m_fRate, 10.0f);
    EXPECT_EQ(h.LogLines(),
              Lines{"Warning: 5000 frames at the header's sample interval last 500.0 s, its time stamps span 20 s"});
    EXPECT_TRUE(h.Boxes().empty());
}

struct StampCase {
    const char* name;
    uint32_t start;
    uint32_t end;
    bool warned;
};

class CodStamps : public testing::TestWithParam<StampCase> {};

// 1000 frames at 0.01 s: 10 s.
TEST_P(CodStamps, WarnOnlyBeyondTheirTolerance)
{
    CodasFixture f;
    f.Channels(1, 1).Frames(1000);
    f.m_dInterval = 0.01;
    f.m_nStartTime = GetParam().start;
    f.m_nEndTime = GetParam().end;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.LogLines().size(), GetParam().warned ? 1u : 0u);
}

// Here 5 % of 10 s is 0.5 s, so the 2 s allowance governs: 12 s passes and 13 s warns. A zero
// stamp, or an end before the start, leaves nothing to compare.
INSTANTIATE_TEST_SUITE_P(Cases, CodStamps,
                         testing::Values(StampCase{"Equal", 100, 110, false}, StampCase{"TwoSecondsOff", 100, 112, false},
                                         StampCase{"ThreeSecondsOff", 100, 113, true},
                                         StampCase{"NoStart", 0, 113, false}, StampCase{"NoEnd", 100, 0, false},
                                         StampCase{"Reversed", 200, 100, false}),
                         [](const testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

// Without an interval the rate comes from the numerator, and the stamps, 4900 s apart, are left
// unchecked.
TEST(CodReader, StampsAreNotComparedWithoutAnInterval)
{
    CodasFixture f;
    f.Channels(1, 1).Frames(1000);
    f.m_nStartTime = 100;
    f.m_nEndTime = 5000;
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(CodReader, FilesThatDoNotOpen)
{
    CCodReadHarness h;
    const std::string missing = h.Dir().File("missing.dat");
    EXPECT_FALSE(h.ReadFile(missing));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0], "ERROR: " + GetFileErrorText(FileErrorCause::FileNotFound));
    // Each ReadFile starts a fresh log, so Boxes holds only the latest read's message; a directory
    // gives the access-denied text.
    EXPECT_FALSE(h.ReadFile(h.Dir().Path()));
    EXPECT_EQ(h.Boxes()[0], "ERROR: " + GetFileErrorText(FileErrorCause::AccessDenied));
    const std::string fifo = h.Dir().File("pipe.wdq");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(h.ReadFile(fifo));  // refused at once, without waiting for a writer
    EXPECT_EQ(h.Boxes(), Lines{"ERROR: " + GetFileErrorText(FileErrorCause::AccessDenied)});
}

}  // namespace
