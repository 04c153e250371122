/*
 * Reads real C3D sample files in several processor formats and data kinds, and checks them against
 * values taken from their bytes. A table gives, per file, the processor, data kind, counts, first
 * point label, and first and last point and analog samples. Further tests compare one trial stored
 * in six formats, check scaled integer points against real ones, and check a point's residual and
 * camera mask and the analog zero baseline. The last test confirms that non-C3D files are refused
 * with exactly one box and one log line.
 */
#include "C3dReadHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected values were read from each file's bytes at their documented offsets.
struct SampleFile {
    const char* file;
    int processor;
    // True for integer data, which the reader reports as m_bIntFormat 1.
    bool intData;
    int points;
    int channels;
    int samples;
    // Compared with GetFrameCount(), and used below to index the last frame.
    uint32_t frames;
    int groups;
    int params;
    size_t events;
    int plates;
    const char* firstPointLabel;  // POINT:LABELS element 0, or null when missing
    double firstX;                // point 0, frame 0, X
    double lastZ;                 // last point, last frame, Z
    double firstAnalog;           // channel 0, frame 0, sample 0
    double lastAnalog;            // last channel, last frame, last sample
};

void PrintTo(const SampleFile& c, std::ostream* os)
{
    *os << c.file;
}

// Rows with no points or no channels carry 0 for the values they cannot have, and those checks are
// skipped.
const SampleFile kSampleFiles[] = {
    {"Eb015pi.c3d", 1, true, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 2983, 0, 2110, 2000},
    {"Eb015pr.c3d", 1, false, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 248.58334350585938, 0, 2110, 2000},
    {"Eb015vi.c3d", 2, true, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 2983, 0, 2110, 2000},
    {"Eb015vr.c3d", 2, false, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 248.58334350585938, 0, 2110, 2000},
    {"Eb015si.c3d", 3, true, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 2983, 0, 2110, 2000},
    {"Eb015sr.c3d", 3, false, 26, 16, 4, 450, 5, 37, 3, 2, "RFT1", 248.58334350585938, 0, 2110, 2000},
    {"pc_real.c3d", 1, false, 36, 16, 4, 89, 5, 43, 9, 2, "RFT1", 0, 984.1365356445312, 2066, 2025},
    {"DEC_INT.C3D", 2, true, 36, 16, 4, 89, 5, 43, 8, 2, "RFT1", 0, 3500, 2066, 2025},
    {"sgi_int.c3d", 3, true, 36, 16, 4, 89, 5, 43, 9, 2, "RFT1", 0, 3500, 2066, 2025},
    {"Gait.c3d", 2, true, 33, 28, 10, 487, 4, 32, 0, 2, "RSHO", 0, 0, 30, 22},
    {"1123x01EMG.c3d", 1, false, 0, 8, 1, 4564, 4, 13, 0, 0, nullptr, 0, 0, 0, 0},
    {"FP_Type3.c3d", 1, false, 34, 16, 4, 2, 5, 36, 0, 2, "LPSIS", 397.64654541015625, 49.59113693237305,
     -0.01556396484375, -0.001220703125},
    {"Kistler.c3d", 1, true, 0, 16, 10, 3969, 2, 15, 0, 2, nullptr, 0, 0, 5, 0},
    {"type1.C3D", 1, false, 28, 6, 1, 296, 3, 21, 0, 1, "RASI", 0, 0, 0, 0},
    {"FP1.C3D", 1, false, 8, 12, 10, 480, 2, 14, 4, 0, "PT00", 0.7304500341415405, 1.3550833463668823,
     0.0146484375, 22.35912322998047},
    {"Optotrak.c3d", 1, false, 54, 0, 0, 1149, 3, 9, 0, 0, "Marker_1", 326.3137512207031, 0, 0, 0},
    {"golfswing.c3d", 1, false, 29, 8, 1, 514, 1, 9, 0, 0, "Channel103", 1376.014404296875, 2.357927083969116,
     -0.6116519570350647, -0.6224250197410583},
    {"MyCube.c3d", 1, false, 14, 0, 1, 1, 4, 31, 0, 0, "PBLeiden01_1", 56.41547775268555, 422.0454406738281, 0, 0},
};

class RealSamples : public testing::TestWithParam<SampleFile> {};

TEST_P(RealSamples, ReadAsTheBytesSay)
{
    const SampleFile& s = GetParam();
    CC3dReadHarness h;
    // Each read must succeed with no message box; the box text is printed on failure.
    ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + s.file))) << h.Box();
    const CC3d& r = h.C3d();
    EXPECT_EQ(r.m_bLoaded, 1);
    EXPECT_EQ(r.m_nProcessor, s.processor);
    EXPECT_EQ(r.m_bIntFormat, s.intData ? 1 : 0);
    EXPECT_EQ(r.m_nPoints, s.points);
    EXPECT_EQ(r.m_nAnalogChannels, s.channels);
    EXPECT_EQ(r.m_nAnalogSamples, s.samples);
    EXPECT_EQ(r.GetFrameCount(), s.frames);
    EXPECT_EQ(r.m_nGroups, s.groups);
    EXPECT_EQ(r.m_nParams, s.params);
    EXPECT_EQ(r.m_events.size(), s.events);
    EXPECT_EQ(r.GetForcePlateCount(), s.plates);
    EXPECT_TRUE(h.Ui().calls.empty());
    const CParam* labels = r.GetParam("POINT", "LABELS");
    // The label check runs only when a row gives a label; rows with null still read the whole
    // file.
    if (s.firstPointLabel) {
        ASSERT_NE(labels, nullptr);
        EXPECT_EQ(labels->m_arrStrings.at(0), s.firstPointLabel);
    }
    // Vector sizes must match the header counts before any sample is indexed below.
    ASSERT_EQ(r.m_points.size(), static_cast<size_t>(s.points));
    ASSERT_EQ(r.m_analog.size(), static_cast<size_t>(s.channels));
    if (s.points) {
        EXPECT_EQ(r.m_points[0].m_pSamples.At(0), s.firstX);
        // Four values per frame, so the last frame's Z is at 4·(frames − 1) + 2, which is 1798 for
        // 450 frames.
        EXPECT_EQ(r.m_points.back().m_pSamples.At(4 * (s.frames - 1) + 2), s.lastZ);
    }
    if (s.channels) {
        EXPECT_EQ(r.m_analog[0].m_pSamples.At(0), s.firstAnalog);
        // Frames times samples per frame per channel, so with 450 frames at 4 samples the last is
        // index 1799; the frame count is widened to size_t before the multiply.
        EXPECT_EQ(r.m_analog.back().m_pSamples.At(size_t{s.frames} * s.samples - 1), s.lastAnalog);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RealSamples, testing::ValuesIn(kSampleFiles),
                         [](const testing::TestParamInfo<SampleFile>& info) {
                             // Test names are the file names without their extension, e.g.
                             // Eb015pi; every table file has a dot and a distinct stem, as gtest
                             // needs unique names.
                             std::string name = info.param.file;
                             name.erase(name.find('.'));
                             return name;
                         });

TEST(RealSamples, SamplesOfOtherSystemsDetails)
{
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath("c3d/Eb015vr.c3d")));
    const CC3d& r = h.C3d();
    EXPECT_FLOAT_EQ(r.m_fFrameRate, 50.0f);
    EXPECT_EQ(r.m_events[0].m_strLabel, "RIC ");
    EXPECT_FLOAT_EQ(r.m_events[0].m_fTime, 2.72f);
    EXPECT_FLOAT_EQ(r.GetAnalogScale(3), -239.36f);
    EXPECT_FLOAT_EQ(r.GetGeneralScale(), 0.5f);
    EXPECT_EQ(r.GetAnalogOffset(0), 2048.0f);
    EXPECT_EQ(r.GetForcePlateChannel(1, 0), 8);  // CHANNEL 1..6, then 9..
    EXPECT_FLOAT_EQ(r.GetForcePlateOrigin(1, 2), -20.06f);
    EXPECT_EQ(r.GetParam("SUBJECT", "NAME")->m_arrStrings[0], "elizabeth baumgartner");

    ASSERT_TRUE(h.ReadFile(SamplePath("c3d/FP_Type3.c3d")));
    // The first and last frame numbers are 1166 and 1167, which agrees with the table's frame
    // count of 2.
    EXPECT_EQ(h.C3d().m_nFirstFrame, 1166);
    EXPECT_EQ(h.C3d().m_nLastFrame, 1167);
    // GetValue(1) reads the second element of FORCE_PLATFORM:TYPE.
    EXPECT_EQ(h.C3d().GetParam("FORCE_PLATFORM", "TYPE")->GetValue(1), 3.0);
}

TEST(RealSamples, OneTrialInSixFormatsGivesTheSameRecordsAndSamples)
{
    const char* files[] = {"Eb015pi.c3d", "Eb015vi.c3d", "Eb015si.c3d", "Eb015pr.c3d", "Eb015vr.c3d", "Eb015sr.c3d"};
    CC3dReadHarness reference;
    ASSERT_TRUE(reference.ReadFile(SamplePath("c3d/Eb015pi.c3d")));
    CC3dReadHarness realReference;
    ASSERT_TRUE(realReference.ReadFile(SamplePath("c3d/Eb015pr.c3d")));
    const CC3d& ri = reference.C3d();
    const CC3d& rr = realReference.C3d();
    for (const char* file : files) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + file)));
        const CC3d& r = h.C3d();
        // Samples are compared with the Intel file of the same data kind, chosen by m_bIntFormat;
        // groups, parameters and events are all compared with the integer reference.
        const CC3d& same = r.m_bIntFormat ? ri : rr;
        ASSERT_EQ(r.m_nGroups, ri.m_nGroups);
        ASSERT_EQ(r.m_nParams, ri.m_nParams);
        for (int g = 0; g < r.m_nGroups; ++g) {
            EXPECT_EQ(r.m_groups[g].m_strName, ri.m_groups[g].m_strName);
            EXPECT_EQ(r.m_groups[g].m_strDescription, ri.m_groups[g].m_strDescription);
        }
        for (int p = 0; p < r.m_nParams; ++p) {
            const CParam& a = r.m_params[p];
            const CParam& b = ri.m_params[p];
            EXPECT_EQ(a.m_strName, b.m_strName);
            EXPECT_EQ(a.m_pDims, b.m_pDims) << a.m_strName;
            EXPECT_EQ(a.m_arrStrings, b.m_arrStrings) << a.m_strName;
            // POINT:SCALE is the one value whose sign tells integer from real data.
            if (a.m_strName != "SCALE" || a.m_nGroup != 1) {
                EXPECT_EQ(a.m_pValues, b.m_pValues) << file << " " << a.m_strName;
            }
        }
        // All six files must hold three events whose labels, times and frames agree exactly.
        ASSERT_EQ(r.m_events.size(), 3u);
        for (size_t e = 0; e < 3; ++e) {
            EXPECT_EQ(r.m_events[e].m_strLabel, ri.m_events[e].m_strLabel);
            EXPECT_EQ(r.m_events[e].m_fTime, ri.m_events[e].m_fTime);
            EXPECT_EQ(r.m_events[e].m_nFrame, ri.m_events[e].m_nFrame);
        }
        for (size_t p = 0; p < r.m_points.size(); ++p)
            for (size_t i = 0; i < r.m_points[p].m_pSamples.Size(); ++i)
                ASSERT_EQ(r.m_points[p].m_pSamples.At(i), same.m_points[p].m_pSamples.At(i)) << file;
        for (size_t c = 0; c < r.m_analog.size(); ++c)
            for (size_t i = 0; i < r.m_analog[c].m_pSamples.Size(); ++i)
                ASSERT_EQ(r.m_analog[c].m_pSamples.At(i), same.m_analog[c].m_pSamples.At(i)) << file;
    }
}

TEST(RealSamples, ScaledIntegerPointsMatchTheRealOnesWithinOneStep)
{
    CC3dReadHarness ints;
    CC3dReadHarness reals;
    ASSERT_TRUE(ints.ReadFile(SamplePath("c3d/Eb015si.c3d")));
    ASSERT_TRUE(reals.ReadFile(SamplePath("c3d/Eb015vr.c3d")));
    const CC3d& a = ints.C3d();
    const CC3d& b = reals.C3d();
    // The integer file's scale magnitude is both the factor that brings integers to the real
    // file's units and the allowed error.
    const double step = std::fabs(a.m_fScale);
    // The two scales differ only in sign: positive for the integer file, negative for the real
    // one.
    EXPECT_FLOAT_EQ(a.m_fScale, -b.m_fScale);
    size_t compared = 0;
    std::string mask;
    for (size_t p = 0; p < a.m_points.size(); ++p) {
        for (uint32_t f = 0; f < a.GetFrameCount(); ++f) {
            // Frames where the integer point has a negative residual are skipped; where it is
            // valid, the real point must be valid too.
            if (a.GetCameraMask(static_cast<int>(p), static_cast<int>(f), mask) < 0)
                continue;
            EXPECT_EQ(b.GetCameraMask(static_cast<int>(p), static_cast<int>(f), mask) < 0, false);
            for (int k = 0; k < 3; ++k) {
                const double scaled = a.m_points[p].m_pSamples.At(4 * f + k) * step;
                ASSERT_NEAR(scaled, b.m_points[p].m_pSamples.At(4 * f + k), step) << p << " " << f;
                ++compared;
            }
        }
    }
    // More than 10000 coordinates must be compared, so the test cannot pass by skipping nearly
    // every frame.
    EXPECT_GT(compared, 10000u);
}

// Expected values decoded by hand from each file's bytes: W of the point in that
// frame, its residual (low byte times the absolute scale factor) and bits 8 to 14.
TEST(RealSamples, ResidualAndCameraMaskOfTheFourthPointValue)
{
    struct Case {
        const char* file;
        int point;
        int frame;
        float residual;
        const char* mask;
    };
    // Worked for the Gait file's frame 243: low byte 4 times 0.0744 gives 0.2976, and high byte
    // 0x3F gives bits 8 to 14 as 1,1,1,1,1,1,0, written bit 8 first. A W of -1 gives residual -1
    // and an all-zero mask.
    const Case cases[] = {
        {"Eb015si.c3d", 0, 0, 1.33333337f, "0111110"},    // MIPS words, W 0x3E10
        {"Eb015vr.c3d", 0, 0, 1.33333337f, "0111110"},    // DEC reals, W 15888.0
        {"Eb015vi.c3d", 0, 225, 1.75f, "0111100"},        // W 0x1E15
        {"Eb015sr.c3d", 25, 449, -1.0f, "0000000"},       // W -1.0
        {"Gait.c3d", 0, 243, 0.297629833f, "1111110"},    // W 0x3F04, scale 0.0744
        {"Gait.c3d", 0, 0, -1.0f, "0000000"},             // W -1
        {"sgi_int.c3d", 0, 44, 3.37418246f, "1010110"},   // W 0x350C
        {"Optotrak.c3d", 0, 0, 999.0f, "1000000"},        // W 383.0, scale -7.866
    };
    for (const Case& c : cases) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + c.file))) << c.file;
        std::string mask;
        // GetCameraMask returns the residual and fills mask with seven 0 or 1 characters.
        EXPECT_FLOAT_EQ(h.C3d().GetCameraMask(c.point, c.frame, mask), c.residual) << c.file;
        EXPECT_EQ(mask, c.mask) << c.file << " " << c.frame;
    }
}

// FORCE_PLATFORM:ZERO is (1, 10) in these files: the mean of each channel's first ten
// samples, worked out from the bytes.
TEST(RealSamples, ZeroBaselineOfTheFirstTenSamples)
{
    struct Case {
        const char* file;
        int channel;
        float baseline;
    };
    // Channels are zero-based: 15 is the last of 16 in the Eb015 and sgi_int files, and 27 is the
    // last of 28 in the Gait file.
    const Case cases[] = {
        {"Eb015vr.c3d", 0, 2108.9f}, {"Eb015si.c3d", 15, 1961.0f}, {"Gait.c3d", 0, 29.4f},
        {"Gait.c3d", 27, 17.6f},     {"DEC_INT.C3D", 0, 2063.3f},  {"sgi_int.c3d", 15, 1957.6f},
    };
    for (const Case& c : cases) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + c.file))) << c.file;
        EXPECT_FLOAT_EQ(h.C3d().GetAnalogZeroOffset(c.channel), c.baseline) << c.file << " " << c.channel;
    }
}

TEST(RealSamples, ForeignFilesAndTheEmptyFileAreRefused)
{
    // The empty file fails the header read; the four other files pass it but are refused as not
    // C3D.
    const std::pair<const char*, const char*> files[] = {
        {"c3d/Empty.c3d", "[CC3d::GetFileHeader()] Error reading data from file"},
        {"foreign/delsys.emg", "This is not a C3D File"},
        {"foreign/kistler-bioware.dat", "This is not a C3D File"},
        {"foreign/truncated.anc", "This is not a C3D File"},
        {"foreign/561XXA01.ANG", "This is not a C3D File"},
    };
    for (const auto& [file, message] : files) {
        CC3dReadHarness h;
        EXPECT_FALSE(h.ReadFile(SamplePath(file))) << file;
        EXPECT_EQ(h.Box(), message) << file;
        // Each refusal shows exactly one box and writes exactly one log line, with the path prefix
        // and a CR LF ending.
        EXPECT_EQ(h.Ui().calls.size(), 1u);
        EXPECT_EQ(h.Log(), "ERROR in " + SamplePath(file) + " : " + message + "\r\n");
    }
}

}  // namespace
