/*
 * Checks how the MAC reader takes the header line: which malformed headers are refused with no
 * message box and no log line, how duration, rate numerator and divisor give the rate and the
 * announced frame count, and that a count the file cannot hold is refused before any memory is
 * sized by it. Each case goes through CMacReadHarness, which writes the fixture text to a
 * temporary file and reads it with a fresh CMac. The PrintTo overloads give each parameterised
 * case its own name in the test output.
 */
#include "MacReadHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <sys/resource.h>

namespace {

// Files refused without a box or a log line: the document decides what the user sees.
struct SilentCase {
    // Used as the test name through PrintTo and PrintToStringParamName, so it may hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
};

void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

// Starts from the example fixture so that only the header differs from a file that otherwise
// reads.
CMacFixture WithHeader(const std::string& header)
{
    CMacFixture f = CMacFixture::Example();
    f.header = header;
    return f;
}

class MacSilentRefusals : public testing::TestWithParam<SilentCase> {};

// A silent refusal must also leave the reader as empty as it started: no groups, parameters or
// data, and not loaded.
TEST_P(MacSilentRefusals, ShowNothingAndLogNothing)
{
    CMacReadHarness h;
    EXPECT_FALSE(h.ReadText(GetParam().text));
    EXPECT_EQ(h.Boxes(), 0u);
    EXPECT_EQ(h.Log(), "");
    EXPECT_TRUE(h.Mac().m_groups.empty());
    EXPECT_TRUE(h.Mac().m_params.empty());
    EXPECT_TRUE(h.Mac().m_data.empty());
    EXPECT_EQ(h.Mac().m_bLoaded, 0);
}

// A trailing blank or tabs make the header fail, although runs of blanks between tokens are
// accepted (see LeadingEmptyLinesAndRunsOfBlanksInTheHeader); the last two cases end the file
// before any data line.
INSTANTIATE_TEST_SUITE_P(
    Header, MacSilentRefusals,
    testing::Values(SilentCase{"BlankAfterTheSixthToken", WithHeader("a b 10 1000 1 2 ").Build()},
                    SilentCase{"TabSeparated", WithHeader("a\tb\t10\t1000\t1\t2").Build()},
                    SilentCase{"FiveTokens", WithHeader("a b 10 1000 1").Build()},
                    SilentCase{"SevenTokens", WithHeader("a b 10 1000 1 2 3").Build()},
                    SilentCase{"OnlyEmptyLines", "\n\r\n\n"},
                    SilentCase{"EmptyFile", ""},
                    SilentCase{"ChannelsMinusOne", WithHeader("a b 10 1000 1 -1").Build()},
                    SilentCase{"Channels32768", WithHeader("a b 10 1000 1 32768").Build()},
                    SilentCase{"Channels65538", WithHeader("a b 10 1000 1 65538").Build()},
                    SilentCase{"ChannelsBeyondInt", WithHeader("a b 10 1000 1 99999999999").Build()},
                    SilentCase{"FileEndsInTheChannelSection", "a b 10 1000 1 2\n\n~ 2 EMG1\n\n"},
                    SilentCase{"NoLineAfterTheHeader", "a b 0 1000 1 0\n"}),
    testing::PrintToStringParamName());

TEST(MacReader, AnotherMakersAnalogTextIsRefusedSilently)
{
    CMacReadHarness h;
    EXPECT_FALSE(h.ReadFile(SamplePath("foreign/truncated.anc")));
    EXPECT_EQ(h.Boxes(), 0u);
    EXPECT_EQ(h.Log(), "");
}

TEST(MacReader, LeadingEmptyLinesAndRunsOfBlanksInTheHeader)
{
    // Duration 10 at rate 1000 with divisor 1 announces 10 × 1000 = 10000 frames.
    CMacFixture f = WithHeader("  a   b 10  1000 1 2");
    f.header = "\n\r\n" + f.header;
    CMacReadHarness h;
    EXPECT_TRUE(h.Read(f)) << h.Box();
    EXPECT_EQ(h.Mac().m_nFrames, 10000u);
}

// Duration, rate numerator and divisor of the header against the rate, the frames it
// announces and the outcome; the file holds dataLines lines of two channels.
struct CountCase {
    // The numbers stay as text so that the header's own number reading is what gets tested.
    const char* name;
    const char* duration;
    const char* numerator;
    const char* divisor;
    uint32_t dataLines;
    float rate;
    uint32_t frames;
    const char* message;  // empty: the file reads
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class MacFrameCount : public testing::TestWithParam<CountCase> {};

TEST_P(MacFrameCount, FollowsTheHeader)
{
    const CountCase& c = GetParam();
    CMacFixture f;
    // The header has two channels, so each data line of the fixture holds two samples.
    f.header = std::string("a b ") + c.duration + " " + c.numerator + " " + c.divisor + " 2";
    f.Frames(c.dataLines, 2);
    CMacReadHarness h;
    // The read must succeed exactly when no message is expected.
    EXPECT_EQ(h.Read(f), *c.message == '\0') << h.Box();
    EXPECT_EQ(h.Box(), c.message);
    // NaN never compares equal, so a NaN rate is checked with isnan.
    if (std::isnan(c.rate))
        EXPECT_TRUE(std::isnan(h.Mac().m_fRate));
    else
        EXPECT_EQ(h.Mac().m_fRate, c.rate);
    EXPECT_EQ(h.Mac().m_nExpectedFrames, c.frames);
    // The announced count is kept whatever the outcome, but m_nFrames is set only by a read that
    // succeeds.
    EXPECT_EQ(h.Mac().m_nFrames, *c.message == '\0' ? c.frames : 0u);
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
const char kFrames[] = "Incorrect number of frames found in file";

// Worked counts: 2.3 × 1000 is truncated to 2299, so 2300 lines are one too many; 1000 / 4 = 250
// Hz over 10 s gives 2500; a divisor of 0 or below leaves the rate at 1000; 4294967.296 × 1000 is
// 2^32 and gives 0 frames; 4000000 × 1000 = 4e9 still fits in uint32 but the file holds only 3
// lines.
INSTANTIATE_TEST_SUITE_P(
    Header, MacFrameCount,
    testing::Values(CountCase{"SingleDurationTimesRate", "2.3", "1000", "1", 2299, 1000.0f, 2299, ""},
                    CountCase{"OneLineMoreThanTruncated", "2.3", "1000", "1", 2300, 1000.0f, 2299,
                              "More frames found in file than expected"},
                    CountCase{"DividedRate", "10", "1000", "4", 2500, 250.0f, 2500, ""},
                    CountCase{"DivisorZero", "10", "1000", "0", 10000, 1000.0f, 10000, ""},
                    CountCase{"DivisorNegative", "10", "1000", "-3", 10000, 1000.0f, 10000, ""},
                    CountCase{"UnevenRate", "3", "1000", "3", 1000, 333.333333f, 1000, ""},
                    CountCase{"NegativeDuration", "-1", "1000", "1", 0, 1000.0f, 0, "Not Enough Memory"},
                    CountCase{"BelowOneFrame", "0.0005", "1000", "1", 0, 1000.0f, 0, "Not Enough Memory"},
                    CountCase{"TextAsNumbers", "ten", "1000", "1", 0, 1000.0f, 0, "Not Enough Memory"},
                    CountCase{"InfiniteDuration", "inf", "1000", "1", 3, 1000.0f, 0, kFrames},
                    CountCase{"DurationBeyondFloat", "1e39", "1000", "1", 3, 1000.0f, 0, kFrames},
                    CountCase{"NanDuration", "nan", "1000", "1", 3, 1000.0f, 0, kFrames},
                    CountCase{"ZeroTimesInfiniteRate", "0", "inf", "1", 3, HUGE_VALF, 0, kFrames},
                    CountCase{"NanRate", "10", "nan", "0", 3, kNan, 0, kFrames},
                    CountCase{"HugeProduct", "1e30", "1000", "1", 3, 1000.0f, 0, kFrames},
                    CountCase{"TwoToThe32", "4294967.296", "1000", "1", 3, 1000.0f, 0, kFrames},
                    CountCase{"MoreThanTheFileHolds", "4000000", "1000", "1", 3, 1000.0f, 4000000000u, kFrames},
                    CountCase{"OneLineFewerThanAnnounced", "0.004", "1000", "1", 3, 1000.0f, 4, kFrames}),
    testing::PrintToStringParamName());

// Reads the fixture with at most 512 MiB of address space (where the sanitizers allow
// a limit) and exits 0 when the read ended with the frame-count message.
[[noreturn]] void ReadWithLittleAddressSpace(const CMacFixture& f)
{
#if !defined(__SANITIZE_ADDRESS__)
    // 512 << 20 = 536870912 bytes; the soft and hard limits are the same, so the child cannot
    // raise them.
    const rlim_t bytes = rlim_t{512} << 20;
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
    CMacReadHarness h;
    const bool read = h.Read(f);
    // Exits 0 only if the read failed with the frame-count message and allocated no channel data,
    // so EXPECT_EXIT fails on any other outcome.
    std::exit(!read && h.Box() == kFrames && h.Mac().m_data.empty() ? 0 : 1);
}

// A count the file cannot hold is refused before anything is sized by it: even with
// little address space the read ends with the frame-count message, not the memory one.
TEST(MacReaderDeathTest, AnnouncedCountsAllocateNothingBeyondTheFile)
{
    // The durations announce 4e9 frames, a product far beyond uint32, and an infinite count; each
    // must end with the frame-count message.
    for (const char* duration : {"4000000", "1e30", "inf"}) {
        CMacFixture f;
        f.header = std::string("a b ") + duration + " 1000 1 2";
        f.Frames(3, 2);
        // EXPECT_EXIT runs the read in a child process, so the address-space limit never reaches
        // the rest of the test binary.
        EXPECT_EXIT(ReadWithLittleAddressSpace(f), testing::ExitedWithCode(0), "") << duration;
    }
}

}  // namespace
