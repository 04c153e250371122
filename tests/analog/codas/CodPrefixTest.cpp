/*
 * Cuts CODAS files to many lengths and reads each prefix with CCodReadHarness. Each read is
 * checked for the refusal message, the short-file warning, the frame count, and every sample
 * against a read of the whole file. Both the shared recording and an extended-header fixture are
 * covered.
 */
#include "CodReadHarness.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// Reads every given prefix of bytes, longest first, from one file cut shorter each
// time, and checks it against what the whole file gives: refused before the data
// start, refused with no whole frame, else the frames present, the same samples.
void CheckPrefixes(const std::vector<uint8_t>& bytes, std::vector<size_t> lengths, uint64_t dataStart)
{
    CCodReadHarness whole;
    ASSERT_TRUE(whole.ReadBytes(bytes, "whole.dat"));
    const CCod& full = whole.Cod();
    const uint64_t frameBytes = 2 * uint64_t(full.m_nChannels);
    const std::string path = whole.Dir().File("prefix.dat");
    WriteFileBytes(path, bytes);
    // Longest first, because shrinking with resize_file drops bytes, while growing would pad with
    // zeros rather than restore the original bytes.
    std::sort(lengths.rbegin(), lengths.rend());
    CCodReadHarness h;
    for (size_t length : lengths) {
        std::filesystem::resize_file(path, length);
        const bool read = h.ReadFile(path);
        // Whole frames past the data start, capped at the header's count. The shared file cut to
        // 1300 bytes gives (1300 - 1156) / 4 = 36 frames; at full length the 144004 that fit are
        // capped to the 144000 announced.
        const uint64_t frames = length < dataStart ? 0 : std::min<uint64_t>((length - dataStart) / frameBytes, full.m_nFrames);
        if (length < dataStart) {
            ASSERT_EQ(h.Boxes(), Lines{"ERROR: This is not a CODAS File"}) << length;
        } else if (frames == 0) {
            ASSERT_EQ(h.Boxes(), Lines{"ERROR: Not Enough memory to read data"}) << length;
        } else {
            ASSERT_TRUE(read) << length;
            ASSERT_TRUE(h.Boxes().empty()) << length;
            const Lines warned = frames < full.m_nFrames
                ? Lines{"Warning: The file holds " + std::to_string(frames) + " of the " + std::to_string(full.m_nFrames) +
                        " frames its header announces"}
                : Lines{};
            ASSERT_EQ(h.LogLines(), warned) << length;
            ASSERT_EQ(h.Cod().m_nFrames, frames) << length;
            for (int j = 0; j < full.m_nChannels; ++j)
                ASSERT_TRUE(std::equal(full.m_data[j].m_pSamples.Ints(), full.m_data[j].m_pSamples.Ints() + frames,
                                       h.Cod().m_data[j].m_pSamples.Ints()))
                    << length << " channel " << j;
        }
        // Reading succeeds exactly when at least one whole frame is present.
        ASSERT_EQ(read, frames > 0) << length;
    }
}

TEST(CodPrefix, EveryPrefixOfTheSharedFile)
{
    const std::string whole = ReadFileBytes(SamplePath("codas/20190923-T1.WDQ"));
    const std::vector<uint8_t> bytes(whole.begin(), whole.end());
    ASSERT_EQ(bytes.size(), 577173u);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 1300; ++n)
        lengths.push_back(n);
    // A stride of 1021 bytes, one more than a multiple of 4, lands cuts at every position within a
    // 4-byte frame.
    for (size_t n = 1300 + 1021; n < bytes.size(); n += 1021)
        lengths.push_back(n);
    lengths.push_back(bytes.size());
    CheckPrefixes(bytes, lengths, 1156);
}

TEST(CodPrefix, EveryPrefixOfAnExtendedFile)
{
    CodasFixture f;
    f.m_bExtended = true;
    f.Channels(3, 300).Frames(40);
    // Three trailer bytes are fewer than one 6-byte frame, so the full file still reads the 40
    // announced frames.
    f.m_trailer = {1, 2, 3};
    const std::vector<uint8_t> bytes = f.Bytes();
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= bytes.size(); ++n)
        lengths.push_back(n);
    CheckPrefixes(bytes, lengths, 5296);
}

}  // namespace
