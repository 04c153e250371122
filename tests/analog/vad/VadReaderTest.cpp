/*
 * Checks how the VAD reader takes a data file apart: the tag and header, the channel descriptions,
 * and the 16-bit samples of each channel. It also checks the messages and log lines the reader
 * gives when it refuses a file. Each test builds bytes with CVadFixture, writes them through
 * CVadReadHarness, reads them, and inspects the reader's fields, message box and log. A refused
 * read must leave no sample buffers; the size checks also run in a forked child under an
 * address-space limit. The video-frame count derived from the two rates is checked last.
 */
#include "analog/vad/VadReadHarness.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One change to the default fixture, the message it should cause and the frames it should leave;
// with no change the fixture reads 10 frames.
struct HeaderCase {
    const char* name;
    std::function<void(CVadFixture&)> change;
    const char* box;      // "" when the file opens
    uint32_t frames;      // samples per channel after a good read
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class VadHeader : public ::testing::TestWithParam<HeaderCase> {};

// OddTotalDropsTheRemainder has 1001 samples over two channels, read as 500 frames.
// BytesAfterTheFramesIgnored writes 12 frames but announces 20 samples, so 10 are read. The tag
// matches in any letter case, but not with a zero byte inside.
const HeaderCase kHeaderCases[] = {
    {"UpperCaseTag", [](CVadFixture&) {}, "", 10},
    {"LowerCaseTagReads", [](CVadFixture& f) { f.tag = "!vad"; }, "", 10},
    {"MixedCaseTagReads", [](CVadFixture& f) { f.tag = "!VaD"; }, "", 10},
    {"ZeroByteInTagRefused", [](CVadFixture& f) { f.tag = std::string("!V\0D", 4); },
     "Incorrect File version information", 0},
    {"OtherTagRefused", [](CVadFixture& f) { f.tag = "VAD!"; }, "Incorrect File version information", 0},
    {"HeaderOf21Bytes", [](CVadFixture& f) { f.channels = 0; f.frames = 0; f.cutBytes = 1; },
     "Incorrect amount of data data read", 0},
    {"NoChannels", [](CVadFixture& f) { f.channels = 0; f.total = 20; }, "Incorrect number of channels", 0},
    {"NegativeChannels", [](CVadFixture& f) { f.channels = -1; f.frames = 0; f.total = 20; },
     "Incorrect number of channels", 0},
    {"OddTotalDropsTheRemainder", [](CVadFixture& f) { f.frames = 501; f.total = 1001; }, "", 500},
    {"TotalBelowChannels", [](CVadFixture& f) { f.channels = 3; f.frames = 0; f.total = 2; },
     "Not Enough memory to read data", 0},
    {"ChannelDescriptionCut", [](CVadFixture& f) { f.frames = 0; f.total = 0; f.cutBytes = 1; },
     "Incorrect amount of channel desc data read", 0},
    {"LastFrameOneByteShort", [](CVadFixture& f) { f.cutBytes = 1; }, "Error reading data from file", 0},
    {"BytesAfterTheFramesIgnored", [](CVadFixture& f) { f.frames = 12; f.total = 20; }, "", 10},
    {"MoreThan65535FramesAnnounced", [](CVadFixture& f) { f.channels = 1; f.frames = 2; f.total = 65536; },
     "Error reading data from file", 0},
};

TEST_P(VadHeader, OpensOrRefusesWithItsMessage)
{
    const HeaderCase& c = GetParam();
    CVadFixture fixture;
    c.change(fixture);
    CVadReadHarness h;
    const bool ok = h.Read(fixture);
    const std::string box = c.box;
    // A read succeeds exactly when no message is expected; on success no box appears and m_bLoaded
    // is set.
    EXPECT_EQ(ok, box.empty());
    if (box.empty()) {
        EXPECT_TRUE(h.Ui().calls.empty());
        EXPECT_EQ(h.Reader().m_nFrames, c.frames);
        EXPECT_EQ(h.Reader().m_bLoaded, 1);
        return;
    }
    EXPECT_EQ(h.Box(), box);
    // The log repeats the box text after the same "ERROR in <path> : " prefix and ends in CR LF.
    EXPECT_EQ(h.Log(), "ERROR in " + h.Reader().m_strFilePath + " : " + box + "\r\n");
    EXPECT_EQ(h.Reader().m_bLoaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VadHeader, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 3 channels of 40 frames give 120 total samples. Trailing blanks and tabs are cut from labels and
// descriptions. The sample rule gives odd channels negative values, so a swap of channel or sign
// would show.
TEST(VadReader, KeepsHeaderValuesSamplesAndChannelDescriptions)
{
    CVadFixture fixture;
    fixture.channels = 3;
    fixture.frames = 40;
    fixture.videoRate = 60;
    fixture.videoSync = -5;
    fixture.analogRate = 1200;
    fixture.descs = {{"ABCDEFGHIJKL", std::string(32, 'd')}, {"emg  \t", "left  "}, {"", ""}};
    fixture.sample = [](int c, uint32_t f) { return static_cast<int16_t>(c % 2 ? -1 - int(f) * 7 : int(f) * 31 + c); };
    CVadReadHarness h;
    ASSERT_TRUE(h.Read(fixture));
    const CVad& vad = h.Reader();
    EXPECT_EQ(vad.m_nVideoRate, 60);
    EXPECT_EQ(vad.m_nVideoSync, -5);
    EXPECT_EQ(vad.m_fAnalogRate, 1200.0f);
    EXPECT_EQ(vad.m_nTotalSamples, 120u);
    EXPECT_EQ(vad.m_nChannels, 3);
    ASSERT_EQ(vad.m_chanDescs.size(), 3u);
    EXPECT_EQ(vad.m_chanDescs[0].m_strLabel, "ABCDEFGHIJKL");
    EXPECT_EQ(vad.m_chanDescs[0].m_strDescription, std::string(32, 'd'));
    EXPECT_EQ(vad.m_chanDescs[1].m_strLabel, "emg");
    EXPECT_EQ(vad.m_chanDescs[1].m_strDescription, "left");
    EXPECT_EQ(vad.m_chanDescs[1].m_nInfo1, 1);
    EXPECT_EQ(vad.m_chanDescs[1].m_nInfo2, 101);
    EXPECT_EQ(vad.m_chanDescs[2].m_strLabel, "");
    ASSERT_EQ(vad.m_bDataAllocated, 1);
    ASSERT_EQ(vad.m_data.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(vad.m_data[c].m_pSamples.Size(), 40u);
        for (uint32_t f = 0; f < 40; ++f)
            ASSERT_EQ(vad.m_data[c].m_pSamples.Ints()[f], fixture.sample(c, f)) << c << "/" << f;
    }
}

// The largest frame count, 65535, is read through to index 65534 on one channel.
TEST(VadReader, ReadsTheLargestFrameCountToItsLastSample)
{
    CVadFixture fixture;
    fixture.channels = 1;
    fixture.frames = 65535;
    CVadReadHarness h;
    ASSERT_TRUE(h.Read(fixture));
    ASSERT_EQ(h.Reader().m_nFrames, 65535u);
    EXPECT_EQ(h.Reader().m_data[0].m_pSamples.Ints()[65534], fixture.sample(0, 65534));
}

// A read refused for its size must not have reserved the buffers it announced: with
// 32767 channels of 65536 frames they would take 4 GiB.
bool RefusedWithoutBuffers(CVadReadHarness& h, const CVadFixture& fixture)
{
    // Refused means the size message, an empty m_data and a cleared allocation flag, all at once.
    return !h.Read(fixture) && h.Box() == "Error reading data from file" && h.Reader().m_data.empty() &&
           h.Reader().m_bDataAllocated == 0;
}

// Three announcements the file cannot back: 32767 channels of 65536 frames, 32767 channels of
// 65535 frames with no frame bytes, and one channel whose last sample lacks a byte.
std::vector<CVadFixture> HugeAnnouncements()
{
    CVadFixture tooMany;
    tooMany.channels = 32767;
    tooMany.frames = 0;
    tooMany.total = 32767u * 65536u;
    CVadFixture short1 = tooMany;
    short1.total = 32767u * 65535u;  // fits the counter, but the file holds no frame
    CVadFixture oneByteShort;
    oneByteShort.channels = 1;
    oneByteShort.frames = 100;
    oneByteShort.cutBytes = 1;
    return {tooMany, short1, oneByteShort};
}

TEST(VadReader, RefusesAnnouncedFramesTheFileLacksBeforeAllocating)
{
    for (const CVadFixture& fixture : HugeAnnouncements()) {
        CVadReadHarness h;
        EXPECT_TRUE(RefusedWithoutBuffers(h, fixture)) << h.Box();
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// The same under a small address-space limit, in a child: an allocation before the
// check would end in the memory message (or the child's death) instead.
TEST(VadReader, RefusesHugeAnnouncementsUnderAnAddressSpaceLimit)
{
    CVadReadHarness h;
    const std::vector<CVadFixture> fixtures = HugeAnnouncements();
    // The harness is built before the fork so the child reuses it; only the child lowers its
    // limit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first statm field is the process size in pages; the limit allows that plus 512 MiB,
        // far below the gigabytes an early allocation would ask for.
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (512u << 20);
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_AS, &rl);
        bool all = true;
        // The refusal is evaluated first so every fixture is read even after one fails.
        for (const CVadFixture& fixture : fixtures)
            all = RefusedWithoutBuffers(h, fixture) && all;
        // _exit ends the child without running exit handlers; the parent learns the result only
        // from the exit status.
        _exit(all ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

// Cuts the 3-channel, 4-frame file to every length from 0 to whole: only the full file reads, each
// shorter one gives exactly one box, and its data stays empty.
TEST(VadReader, EveryPrefixOfAFileIsRefusedWithAMessageOrRead)
{
    CVadFixture fixture;
    fixture.channels = 3;
    fixture.frames = 4;
    const std::vector<uint8_t> whole = fixture.Build();
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        CVadFixture cut = fixture;
        cut.cutBytes = whole.size() - size;
        CVadReadHarness h;
        const bool ok = h.Read(cut);
        EXPECT_EQ(ok, size == whole.size()) << size;
        EXPECT_EQ(h.Ui().calls.size(), ok ? 0u : 1u) << size;
        EXPECT_EQ(h.Reader().m_data.empty(), !ok) << size;
    }
}

// A missing path and a directory give the two different open messages.
TEST(VadReader, ReportsFilesThatDoNotOpen)
{
    CVadReadHarness h;
    EXPECT_FALSE(h.ReadFile(h.Path("missing.vad")));
    EXPECT_EQ(h.Box(), "The file could not be located");
    ASSERT_EQ(::mkdir(h.Path("dir.vad").c_str(), 0755), 0);
    EXPECT_FALSE(h.ReadFile(h.Path("dir.vad")));
    EXPECT_EQ(h.Box(), "The file could not be accessed");
}

// Samples per frame is the analogue rate divided by the video rate in whole numbers, and the video
// frames are the frames divided by that.
struct RateCase {
    int16_t video;
    int32_t analog;
    uint32_t frames;
    int samplesPerFrame;
    int videoFrames;
};

// 1000/50 = 20 samples per frame and 100/20 = 5 video frames; 1000/60 = 16 and 100/16 = 6. A video
// rate of 0, below 0 or above the analogue rate, or an analogue rate of 0 or less, gives 0 for
// both. 999 frames at 1000 per frame give 0 video frames.
TEST(VadReader, CountsVideoFramesFromTheRatesOrGivesZero)
{
    const RateCase cases[] = {
        {50, 1000, 100, 20, 5},  {60, 1000, 100, 16, 6}, {0, 1000, 100, 0, 0},  {-5, 1000, 100, 0, 0},
        {1001, 1000, 100, 0, 0}, {50, 0, 100, 0, 0},     {50, -1000, 100, 0, 0}, {1, 1000, 999, 1000, 0},
        {1, 1, 65535, 1, -1},  // 65535 frames in a signed 16-bit cell
    };
    for (const RateCase& c : cases) {
        CVadFixture fixture;
        fixture.channels = 1;
        fixture.videoRate = c.video;
        fixture.analogRate = c.analog;
        fixture.frames = c.frames;
        CVadReadHarness h;
        ASSERT_TRUE(h.Read(fixture)) << h.Box();
        EXPECT_EQ(h.Reader().SamplesPerVideoFrame(), c.samplesPerFrame) << c.video << " " << c.analog;
        EXPECT_EQ(h.Param("Point", "Frames").WordAt(0), c.videoFrames) << c.video << " " << c.analog;
    }
}

}  // namespace
