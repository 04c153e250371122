/*
 * Reads the shared sample recording and pins its header fields, its scales, spot samples across
 * the first block boundary, and the sums and extremes of both channels. It also checks that every
 * file in the foreign samples directory is refused.
 */
#include "CodReadHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

namespace {

struct FramePair {
    uint32_t m_nFrame;  // from 1
    int m_nFirst;
    int m_nSecond;
};

// Values decoded by hand from the file's bytes: the header's interval (byte 28) is
// 1/2400 s and its two time stamps lie 60 s apart, which 144000 frames fill exactly.
TEST(CodSamples, TheSharedFileReadsExactly)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath("codas/20190923-T1.WDQ")));
    const CCod& cod = h.Cod();
    EXPECT_EQ(cod.m_bExtendedHeader, 0);
    EXPECT_EQ(cod.m_nChannels, 2);
    EXPECT_EQ(cod.m_fRate, 2400.0f);
    EXPECT_EQ(cod.m_nFrames, 144000u);
    for (int ch = 0; ch < 2; ++ch) {
        // 1/8192 exactly, from each channel's line; having no intercept leaves an offset of +0.
        EXPECT_EQ(cod.GetAnalogScale(ch), 0.0001220703125f);
        EXPECT_EQ(cod.GetAnalogOffset(ch), 0.0f);
        EXPECT_FALSE(std::signbit(cod.GetAnalogOffset(ch)));
    }
    EXPECT_EQ(cod.GetGeneralScale(), 1.0f);
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_TRUE(h.LogLines().empty());

    ASSERT_EQ(cod.m_data.size(), 2u);
    const int16_t* first = cod.m_data[0].m_pSamples.Ints();
    const int16_t* second = cod.m_data[1].m_pSamples.Ints();
    ASSERT_EQ(cod.m_data[0].m_pSamples.Size(), 144000u);
    // Frames 1024 and 1025 sit on either side of the first 1024-frame block boundary.
    for (const FramePair& p : {FramePair{1, 2, 0}, FramePair{2, 1, 0}, FramePair{1001, 1, -2},
                               FramePair{1024, 2, 2}, FramePair{1025, 2, 1}, FramePair{144000, 1, 0}}) {
        EXPECT_EQ(first[p.m_nFrame - 1], p.m_nFirst) << "frame " << p.m_nFrame;
        EXPECT_EQ(second[p.m_nFrame - 1], p.m_nSecond) << "frame " << p.m_nFrame;
    }
    // Sums and extremes cover every sample, not just the spot checks.
    EXPECT_EQ(std::accumulate(first, first + 144000, int64_t{0}), 213402);
    EXPECT_EQ(std::accumulate(second, second + 144000, int64_t{0}), 20291);
    EXPECT_EQ(*std::min_element(first, first + 144000), -6);
    EXPECT_EQ(*std::max_element(first, first + 144000), 6);
    EXPECT_EQ(*std::min_element(second, second + 144000), -6);
    EXPECT_EQ(*std::max_element(second, second + 144000), 5);
}

TEST(CodSamples, ForeignFilesAreRefused)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SamplePath("foreign"))) {
        const std::string name = entry.path().string();
        ++files;
        CCodReadHarness h;
        EXPECT_FALSE(h.ReadFile(name)) << name;
        // Each foreign file gets the same refusal and leaves no data or parameters behind.
        EXPECT_EQ(h.Boxes(), std::vector<std::string>{"ERROR: This is not a CODAS File"}) << name;
        EXPECT_TRUE(h.Cod().m_data.empty() && h.Cod().m_params.empty()) << name;
    }
    // Requiring at least four files keeps an emptied directory from passing.
    EXPECT_GE(files, 4);
}

}  // namespace
