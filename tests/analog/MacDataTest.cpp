/*
 * Tests the MAC data section: how two characters decode to one sample, which lines count as
 * frames, and the single message that each malformed file gives. It also checks that every
 * truncation of a small file either reads whole or fails cleanly. A failed read leaves no
 * parameters, groups, data or frames behind.
 */
#include "MacReadHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(MacData, PairsDecodeToTwelveBits)
{
    EXPECT_EQ(CMac::DecodeSample('0', '0'), 0);
    // The cases fit (first - '0') * 64 + (second - '0'). 'P' is 32 above '0', which gives 2048,
    // and 'o' is 63 above, so "oo" gives 63 * 64 + 63 = 4095.
    EXPECT_EQ(CMac::DecodeSample('P', '0'), 2048);
    EXPECT_EQ(CMac::DecodeSample('o', 'o'), 4095);
    EXPECT_EQ(CMac::DecodeSample('0', 'o'), 63);
    // Each difference is taken modulo 256: '/' is 255 above '0'.
    EXPECT_EQ(CMac::DecodeSample('0', '/'), 255);
    EXPECT_EQ(CMac::DecodeSample('/', '/'), 255 * 64 + 255);
    // The fixture's EncodeSample must round-trip through DecodeSample at the edges of the 12-bit
    // range.
    for (int v : {0, 1, 63, 64, 2047, 2048, 4095}) {
        const std::string pair = CMacFixture::EncodeSample(v);
        EXPECT_EQ(CMac::DecodeSample(pair[0], pair[1]), v);
    }
}

TEST(MacData, DataLinesLandInTheirChannels)
{
    CMacFixture f;
    f.header = "a b 2 1 1 2";
    // Each line holds one frame with its pairs in channel order, so "P0" goes to channel 0 and
    // "oo" to channel 1.
    f.dataLines = {"P0oo", "0000"};
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(f)) << h.Box();
    const CMac& mac = h.Mac();
    EXPECT_EQ(mac.m_data[0].m_pSamples.Ints()[0], 2048);
    EXPECT_EQ(mac.m_data[1].m_pSamples.Ints()[0], 4095);
    EXPECT_EQ(mac.m_data[0].m_pSamples.Ints()[1], 0);
    EXPECT_EQ(mac.m_data[1].m_pSamples.Ints()[1], 0);
}

TEST(MacData, EmptyAndTildeLinesAmongTheDataDoNotCount)
{
    CMacFixture f = CMacFixture::Example();
    // Empty lines and lines starting with ~ are skipped wherever they fall, so frame 5000 and the
    // last frame keep their places.
    f.InsertData(0, "").InsertData(0, "~ 4 EXTRA").InsertData(5001, "~").InsertData(5001, "");
    f.dataLines.push_back("");
    f.dataLines.push_back("~ trailing");
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(f)) << h.Box();
    EXPECT_EQ(h.Mac().m_nFrames, 10000u);
    EXPECT_EQ(h.Mac().m_data[1].m_pSamples.Ints()[5000], CMacFixture::SampleAt(5000, 1));
    EXPECT_EQ(h.Mac().m_data[1].m_pSamples.Ints()[9999], CMacFixture::SampleAt(9999, 1));
}

TEST(MacData, ErrorsNameTheirCause)
{
    const char kFrames[] = "Incorrect number of frames found in file";
    const struct {
        const char* name;
        void (*change)(CMacFixture&);
        const char* message;
    } cases[] = {
        {"ShortFifthLine", [](CMacFixture& f) { f.dataLines[4] = "P0o"; }, "Incorrect amount of data at Frame 5"},
        {"LongLastLine", [](CMacFixture& f) { f.dataLines[9999] += "00"; },
         "Incorrect amount of data at Frame 10000"},
        {"BlankAfterTheData", [](CMacFixture& f) { f.dataLines[7] += " "; }, "Incorrect amount of data at Frame 8"},
        {"OneLineMore", [](CMacFixture& f) { f.dataLines.push_back("0000"); },
         "More frames found in file than expected"},
        {"OneLineFewer", [](CMacFixture& f) { f.dataLines.pop_back(); }, kFrames},
        {"NoDataLines", [](CMacFixture& f) { f.dataLines.clear(); }, kFrames},
        {"ZeroFrames", [](CMacFixture& f) { f.header = "a b 0 1000 1 1"; f.Frames(0, 1); }, "Not Enough Memory"},
        {"CutInTheLastLine", [](CMacFixture& f) { f.cutLength = f.Build().size() - 3; },
         "Incorrect amount of data at Frame 10000"},
    };
    // Frame numbers in the messages count from 1, so dataLines[4] is Frame 5. A trailing blank
    // makes a line too long, just as extra characters do.
    for (const auto& c : cases) {
        CMacFixture f = CMacFixture::Example();
        c.change(f);
        CMacReadHarness h;
        EXPECT_FALSE(h.Read(f)) << c.name;
        EXPECT_EQ(h.Box(), c.message) << c.name;
        // Exactly one box is shown, and its text also reaches the log.
        EXPECT_EQ(h.Boxes(), 1u) << c.name;
        EXPECT_NE(h.Log().find(c.message), std::string::npos) << c.name;
        EXPECT_TRUE(h.Mac().m_params.empty() && h.Mac().m_groups.empty() && h.Mac().m_data.empty()) << c.name;
        EXPECT_EQ(h.Mac().m_bDataAllocated, 0) << c.name;
        EXPECT_EQ(h.Mac().m_nFrames, 0u) << c.name;
    }
}

// Every prefix of a small file gives the whole read or one of the described outcomes.
void ReadEveryPrefix(CMacFixture::LineEnd lineEnd, size_t lineEndBytes)
{
    CMacFixture f;
    f.header = "a b 3 1 1 2";
    f.Frames(3, 2);
    // A blank line among the data, so that some prefixes end inside a skipped line.
    f.InsertData(1, "");
    f.lineEnd = lineEnd;
    const std::string text = f.Build();
    const std::set<std::string> outcomes = {"", "Not Enough Memory", "Incorrect number of frames found in file",
                                            "Incorrect amount of data at Frame 1",
                                            "Incorrect amount of data at Frame 2",
                                            "Incorrect amount of data at Frame 3"};
    CMacReadHarness h;
    for (size_t length = 0; length <= text.size(); ++length) {
        // Only the whole text, or the text without its final line end, reads fully; every other
        // prefix must fail.
        const bool whole = length == text.size() || length == text.size() - lineEndBytes;
        EXPECT_EQ(h.ReadText(text.substr(0, length)), whole) << length << ": " << h.Box();
        EXPECT_LE(h.Boxes(), 1u) << length;
        EXPECT_EQ(outcomes.count(h.Box()), 1u) << length << ": " << h.Box();
        if (whole)
            EXPECT_EQ(h.Mac().m_data[1].m_pSamples.Ints()[2], CMacFixture::SampleAt(2, 1));
        else
            EXPECT_TRUE(h.Mac().m_data.empty()) << length;
    }
}

// An LF file drops one byte for its final line end, and a CRLF file drops two.
TEST(MacData, EveryPrefixOfAnLfFile) { ReadEveryPrefix(CMacFixture::LineEnd::Lf, 1); }
TEST(MacData, EveryPrefixOfACrLfFile) { ReadEveryPrefix(CMacFixture::LineEnd::CrLf, 2); }

}  // namespace
