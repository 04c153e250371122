/*
 * Tests how the MAC reader splits header and channel lines and turns each channel line into the
 * Gain and Labels parameters and the channel's scale. SplitTokens splits only at spaces, and
 * SplitChannelLine refuses any line with more than three tokens. A refused or absent channel line
 * leaves that channel's defaults: the CH00n name and gain 1. Reads go through CMacReadHarness,
 * which exposes the reader and its message boxes.
 */
#include "MacReadHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MacTokens, SplitAtBlanksAsTheFormatDoes)
{
    using Tokens = std::vector<std::string>;
    const struct {
        const char* line;
        Tokens tokens;
    } cases[] = {
        {"a b 10 1000 1 2", {"a", "b", "10", "1000", "1", "2"}},
        {"a  b", {"a", "b"}},                   // runs of blanks are one separator
        {"  a b", {"a", "b"}},                  // leading blanks give nothing
        {"a b ", {"a", "b", ""}},               // a trailing blank adds an empty token
        {"a\tb c", {"a\tb", "c"}},              // tabs do not separate
        {"a \tb c", {"a", "b", "c"}},           // but are trimmed from a piece's front
        {"a \t c", {"a", "c"}},                 // a piece of white space alone is dropped
        {"a b\t", {"a", "b\t"}},                // the last piece stays as it stands
        {"a b \t", {"a", "b", "\t"}},
        {"", {""}},
        {"x", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMac::SplitTokens(c.line), c.tokens) << '"' << c.line << '"';
    // A thousand leading blanks are skipped as one, leaving the nine numbers.
    EXPECT_EQ(CMac::SplitTokens(std::string(1000, ' ') + "1 2 3 4 5 6 7 8 9").size(), 9u);
}

TEST(MacTokens, AChannelLineHoldsAtMostThree)
{
    std::vector<std::string> slots;
    EXPECT_TRUE(CMac::SplitChannelLine("~ 2 EMG1", slots));
    EXPECT_EQ(slots, (std::vector<std::string>{"~", "2", "EMG1"}));
    EXPECT_TRUE(CMac::SplitChannelLine("~ 2", slots));
    EXPECT_EQ(slots, (std::vector<std::string>{"~", "2"}));
    EXPECT_FALSE(CMac::SplitChannelLine("~ 2 EMG 1", slots));
    // The trailing blank makes an empty fourth token, so this line fails like one with four words.
    EXPECT_FALSE(CMac::SplitChannelLine("~ 2 EMG1 ", slots));
}

// One channel with this channel line, two frames.
CMac& ReadOneChannel(CMacReadHarness& h, const std::string& channelLine)
{
    CMacFixture f;
    f.header = "a b 1 2 1 1";
    f.channelLines = {channelLine};
    f.Frames(2, 1);
    // Uses EXPECT rather than ASSERT because the helper returns a reference, and the reader is
    // returned even after a failed read.
    EXPECT_TRUE(h.Read(f)) << channelLine << ": " << h.Box();
    return h.Mac();
}

const CParam& ParamOf(CMac& mac, const char* name)
{
    // A missing name makes FindParameter return -1, which the cast turns into a huge index, so
    // at() throws std::out_of_range instead of reading past the array.
    return mac.m_params.at(static_cast<size_t>(mac.FindParameter("ANALOG", name)));
}

TEST(MacChannels, GainsGiveTheirScale)
{
    const struct {
        const char* gain;
        int stored;
        float scale;
    } cases[] = {{"2", 2, 0.5f},   {"4", 4, 0.25f}, {"8", 8, 0.125f}, {"1", 1, 1.0f},
                 {"16", 16, 1.0f}, {"0", 0, 1.0f},  {"-2", -2, 1.0f}, {"x", 0, 1.0f},
                 {"3", 3, 1.0f},   {"8x", 8, 0.125f}, {"65538", 2, 1.0f}};
    // Only 2, 4 and 8 scale by their inverse; every other gain scales by 1. The stored gain keeps
    // the leading number modulo 65536, so "8x" stores 8 and "65538" stores 2. The scale is chosen
    // from the whole number, though, which gives 1.0 for 65538.
    for (const auto& c : cases) {
        CMacReadHarness h;
        CMac& mac = ReadOneChannel(h, std::string("~ ") + c.gain + " EMG1");
        EXPECT_EQ(ParamOf(mac, "Gain").GetSignedValue(0), c.stored) << c.gain;
        EXPECT_EQ(mac.GetAnalogScale(0), c.scale) << c.gain;
        EXPECT_EQ(ParamOf(mac, "Labels").m_arrStrings[0], "EMG1");
    }
}

TEST(MacChannels, ALineOfOtherShapeSetsOnlyWhatItHolds)
{
    const struct {
        const char* line;
        const char* label;
        int gain;
        float scale;
    } cases[] = {
        {"~ 2 EMG 1", "CH001", 1, 1.0f},   // four tokens: counted, defaults kept
        {"~ 2 EMG1 ", "CH001", 1, 1.0f},   // a trailing blank is a fourth token
        {"~ 2", "CH001", 2, 0.5f},         // no label: the gain alone
        {"~", "CH001", 1, 1.0f},
        {"~4 X", "CH001", 0, 1.0f},        // only the first character is the mark
        {"~ 4 A-very-long-label", "A-very-long-label", 4, 0.25f},
    };
    for (const auto& c : cases) {
        CMacReadHarness h;
        CMac& mac = ReadOneChannel(h, c.line);
        EXPECT_EQ(ParamOf(mac, "Labels").m_arrStrings[0], c.label) << c.line;
        EXPECT_EQ(ParamOf(mac, "Gain").GetSignedValue(0), c.gain) << c.line;
        EXPECT_EQ(mac.GetAnalogScale(0), c.scale) << c.line;
        EXPECT_EQ(ParamOf(mac, "Labels").m_pDims[0], 5) << "the default names' length stays";
    }
}

TEST(MacChannels, ARejectedLineStillCountsAsItsChannel)
{
    CMacFixture f = CMacFixture::Example();
    // The empty line is not taken as a channel line. The refused first line therefore stands for
    // channel 0, and "~ 8 EMG2" stands for channel 1.
    f.channelLines = {"~ 2 EMG 1", "", "~ 8 EMG2"};
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(f)) << h.Box();
    EXPECT_EQ(ParamOf(h.Mac(), "Labels").m_arrStrings, (std::vector<std::string>{"CH001", "EMG2"}));
    EXPECT_EQ(h.Mac().GetAnalogScale(0), 1.0f);
    EXPECT_EQ(h.Mac().GetAnalogScale(1), 0.125f);
}

// A data line that ends the channel section early is the first frame, not lost.
TEST(MacChannels, FewerChannelLinesThanChannelsLoseNoFrame)
{
    CMacFixture f = CMacFixture::Example();
    f.channelLines = {"~ 2 EMG1"};
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(f)) << h.Box();
    // The data line that ends the channel section becomes frame 0, so channel 1 keeps CH002 and
    // gain 1 and all 10000 frames survive.
    EXPECT_EQ(ParamOf(h.Mac(), "Labels").m_arrStrings, (std::vector<std::string>{"EMG1", "CH002"}));
    EXPECT_EQ(ParamOf(h.Mac(), "Gain").GetSignedValue(1), 1.0);
    EXPECT_EQ(h.Mac().GetAnalogScale(1), 1.0f);
    ASSERT_EQ(h.Mac().m_nFrames, 10000u);
    for (uint32_t frame : {0u, 1u, 9999u})
        EXPECT_EQ(h.Mac().m_data[1].m_pSamples.Ints()[frame], CMacFixture::SampleAt(frame, 1));

    // One data line beyond the expected count is refused with its own message.
    f.dataLines.push_back(CMacFixture::DataLine({1, 2}));
    EXPECT_FALSE(h.Read(f));
    EXPECT_EQ(h.Box(), "More frames found in file than expected");

    // With no channel lines at all, both channels take their defaults.
    f.channelLines.clear();
    f.dataLines.pop_back();
    EXPECT_TRUE(h.Read(f)) << h.Box();
    EXPECT_EQ(ParamOf(h.Mac(), "Labels").m_arrStrings, (std::vector<std::string>{"CH001", "CH002"}));
}

TEST(MacChannels, NoChannelsGiveUpTheLineAfterTheHeader)
{
    CMacFixture f;
    // With this header the reader has no channels and no frames, and the line after the header is
    // skipped rather than read as a channel or a frame.
    f.header = "a b 0 1000 1 0";
    f.channelLines = {"anything"};
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(f)) << h.Box();
    EXPECT_EQ(h.Mac().m_nFrames, 0u);
    EXPECT_TRUE(h.Mac().m_data.empty());
    // Allocation succeeds for zero channels, leaving an empty data array and Labels dimensions of
    // {0, 0}.
    EXPECT_EQ(h.Mac().m_bDataAllocated, 1);
    EXPECT_TRUE(ParamOf(h.Mac(), "Labels").m_arrStrings.empty());
    EXPECT_EQ(ParamOf(h.Mac(), "Labels").m_pDims, (std::vector<uint8_t>{0, 0}));

    // Any data line now exceeds the zero expected frames.
    f.dataLines = {"x"};
    EXPECT_FALSE(h.Read(f));
    EXPECT_EQ(h.Box(), "More frames found in file than expected");
}

}  // namespace
