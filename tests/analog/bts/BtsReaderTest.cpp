/*
 * Tests CBts reading BTS files built by CBtsFixture. A table of edge cases, cut, padded or set to
 * extreme header values, checks each read's result, its single message box, the frame count and
 * what buffers, parameters and groups remain. Further tests check sample placement across read
 * blocks, text fields ending at their first NUL, slots outside the tables, the ANALOG group with
 * its thirteen parameters, Empty, and files that cannot be opened. Every read goes through
 * CBtsReadHarness, which writes the bytes to a temporary file and clears the recorded Ui calls and
 * busy count first.
 */
#include "BtsReadHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sys/stat.h>

namespace {

// Message texts as compared after the harness strips the "ERROR in <path> : " prefix.
const char kStartAfterEnd[] = "Start Time is Greater than End Time";
const char kNoMemory[] = "Not Enough Memory";
const char kShort[] = "Not all frames could be read";

// One row of the edge-case table: how to build the file, how to cut it, and what the read must
// leave behind.
struct EdgeCase {
    const char* name;
    std::function<void(CBtsFixture&)> setup;
    size_t length;      // the file is cut (or padded with zeros) to this many bytes; 0 keeps it
    bool ok;
    const char* box;    // the one message shown; empty for none
    int64_t frames;     // m_nFrames after the read
    size_t buffers;     // channel buffers held afterwards
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A file of channels over [start, end] whose data holds the frames the times give.
std::function<void(CBtsFixture&)> Trial(int16_t channels, int16_t startS, int16_t startMs, int16_t endS,
                                        int16_t endMs, int16_t rate, uint32_t frames)
{
    // Frames are written for as many channels as given, but for none when the count is negative.
    return [=](CBtsFixture& f) {
        f.SetChannels(channels);
        f.SetTimes(startS, startMs, endS, endMs);
        f.SetRate(rate);
        f.SetFrames(frames, channels < 0 ? 0 : channels);
    };
}

// Frames follow the span in seconds plus milliseconds times the rate: 1.2 s to 3.7 s at 1000 Hz
// gives 2500, one second at -1000 Hz gives -1000, and the widest span's 2149532607 exceeds a
// signed 32-bit int. Data is two bytes per sample after the 1024 header bytes, so three channels
// of 100 frames need 600 bytes and 1024 + 599 is one byte short; a cut to 100 bytes stops in the
// first header and 600 in the second.
const EdgeCase kEdgeCases[] = {
    // Single-precision times: 2.3 s is a little below 2.3, 2.5 s and 10.5 s exact.
    {"FloatTimesGive2299Frames", Trial(1, 0, 0, 2, 300, 1000, 2299), 0, true, "", 2299, 1},
    {"From1200To3700MsGive2500Frames", Trial(2, 1, 200, 3, 700, 1000, 2500), 0, true, "", 2500, 2},
    {"TenAndAHalfSecondsGive10500Frames", Trial(1, 0, 0, 10, 500, 1000, 10500), 0, true, "", 10500, 1},
    {"SeventyThousandFramesPassSixteenBits", Trial(1, 0, 0, 70, 0, 1000, 70000), 0, true, "", 70000, 1},
    {"EndBeforeStart", Trial(1, 1, 500, 1, 0, 1000, 0), 0, false, kStartAfterEnd, -1, 0},
    {"ThirtyThreeChannelsSilently", Trial(33, 0, 0, 1, 0, 10, 10), 0, false, "", 10, 0},
    {"NegativeChannelsSilently", Trial(-1, 0, 0, 1, 0, 10, 10), 0, false, "", 10, 0},
    {"EqualTimesWithAChannel", Trial(1, 2, 0, 2, 0, 1000, 0), 0, false, kNoMemory, 0, 0},
    {"NoChannelsReadsNoBuffers", Trial(0, 0, 0, 1, 0, 1000, 0), 0, true, "", 1000, 0},
    // Nothing is read for no channels, however many frames the times claim.
    {"NoChannelsOverTheWidestSpan", Trial(0, -32768, -32768, 32767, 32767, 32767, 0), 0, true, "",
     int64_t{2149532607}, 0},
    {"NegativeRate", Trial(1, 0, 0, 1, 0, -1000, 0), 0, false, kNoMemory, -1000, 0},
    {"NegativeRateWithoutChannels", Trial(0, 0, 0, 1, 0, -1000, 0), 0, false, kNoMemory, -1000, 0},
    // -1 is also what an end before the start gives.
    {"RateOfMinusOneReadsAsEndBeforeStart", Trial(1, 0, 0, 1, 0, -1, 0), 0, false, kStartAfterEnd, -1, 0},
    {"HeadersOnly", Trial(1, 0, 0, 1, 0, 1000, 0), 1024, false, kShort, 1000, 0},
    {"LastFrameOneByteShort", Trial(3, 0, 0, 0, 100, 1000, 100), 1024 + 599, false, kShort, 100, 0},
    {"SurplusBytesIgnored", Trial(1, 0, 0, 0, 100, 1000, 150), 0, true, "", 100, 1},
    {"WidestSpanAtTheHighestRateIn2KB", Trial(32, -32768, -32768, 32767, 32767, 32767, 0), 2048, false, kShort,
     int64_t{2149532607}, 0},
    {"SecondHeaderCut", Trial(1, 0, 0, 1, 0, 1000, 0), 600, false, "Could not access the second Header of the file",
     0, 0},
    {"FirstHeaderCut", Trial(1, 0, 0, 1, 0, 1000, 0), 100, false, "Could not access the first Header of the file", 0,
     0},
};

class BtsEdgeCase : public testing::TestWithParam<EdgeCase> {};

// Checks everything a read leaves: a failure must drop all buffers, parameters and groups and
// clear the allocated flag.
TEST_P(BtsEdgeCase, ReadsOrFailsAsItShould)
{
    const EdgeCase& c = GetParam();
    CBtsFixture fixture;
    c.setup(fixture);
    std::vector<uint8_t> bytes = fixture.Build();
    if (c.length)
        bytes.resize(c.length);
    CBtsReadHarness h;
    EXPECT_EQ(h.ReadBytes(bytes), c.ok);
    EXPECT_EQ(h.Box(), c.box);
    // Whatever path fails, at most one box is shown.
    EXPECT_LE(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Bts().m_nFrames, c.frames);
    EXPECT_EQ(h.Bts().m_data.size(), c.buffers);
    EXPECT_EQ(h.Bts().m_bDataAllocated, c.ok ? 1 : 0);
    EXPECT_EQ(h.Bts().m_params.size(), c.ok ? 13u : 0u);
    EXPECT_EQ(h.Bts().m_groups.size(), c.ok ? 1u : 0u);
    // A file too short for its frames is refused before any buffer is made or read.
    if (c.box == std::string(kShort) && c.length < 1024 + 600) {
        EXPECT_EQ(h.Ui().busyScopes, 0);
    }
}

// Each instance is named after its case's name field, so names must stay valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Fixtures, BtsEdgeCase, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// Three channels over more frames than one read block holds: every sample lands in its
// channel at its frame.
TEST(BtsReader, SamplesLandInTheirChannelsAcrossReadBlocks)
{
    CBtsFixture fixture;
    // 30 s at 1000 Hz gives 30000 frames per channel, written as DistinctSample values so a sample
    // in the wrong channel or frame is counted.
    Trial(3, 0, 0, 30, 0, 1000, 30000)(fixture);
    CBtsReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    ASSERT_EQ(h.Bts().m_data.size(), 3u);
    int wrong = 0;
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(h.Bts().m_data[c].m_pSamples.Size(), 30000u);
        for (uint32_t f = 0; f < 30000; ++f)
            wrong += h.Bts().m_data[c].m_pSamples.Ints()[f] != CBtsFixture::DistinctSample(f, c);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(BtsReader, TextFieldsEndAtTheirFirstNul)
{
    struct Text {
        const char* stored;
        size_t size;
        const char* read;
    };
    // Each stored label is 8 bytes with its NUL at a different place; the read value is everything
    // before the first NUL, padded with blanks to 8.
    const Text labels[] = {
        {"EMG1\0\0\0\0", 8, "EMG1    "},
        {"R_RF\0\xCD\xCD\xCD", 8, "R_RF    "},  // filler after the NUL is dropped
        {"ABCDEFGH", 8, "ABCDEFGH"},          // no NUL: kept whole
        {"\0BCDEFGH", 8, "        "},
        {"A B\0 C D", 8, "A B     "},          // blanks before the NUL stay
    };
    CBtsFixture fixture;
    for (int slot = 0; slot < 5; ++slot)
        fixture.SetLabel(slot, std::string(labels[slot].stored, labels[slot].size));
    // Units are 4 bytes and the setup file 12, read the same way: "mV" becomes "mV  " and
    // "SETUP.STP" becomes "SETUP.STP   ".
    fixture.SetUnits(0, std::string("mV\0\xCD", 4));
    fixture.SetUnits(1, "uVol");
    fixture.SetSetupFile(std::string("SETUP.STP\0\xCD\xCD", 12));
    CBtsReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(h.Bts().GetChannelLabel(slot), labels[slot].read) << slot;
    EXPECT_EQ(h.Bts().GetChannelUnits(0), "mV  ");
    EXPECT_EQ(h.Bts().GetChannelUnits(1), "uVol");
    EXPECT_EQ(h.Bts().GetSetupFile(), "SETUP.STP   ");
    // Parameter 9 is Labels; its 32 strings hold the same padded texts, and unused slot 31 is all
    // blanks.
    const CParam& stored = h.Bts().m_params[9];
    ASSERT_EQ(stored.m_arrStrings.size(), 32u);
    EXPECT_EQ(stored.m_arrStrings[1], "R_RF    ");
    EXPECT_EQ(stored.m_arrStrings[31], "        ");
}

// Header 2's tables keep every slot; slots outside the tables answer 0, and the
// labels and units of such slots are blanks.
TEST(BtsReader, SlotsOutsideTheTablesAnswerNothing)
{
    CBtsFixture fixture;
    // Each of the eight 64-byte tables from 512 gets entry value table + slot, so a getter's
    // answer shows which table it read, e.g. GetGain(31) = 576 + 31.
    for (size_t table = 512; table < 1024; table += 64)
        for (int slot = 0; slot < 32; ++slot)
            fixture.SetTableEntry(table, slot, static_cast<int16_t>(table + slot));
    // 384 bytes is 32 labels of 8 plus 32 units of 4, the Labels and Units dimensions, so blanks
    // for out-of-range slots cannot come from stored text.
    fixture.SetBytes(12, std::string(256 + 128, 'x'));
    CBtsReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    const CBts& r = h.Bts();
    EXPECT_EQ(r.GetScale(0), 512);
    EXPECT_EQ(r.GetGain(31), 576 + 31);
    EXPECT_EQ(r.GetIntegral(31), 832 + 31);
    // Negative, just past the last slot, far past it and INT_MIN all answer 0 or blanks.
    for (int slot : {-1, 32, 1000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(r.GetScale(slot), 0) << slot;
        EXPECT_EQ(r.GetIntegral(slot), 0) << slot;
        EXPECT_EQ(r.GetChannelLabel(slot), "        ") << slot;
        EXPECT_EQ(r.GetChannelUnits(slot), "    ") << slot;
    }
}

TEST(BtsReader, OneGroupAndThirteenParameters)
{
    CBtsFixture fixture;
    Trial(2, 0, 0, 1, 0, 500, 500)(fixture);
    // Values that differ from the defaults; the -7 in slot 1 of the table at 704 shows up below as
    // Lpfreq's element 1.
    fixture.SetWord(396, 2);
    fixture.SetWord(438, 1);
    fixture.SetTableEntry(704, 1, -7);
    fixture.SetLabel(1, "EMG2");
    CBtsReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    const CBts& r = h.Bts();
    ASSERT_EQ(r.m_groups.size(), 1u);
    EXPECT_EQ(r.m_groups[0].m_strName, "ANALOG");
    EXPECT_EQ(r.m_groups[0].m_strDescription, "Analog Parameters");
    EXPECT_EQ(r.m_groups[0].m_bLocked, 1);
    // The group keeps number -1 while every parameter names group 1.
    EXPECT_EQ(r.m_groups[0].m_nNumber, -1);

    struct Expected {
        const char* name;
        const char* description;
        int type;
        std::vector<uint8_t> dims;
        int count;
        int first;  // element 1 for tables and texts' length, element 0 otherwise
    };
    // Type -1 marks texts, held as strings of the first dimension's length; type 2 parameters hold
    // words read through WordAt.
    const Expected params[13] = {
        {"SetupFile", "Name of setup file", -1, {12, 1}, 1, 12},
        {"Used", "Number of analog channels used", 2, {}, 1, 2},
        {"Scale", "Analog scale factors", 2, {32}, 32, 0},
        {"Gain", "Channel Gain Factors", 2, {32}, 32, 0},
        {"Hpfreq", "High Pass Cut Off freq", 2, {32}, 32, 0},
        {"Lpfreq", "Low Pass Cut Off freq", 2, {32}, 32, -7},
        {"Rectification", "Rectified:1, Raw:0", 2, {32}, 32, 0},
        {"Integral", "Integral value for signal", 2, {32}, 32, 0},
        {"Rate", "Analog Sampling Rate", 2, {}, 1, 500},
        {"Labels", "Analog labels", -1, {8, 32}, 32, 8},
        {"Units", "Analog units", -1, {4, 32}, 32, 4},
        {"Execution", "Execution method", 2, {}, 1, 2},
        {"FSWPresent", "Footswitch Present 1:ON , 0:OFF", 2, {}, 1, 1},
    };
    ASSERT_EQ(r.m_params.size(), 13u);
    for (size_t i = 0; i < 13; ++i) {
        const CParam& p = r.m_params[i];
        const Expected& e = params[i];
        EXPECT_EQ(p.m_strName, e.name);
        EXPECT_EQ(p.m_strDescription, e.description) << e.name;
        EXPECT_EQ(p.m_nType, e.type) << e.name;
        EXPECT_EQ(p.m_pDims, e.dims) << e.name;
        EXPECT_EQ(p.m_nDims, e.dims.size()) << e.name;
        EXPECT_EQ(p.m_nCount, e.count) << e.name;
        EXPECT_EQ(p.m_nGroup, 1) << e.name;
        EXPECT_EQ(p.m_bLocked, 1) << e.name;
        // For texts, first is the length of the last string: 12 for SetupFile, 8 per label, 4 per
        // unit.
        if (e.type == -1) {
            ASSERT_EQ(p.m_arrStrings.size(), size_t(e.count)) << e.name;
            EXPECT_EQ(p.m_arrStrings.back().size(), size_t(e.first)) << e.name;
        } else {
            ASSERT_EQ(p.m_pValues.size(), size_t(e.count)) << e.name;
            EXPECT_EQ(p.WordAt(e.count > 1 ? 1 : 0), e.first) << e.name;
        }
        // The group name matches regardless of case: "analog" finds the parameters of ANALOG.
        EXPECT_EQ(r.FindParameter("analog", e.name), static_cast<int>(i)) << e.name;
    }
    EXPECT_EQ(r.m_params[9].m_arrStrings[1], "EMG2    ");
    // An unknown parameter or an unknown group gives -1.
    EXPECT_EQ(r.FindParameter("ANALOG", "Missing"), -1);
    EXPECT_EQ(r.FindParameter("POINT", "Rate"), -1);
}

TEST(BtsReader, EmptyReleasesEverything)
{
    CBtsFixture fixture;
    Trial(2, 0, 0, 1, 0, 100, 100)(fixture);
    CBtsReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    // After a successful read, Empty must drop buffers, groups and parameters and clear the
    // allocated flag.
    h.Bts().Empty();
    EXPECT_TRUE(h.Bts().m_data.empty());
    EXPECT_TRUE(h.Bts().m_groups.empty());
    EXPECT_TRUE(h.Bts().m_params.empty());
    EXPECT_EQ(h.Bts().m_bDataAllocated, 0);
}

TEST(BtsReader, FilesThatCannotBeReadGiveTheirCause)
{
    CBtsReadHarness h;
    // A missing path fails with its own message.
    EXPECT_FALSE(h.ReadFile(h.Dir().File("missing.emg")));
    EXPECT_EQ(h.Box(), "The file could not be located");
    const std::string fifo = h.Dir().File("fifo.emg");
    // A directory and a FIFO both exist but are not regular files; each gives the second message.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {h.Dir().Path(), fifo}) {
        EXPECT_FALSE(h.ReadFile(path)) << path;
        EXPECT_EQ(h.Box(), "The file could not be accessed") << path;
    }
}

}  // namespace
