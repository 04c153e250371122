/*
 * Reads C3D files built by CC3dFixture through CC3dReadHarness and checks where each value of the
 * data section lands in the resulting CC3d. Point samples are four values per frame, and analog
 * samples are interleaved after them. A file cut short reads as zeros from the cut on, with one
 * warning sent to the log and to the Ui notices. The tests also cover a full 16-bit frame range,
 * header shapes the reader refuses with its memory message, and Empty, which clears everything but
 * the header fields.
 */
#include "C3dReadHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// This is the message-box text the reader gives for each refused shape in the HostileHeader table,
// whether the frame range is inverted or the claimed data is too large.
const char kNoMemory[] = "Not Enough Memory to Read Data";

TEST(C3dData, AnalogValuesBeyondWholeSamplesAreSkipped)
{
    // The false argument means integer data, as the real flag of SmallTrial shows.
    CC3dFixture f(ProcessorFormat::Mips, false);
    // The SetShape arguments are points, channels, samples per channel per frame, frames and an
    // optional first frame.
    f.SetShape(1, 3, 3, 4);
    f.m_nAnalogPerFrame = 10;  // 3 channels; the tenth value of each frame is skipped
    f.SetGenerator([](uint32_t frame, uint32_t v) { return 100.0 * frame + v; });
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    const CC3d& r = h.C3d();
    ASSERT_EQ(r.m_nAnalogChannels, 3);
    ASSERT_EQ(r.m_analog.size(), 3u);
    for (uint32_t frame = 0; frame < 4; ++frame) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.m_points[0].m_pSamples.At(4 * frame + k), 100.0 * frame + k);
        // Within a frame the four point values come first (v 0 to 3), then the analog samples
        // sample by sample with channels varying fastest, so channel c of sample s is value 4 + 3s
        // + c. For example, frame 2, sample 1, channel 2 is 200 + 4 + 3 + 2 = 209.
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(r.m_analog[c].m_pSamples.At(frame * 3 + s), 100.0 * frame + 4 + s * 3 + c);
    }
}

TEST(C3dData, PointsOnlyOrAnalogOnly)
{
    // Real data comes back as floats with a null Ints(), the other way round from the integer
    // analog file below.
    CC3dFixture points(ProcessorFormat::Dec, true);
    points.SetShape(3, 0, 0, 5);
    // This sets frame 4, point 2 to X, Y, Z and a fourth value of -1, so Z sits at Reals()[4 * 4 +
    // 2].
    points.SetPoint(4, 2, 1.5, 2.5, 3.5, -1.0);
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(points));
    EXPECT_TRUE(h.C3d().m_analog.empty());
    EXPECT_FLOAT_EQ(h.C3d().m_points[2].m_pSamples.Reals()[4 * 4 + 2], 3.5f);
    EXPECT_EQ(h.C3d().m_points[2].m_pSamples.Ints(), nullptr);

    // The same harness reads a second file, and none of the first file's points remain.
    CC3dFixture analog(ProcessorFormat::Intel, false);
    analog.SetShape(0, 2, 1, 5);
    // This sets frame 3, sample 0, channel 1; with one sample per frame, the channel's sample
    // index equals the frame index.
    analog.SetAnalog(3, 0, 1, -1234);
    ASSERT_TRUE(h.Read(analog));
    EXPECT_TRUE(h.C3d().m_points.empty());
    EXPECT_EQ(h.C3d().m_analog[1].m_pSamples.Ints()[3], -1234);
}

TEST(C3dData, FramesPastTheEndReadAsZeroWithOneLogLine)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    // With integer data each frame is five 2-byte values (four point values and one analog), 10
    // bytes in all. The first frame is 5, so frame indexes 0 to 9 are file frames 5 to 14.
    f.SetShape(1, 1, 1, 10, 5);
    f.SetGenerator([](uint32_t frame, uint32_t v) { return 10.0 * frame + v + 1; });
    // Without block padding the built bytes end with the last frame, so trimming the tail removes
    // frame data.
    f.m_bPadToBlock = false;
    std::vector<uint8_t> bytes = f.Build();
    bytes.resize(bytes.size() - 4 * 10 - 4);  // frames 6 to 9 missing, frame 5 half there
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadBytes(bytes));
    const CSampleBuffer& x = h.C3d().m_points[0].m_pSamples;
    // The generator gives 10 * frame + v + 1, so frame 4's X is 41 and frame 5's Z is 50 + 2 + 1 =
    // 53. The 44 trimmed bytes are four whole frames plus two values.
    EXPECT_EQ(x.At(4 * 4), 41.0);
    EXPECT_EQ(x.At(4 * 5 + 2), 53.0);  // frame 5 lost its last two values: W and the sample
    EXPECT_EQ(x.At(4 * 5 + 3), 0.0);
    EXPECT_EQ(h.C3d().m_analog[0].m_pSamples.At(5), 0.0);
    for (int frame = 6; frame < 10; ++frame) {
        EXPECT_EQ(x.At(4 * frame), 0.0) << frame;
        EXPECT_EQ(h.C3d().m_analog[0].m_pSamples.At(frame), 0.0) << frame;
    }
    // No box or question is raised. The warning names file frames 10 to 14, including the half
    // frame, and appears once in the log ending in CRLF and once among the notices.
    EXPECT_TRUE(h.Ui().calls.empty());
    const std::string warning =
        "Warning in " + h.C3d().m_strFilePath + " : Frames 10 to 14 lie past the end of the file and read as 0";
    EXPECT_EQ(h.Log(), warning + "\r\n");
    EXPECT_EQ(h.Ui().notices, std::vector<std::string>{warning});
}

TEST(C3dData, TruncatedDataReadsWhatIsThereAndZerosAfterWhereverItEnds)
{
    // keptBytes is counted from DataOffset(). firstMissing is the 0-based index of the first frame
    // that loses any value; with the first frame at 1, the warning starts at firstMissing + 1.
    struct Case {
        const char* name;
        uint64_t keptBytes;   // of the data section (frames of 100 points, 1600 bytes each)
        uint32_t firstMissing;
    };
    // In the first case, 2400812 bytes are 1500 whole frames plus 203 values of frame index 1500.
    // OneValueShort loses only the fourth value of point 99 in the last frame, so the warning
    // reads Frames 2000 to 2000.
    const Case cases[] = {
        {"InsideTheThirdBlockOfFrames", 1600 * 1500 + 812, 1500},
        {"AtAFrameBoundary", 1600 * 700, 700},
        {"NoDataAtAll", 0, 0},
        {"OneValueShort", 1600 * 2000 - 4, 1999},
    };
    for (const Case& c : cases) {
        CC3dFixture f(ProcessorFormat::Dec, true);
        // This shape is 100 points of real data with no channels over 2000 frames, so each frame
        // holds 400 floats, or 1600 bytes.
        f.SetShape(100, 0, 1, 2000);
        f.SetGenerator([](uint32_t frame, uint32_t v) { return frame * 0.5 + v; });
        f.m_bPadToBlock = false;
        std::vector<uint8_t> bytes = f.Build();
        bytes.resize(f.DataOffset() + c.keptBytes);
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadBytes(bytes)) << c.name;
        const uint64_t keptValues = c.keptBytes / 4;
        uint64_t wrong = 0;
        for (uint32_t p = 0; p < 100; ++p) {
            const float* x = h.C3d().m_points[p].m_pSamples.Reals();
            for (uint32_t frame = 0; frame < 2000; ++frame)
                for (uint32_t k = 0; k < 4; ++k) {
                    // at is the value's position in the data section. For example, frame 1500,
                    // point 50, k 3 gives 600000 + 203 = 600203, which is not below keptValues
                    // (600203), so it reads 0; k 2 is kept.
                    const uint64_t at = uint64_t{frame} * 400 + 4 * p + k;
                    // A partly kept frame keeps its values before the cut instead of being zeroed
                    // as a whole.
                    const float expected = at < keptValues ? static_cast<float>(frame * 0.5 + 4 * p + k) : 0.0f;
                    wrong += x[4 * frame + k] != expected;
                }
        }
        EXPECT_EQ(wrong, 0u) << c.name;
        const std::string warning = "Warning in " + h.C3d().m_strFilePath + " : Frames " +
                                    std::to_string(1 + c.firstMissing) +
                                    " to 2000 lie past the end of the file and read as 0";
        EXPECT_EQ(h.Ui().notices, std::vector<std::string>{warning}) << c.name;
    }
}

// Frames read on several threads land in their own places; a file cut short in one
// thread's part reads as zeros from there on, whatever the other threads read.
TEST(C3dData, ManyBlocksOfFramesEachLandInPlace)
{
    constexpr uint32_t kFrames = 30000;
    // Each frame holds 46 integer values, 92 bytes. The cut keeps 17001 frames plus 5 bytes: two
    // whole values and one byte of the third in frame index 17001.
    constexpr uint32_t kValues = 4 * 10 + 3 * 2;  // ten points, three channels of two samples
    // The values stay within -15000 to 14999, which fits a 16-bit integer, and vary with both
    // frame and position.
    const auto value = [](uint32_t frame, uint32_t v) { return static_cast<double>((frame * 7 + v * 131) % 30000) - 15000; };
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(10, 3, 2, kFrames);
    f.SetGenerator(value);
    f.m_bPadToBlock = false;
    std::vector<uint8_t> bytes = f.Build();
    const uint32_t kept = 17001;  // frames the cut file still holds whole
    bytes.resize(f.DataOffset() + size_t{kept} * kValues * 2 + 5);
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadBytes(bytes));
    const CC3d& r = h.C3d();
    uint64_t wrong = 0;
    for (uint32_t frame = 0; frame < kFrames; ++frame) {
        const auto expected = [&](uint32_t v) {
            const uint64_t at = uint64_t{frame} * kValues + v;
            // The third value of the cut frame is only half present and reads as 0, hence the + 2.
            return at < uint64_t{kept} * kValues + 2 ? value(frame, v) : 0.0;
        };
        for (uint32_t p = 0; p < 10; ++p)
            for (uint32_t k = 0; k < 4; ++k)
                wrong += r.m_points[p].m_pSamples.At(4 * frame + k) != expected(4 * p + k);
        for (uint32_t s = 0; s < 2; ++s)
            for (uint32_t c = 0; c < 3; ++c)
                wrong += r.m_analog[c].m_pSamples.At(2 * frame + s) != expected(40 + 3 * s + c);
    }
    EXPECT_EQ(wrong, 0u);
    // Frame indexes 17001 to 29999 are file frames 17002 to 30000, and a single warning covers all
    // of them.
    EXPECT_EQ(h.Ui().notices, std::vector<std::string>{"Warning in " + r.m_strFilePath + " : Frames " +
                                                       std::to_string(kept + 1) + " to " + std::to_string(kFrames) +
                                                       " lie past the end of the file and read as 0"});
}

TEST(C3dData, FullSixteenBitFrameRange)
{
    CC3dFixture f(ProcessorFormat::Mips, false);
    // One point, no channels and first frame 0; setting the last frame to 65535 then gives 65536
    // frames.
    f.SetShape(1, 0, 0, 1, 0);
    f.m_nLastFrame = 65535;
    // X is frame % 30000 so it fits a 16-bit integer; frame 65535 reads 5535.
    f.SetGenerator([](uint32_t frame, uint32_t v) { return v == 0 ? frame % 30000 : 0.0; });
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.C3d().GetFrameCount(), 65536u);
    ASSERT_EQ(h.C3d().m_points[0].m_pSamples.Size(), 4u * 65536);
    EXPECT_EQ(h.C3d().m_points[0].m_pSamples.At(4 * 65535), 65535 % 30000);
    // A complete file logs no warning.
    EXPECT_EQ(h.Log(), "");
}

// change edits the fixture after its shape and standard parameters are set, and box is the exact
// message-box text the read must leave.
struct HostileCase {
    const char* name;
    std::function<void(CC3dFixture&)> change;
    const char* box;  // empty: the file reads
};

// gtest's PrintToStringParamName uses this to name each instance after its case.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileHeader : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileHeader, IsRefusedWithTheReadersMessageOrRead)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(2, 2, 2, 3);
    f.AddStandardParameters();
    GetParam().change(f);
    CC3dReadHarness h;
    const bool read = h.Read(f);
    // read must be true exactly when no box is expected, and the box text must match in both
    // outcomes.
    EXPECT_EQ(read, std::string(GetParam().box).empty()) << h.Box();
    EXPECT_EQ(h.Box(), GetParam().box);
    // A refused file leaves no parameters, no points and no allocated data behind.
    if (!read) {
        EXPECT_TRUE(h.C3d().m_params.empty());
        EXPECT_TRUE(h.C3d().m_points.empty());
        EXPECT_EQ(h.C3d().m_bDataAllocated, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileHeader,
    testing::Values(
        HostileCase{"LastBeforeFirst", [](CC3dFixture& f) { f.m_nFirstFrame = 10; f.m_nLastFrame = 5; }, kNoMemory},
        HostileCase{"LastIsFirstMinusOne", [](CC3dFixture& f) { f.m_nFirstFrame = 10; f.m_nLastFrame = 9; },
                    kNoMemory},
        HostileCase{"NoDataNoFrames",
                    [](CC3dFixture& f) { f.m_nPoints = 0; f.m_nAnalogPerFrame = 0; f.m_nLastFrame = 0; }, ""},
        HostileCase{"MoreThanTwoGibibytes",
                    [](CC3dFixture& f) { f.m_nPoints = 65535; f.m_nFirstFrame = 0; f.m_nLastFrame = 65535; },
                    kNoMemory},
        HostileCase{"RealDataPastTheCap",
                    [](CC3dFixture& f) {
                        // A negative scale marks real data, as in the C3D format, so this claims
                        // 65535 values of 4 bytes in each of 65536 frames.
                        f.m_fScale = -1.0f;
                        f.m_nPoints = 0;
                        f.m_nAnalogPerFrame = 65535;
                        f.m_nAnalogSamples = 1;
                        f.m_nLastFrame = 65535;
                    },
                    kNoMemory},
        HostileCase{"ClaimFarBeyondTheFile", [](CC3dFixture& f) { f.m_nPoints = 10000; f.m_nLastFrame = 1000; },
                    kNoMemory},
        HostileCase{"ClaimSomewhatBeyondTheFile", [](CC3dFixture& f) { f.m_nLastFrame = 1000; }, ""},
        HostileCase{"DataBlockPastTheFile", [](CC3dFixture& f) { f.m_nHeaderDataBlock = 60000; }, ""},
        HostileCase{"DataBlockIsTheHeader", [](CC3dFixture& f) { f.m_nHeaderDataBlock = 1; }, ""},
        HostileCase{"SamplesWithoutChannels", [](CC3dFixture& f) { f.m_nAnalogSamples = 0; }, ""},
        HostileCase{"MoreSamplesThanValues", [](CC3dFixture& f) { f.m_nAnalogSamples = 9; }, ""},
        HostileCase{"NanScaleIsRealData", [](CC3dFixture& f) { f.m_fScale = std::nanf(""); }, ""}),
    testing::PrintToStringParamName());

TEST(C3dData, DataBlockZeroIsAReadError)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(1, 0, 0, 2);
    std::vector<uint8_t> bytes = f.Build();
    // Bytes 16 and 17 are header word 9, the block where the data starts; zero there makes
    // GetFileHeader fail the read.
    bytes[16] = bytes[17] = 0;
    CC3dReadHarness h;
    EXPECT_FALSE(h.ReadBytes(bytes));
    EXPECT_EQ(h.Box(), "[CC3d::GetFileHeader()] Error reading data from file");
}

TEST(C3dData, EmptyDropsEverythingButTheHeader)
{
    CC3dFixture f(ProcessorFormat::Intel, true);
    f.SetShape(2, 2, 2, 3);
    f.AddStandardParameters();
    f.AddEvent("A", 0.1f);
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    CC3d& r = h.C3d();
    // Empty clears groups, parameters, events, sample buffers and their counts. It keeps m_bLoaded
    // and the header's point count, and FindParameter then returns -1.
    r.Empty();
    EXPECT_TRUE(r.m_groups.empty() && r.m_params.empty() && r.m_events.empty());
    EXPECT_TRUE(r.m_points.empty() && r.m_analog.empty());
    EXPECT_EQ(r.m_nGroups + r.m_nParams + r.m_bDataAllocated, 0);
    EXPECT_EQ(r.m_bLoaded, 1);
    EXPECT_EQ(r.m_nPoints, 2);
    EXPECT_EQ(r.FindParameter("POINT", "USED"), -1);
}

}  // namespace
