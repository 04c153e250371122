/*
 * Tests CBts against a real BTS recording of eight channels and 4564 frames: header numbers and
 * texts, chosen and extreme samples, agreement sample by sample with a C3D file of the same trial,
 * and the message each truncated copy of the file gives. The truncation test reuses one harness
 * and one copied file, cutting it shorter on each pass.
 */
#include "BtsReadHarness.h"

#include "c3d/C3d.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <unistd.h>

namespace {

const std::string kRealFile = "bts/1123xa01.EMG";
constexpr int kChannels = 8;
constexpr uint32_t kFrames = 4564;

// Values read from the file's bytes at their documented offsets.
TEST(BtsRealFile, HeadersAndTextsAsStored)
{
    CBtsReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath(kRealFile))) << h.Box();
    const CBts& r = h.Bts();
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(r.m_bLoaded, 1);
    // All samples are read inside a single busy scope.
    EXPECT_EQ(h.Ui().busyScopes, 1);

    const std::array<std::pair<const char*, int64_t>, 11> numbers{{
        {"channels", r.GetStoredChannelCount()},
        {"rate", r.GetRate()},
        {"start s", r.GetStartSeconds()},
        {"start ms", r.GetStartMilliseconds()},
        {"end s", r.GetEndSeconds()},
        {"end ms", r.GetEndMilliseconds()},
        {"frames", r.m_nFrames},
        {"execution", r.GetExecution()},
        {"footswitch", r.GetFswPresent()},
        {"buffers", static_cast<int64_t>(r.m_data.size())},
        {"parameters", static_cast<int64_t>(r.m_params.size())},
    }};
    // In the order of numbers above: 4 s 564 ms at 1000 Hz gives the 4564 frames, with one buffer
    // per channel and thirteen parameters.
    const std::array<int64_t, 11> expected{8, 1000, 0, 0, 4, 564, 4564, 2, 0, 8, 13};
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i].second, expected[i]) << numbers[i].first;

    const char* labels[kChannels] = {"R_RF    ", "R_BFCL  ", "R_TA    ", "R_GAL   ",
                                     "L_RF    ", "L_BFCL  ", "L_TA    ", "L_GAL   "};
    // Slots past the eighth channel hold zeros and blank texts.
    for (int slot = 0; slot < CBts::kSlots; ++slot) {
        const bool used = slot < kChannels;
        EXPECT_EQ(r.GetChannelLabel(slot), used ? labels[slot] : "        ") << slot;
        EXPECT_EQ(r.GetChannelUnits(slot), used ? "mV  " : "    ") << slot;
        EXPECT_EQ(r.GetScale(slot), used ? 1 : 0) << slot;
        EXPECT_EQ(r.GetGain(slot), used ? 1 : 0) << slot;
        EXPECT_EQ(r.GetHpfreq(slot), used ? 10 : 0) << slot;
        EXPECT_EQ(r.GetLpfreq(slot), used ? 500 : 0) << slot;
        EXPECT_EQ(r.GetRectification(slot), 0) << slot;
        EXPECT_EQ(r.GetIntegral(slot), 0) << slot;
    }
    // The stored setup file name reads as 12 blanks.
    EXPECT_EQ(r.GetSetupFile(), std::string(12, ' '));
}

TEST(BtsRealFile, SamplesAsStored)
{
    CBtsReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath(kRealFile))) << h.Box();
    const CBts& r = h.Bts();
    ASSERT_EQ(r.m_data.size(), size_t{kChannels});
    struct Row {
        uint32_t frame;  // from 1
        std::array<int, kChannels> samples;
    };
    const Row rows[] = {
        {1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1001, {1, -6, 18, 2, 0, 0, 42, 2}},
        {2001, {-2, 0, -9, 35, -4, -27, -6, -3}},
        {4564, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows)
        for (int c = 0; c < kChannels; ++c)
            EXPECT_EQ(r.m_data[c].m_pSamples.Ints()[row.frame - 1], row.samples[c]) << row.frame << " " << c;

    const int minima[kChannels] = {-22, -46, -135, -121, -12, -73, -192, -181};
    const int maxima[kChannels] = {41, 74, 124, 84, 17, 112, 209, 130};
    for (int c = 0; c < kChannels; ++c) {
        const CSampleBuffer& samples = r.m_data[c].m_pSamples;
        ASSERT_EQ(samples.Size(), size_t{kFrames});
        // Extremes of each channel over all 4564 samples.
        const auto [low, high] = std::minmax_element(samples.Ints(), samples.Ints() + samples.Size());
        EXPECT_EQ(*low, minima[c]) << c;
        EXPECT_EQ(*high, maxima[c]) << c;
    }
}

// The same trial stored by another program as a C3D file with real samples in volts
// per count of 5/1024: every sample must agree.
TEST(BtsRealFile, EqualsTheC3dStoreOfTheTrialSampleBySample)
{
    CBtsReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath(kRealFile))) << h.Box();
    CScriptedUi ui;
    CTavix2App app(ui);
    CC3d c3d(app);
    c3d.m_strFilePath = SamplePath("c3d/1123x01EMG.c3d");
    ASSERT_TRUE(c3d.ReadC3dFile());
    ASSERT_EQ(c3d.m_analog.size(), size_t{kChannels});
    ASSERT_EQ(c3d.GetAnalogSampleCount(), uint64_t{kFrames});
    int mismatches = 0;
    for (int c = 0; c < kChannels; ++c) {
        for (uint32_t f = 0; f < kFrames; ++f) {
            // 5/1024 is exact in binary floating point, so each product is exact and == can
            // compare it with the C3D's stored value.
            const double bts = h.Bts().m_data[c].m_pSamples.Ints()[f] * 0.0048828125;
            // Only the first four mismatches are reported; the count goes on.
            if (bts != c3d.m_analog[c].m_pSamples.At(f) && ++mismatches < 5)
                ADD_FAILURE() << "channel " << c << " frame " << f << ": " << bts << " vs "
                              << c3d.m_analog[c].m_pSamples.At(f);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Cut after every byte: each prefix fails with the message of the part it lacks, and
// only the whole data reaches the allocation and the read.
TEST(BtsRealFile, EveryPrefixFailsWithTheMessageOfWhatIsMissing)
{
    CBtsReadHarness h;
    const std::string path = h.Dir().File("cut.emg");
    std::filesystem::copy_file(SamplePath(kRealFile), path);
    // copy_file keeps the sample's permissions, so owner write is added before truncate can
    // shorten the copy.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    const size_t size = std::filesystem::file_size(path);
    std::string wrong;
    // Counts down from the full size to 0, so each pass only shortens the file.
    for (size_t length = size + 1; length-- > 0;) {
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(length)), 0);
        const bool ok = h.ReadFile(path);
        // The headers end at 512 and 1024 bytes and the data at 1024 + 4564 × 8 × 2 = 74048, so
        // any shorter file lacks frames.
        const char* expected = length < 512     ? "Could not access the first Header of the file"
                               : length < 1024  ? "Could not access the second Header of the file"
                               : length < 74048 ? "Not all frames could be read"
                                                : "";
        // A failed read shows exactly one box, keeps no buffers and never enters the busy scope; a
        // good one reads all 4564 frames.
        const bool right = ok == (*expected == '\0') && h.Box() == expected &&
                           h.Boxes().size() == (ok ? 0u : 1u) && h.Bts().m_data.empty() != ok &&
                           h.Ui().busyScopes == (ok ? 1 : 0) && (!ok || h.Bts().m_nFrames == kFrames);
        // Only the longest failing length is kept, being the first met while counting down.
        if (!right && wrong.empty())
            wrong = std::to_string(length) + ": " + h.Box();
    }
    EXPECT_EQ(wrong, "") << "first wrong prefix length";
}

struct ForeignFile {
    const char* file;
    const char* box;  // empty: refused silently
};

void PrintTo(const ForeignFile& c, std::ostream* os)
{
    *os << c.file;
}

class BtsForeignFile : public testing::TestWithParam<ForeignFile> {};

TEST_P(BtsForeignFile, IsRefused)
{
    CBtsReadHarness h;
    EXPECT_FALSE(h.ReadFile(SamplePath(std::string("foreign/") + GetParam().file)));
    EXPECT_EQ(h.Box(), GetParam().box);
    EXPECT_LE(h.Boxes().size(), 1u);
    EXPECT_TRUE(h.Bts().m_data.empty());
    EXPECT_TRUE(h.Bts().m_params.empty());
}

// Files from other programs: times that fail the start-before-end check give that message, while
// channel counts past the supported slots are refused without one.
INSTANTIATE_TEST_SUITE_P(Samples, BtsForeignFile,
                         testing::Values(ForeignFile{"delsys.emg", "Start Time is Greater than End Time"},
                                         ForeignFile{"561XXA01.ANG", "Start Time is Greater than End Time"},
                                         ForeignFile{"kistler-bioware.dat", ""},  // 80 channels
                                         ForeignFile{"truncated.anc", ""}));      // 14 949 channels

}  // namespace
