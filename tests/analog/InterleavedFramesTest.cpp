/*
 * Checks ReadInterleavedFrames, which splits frames of little-endian 16-bit words, one word per
 * channel, into per-channel arrays. Lay writes seeded random bytes at frame offsets built from a
 * start and one of three layouts: packed, gapped or an uneven list. Expected and WholeFrames model
 * a plain front-to-back read, including zeros past a cut end. Each case compares every sample and
 * the count of whole frames.
 */
#include "analog/InterleavedFrames.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <vector>

namespace {

struct FrameCase {
    const char* name;
    int channels;
    uint64_t frames;
    uint64_t start;
    uint64_t gap = 0;        // bytes after every frame
    bool uneven = false;     // besides, now and then a few bytes more, so the frames go by a list
    // Right shift applied to every word; it is arithmetic because the word is signed.
    int shift = 0;
    uint64_t missing = 0;    // bytes of the frames the file lacks at its end
};

// Frames over several jobs and chunks of the read, as the readers' files lay them out.
const FrameCase kCases[] = {
    {"one channel, several jobs", 1, 300001, 0},
    {"eight channels after two headers", 8, 100003, 1024},
    {"wide frames, chunks within a job", 700, 9000, 22},
    {"records of a header, samples and padding", 5, 50000, 10, 14},
    {"records with filler of odd lengths between them", 6, 30000, 10, 10, true},
    {"words keeping their upper 14 bits", 2, 70000, 1156, 0, false, 2},
    {"a file cut within the last frame", 3, 70000, 0, 0, false, 0, 3},
    {"a file that ends thousands of frames early", 4, 70000, 40, 0, false, 0, 8 * 20001 + 5},
    {"a single frame cut within its last word", 9, 1, 7, 0, false, 0, 1},
    {"frames that fill a chunk exactly, one more", 32, 3 * 4096 + 1, 0},
    {"a frame larger than a chunk, the last cut", 140001, 3, 3, 0, false, 0, 5},
};

struct FrameFile {
    std::vector<uint8_t> bytes;
    std::vector<uint64_t> offsets;  // where every frame starts
};

FrameFile Lay(const FrameCase& c)
{
    // Seeded from the case, so every run lays the same bytes.
    std::mt19937 random(static_cast<unsigned>(c.frames * 31 + c.channels));
    FrameFile file;
    uint64_t at = c.start;
    for (uint64_t f = 0; f < c.frames; ++f) {
        file.offsets.push_back(at);
        // Uneven files add 1 to 7 bytes after each frame where f % 97 == 3. For example, with 5
        // channels, gap 14 and start 10, each frame takes 24 bytes, so frame 1 starts at 34.
        at += 2 * static_cast<uint64_t>(c.channels) + c.gap + (c.uneven && f % 97 == 3 ? 1 + f % 7 : 0);
    }
    // The gap after the last frame is not written, so the file ends with the last frame's samples
    // before the missing bytes are cut.
    file.bytes.resize(at - c.gap);
    for (uint8_t& b : file.bytes)
        b = static_cast<uint8_t>(random());
    file.bytes.resize(file.bytes.size() - c.missing);
    return file;
}

// What a front-to-back read of the bytes gives: bytes past the end read as 0.
int16_t Expected(const FrameFile& file, const FrameCase& c, uint64_t f, int channel)
{
    const uint64_t at = file.offsets[f] + 2 * static_cast<uint64_t>(channel);
    const auto byte = [&](uint64_t i) { return i < file.bytes.size() ? file.bytes[i] : uint8_t{0}; };
    // Low byte first. A byte lost to the cut reads as zero, so a half word keeps only the byte
    // that is present.
    const auto word = static_cast<int16_t>(byte(at) | byte(at + 1) << 8);
    return static_cast<int16_t>(word >> c.shift);
}

uint64_t WholeFrames(const FrameFile& file, const FrameCase& c)
{
    uint64_t f = 0;
    // Counts frames up to the first whose bytes are not all present. In the case that ends
    // thousands of frames early, 160013 bytes are cut from 8-byte frames that start at 40, which
    // leaves 49998 whole frames.
    while (f < c.frames && file.offsets[f] + 2 * static_cast<uint64_t>(c.channels) <= file.bytes.size())
        ++f;
    return f;
}

TEST(InterleavedFrames, EverySampleLandsWhereAFrontToBackReadPutsIt)
{
    CTempDir dir;
    for (const FrameCase& c : kCases) {
        const FrameFile laid = Lay(c);
        ASSERT_TRUE(WriteFileBytes(dir.File("frames"), laid.bytes));
        CFileSource file;
        FileErrorCause cause = FileErrorCause::None;
        ASSERT_TRUE(file.Open(dir.File("frames"), cause));
        // A marker in every sample, so one left unwritten shows.
        std::vector<std::vector<int16_t>> samples(static_cast<size_t>(c.channels),
                                                  std::vector<int16_t>(c.frames, 0x7777));
        std::vector<int16_t*> dest;
        for (std::vector<int16_t>& channel : samples)
            dest.push_back(channel.data());
        // The stride is passed as zero for packed frames, as FramePlacement(0) below also does. A
        // gapped stride is the frame's bytes plus the gap, and uneven cases give the laid offsets
        // instead.
        FramePlacement at(c.start, c.gap != 0 ? 2 * static_cast<uint64_t>(c.channels) + c.gap : 0);
        if (c.uneven)
            at.m_offsets = laid.offsets;
        const FramesRead read = ReadInterleavedFrames(file, at, c.frames, dest, c.shift);
        EXPECT_EQ(read.m_nError, 0) << c.name;
        EXPECT_FALSE(read.m_bRefused) << c.name;
        EXPECT_EQ(read.m_nWhole, WholeFrames(laid, c)) << c.name;
        uint64_t wrong = 0;
        for (int ch = 0; ch < c.channels; ++ch)
            for (uint64_t f = 0; f < c.frames; ++f)
                wrong += samples[static_cast<size_t>(ch)][f] != Expected(laid, c, f, ch);
        EXPECT_EQ(wrong, 0u) << c.name;
    }
}

TEST(InterleavedFrames, AFailedReadGivesItsErrorAndNoFrames)
{
    CFileSource closed;
    std::vector<int16_t> channel(10);
    int16_t* dest[] = {channel.data()};
    // A source that was never opened fails its first read with EBADF, and no frame counts as
    // whole.
    const FramesRead read = ReadInterleavedFrames(closed, FramePlacement(0), channel.size(), dest);
    EXPECT_EQ(read.m_nError, EBADF);
    EXPECT_EQ(read.m_nWhole, 0u);
}

}  // namespace
