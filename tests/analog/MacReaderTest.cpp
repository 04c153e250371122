/*
 * Reads the example fixture and variants of it through CMacReadHarness, then checks what the
 * reader builds: rate, announced and read frame counts, the ANALOG group with its parameters, and
 * each channel's samples. It also checks the messages for a file cut short by the end-of-text
 * byte, a line lengthened by a lone CR, and paths that are not regular files. ExpectExample holds
 * the checks that every line-end variant must pass.
 */
#include "MacReadHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A missing parameter is reported as a test failure, and index 0 is used instead so that the test
// goes on to its other checks.
const CParam& ParamOf(CMac& mac, const char* name)
{
    const int index = mac.FindParameter("analog", name);
    EXPECT_GE(index, 0) << name;
    return mac.m_params.at(static_cast<size_t>(index < 0 ? 0 : index));
}

// Records and samples of CMacFixture::Example(), whatever its line ends.
void ExpectExample(CMac& mac)
{
    EXPECT_EQ(mac.m_fRate, 1000.0f);
    EXPECT_EQ(mac.m_nExpectedFrames, 10000u);
    EXPECT_EQ(mac.m_nFrames, 10000u);
    EXPECT_EQ(mac.m_nChannels, 2);
    EXPECT_EQ(ParamOf(mac, "Labels").m_arrStrings, (std::vector<std::string>{"EMG1", "EMG2"}));
    EXPECT_EQ(ParamOf(mac, "Gain").GetSignedValue(0), 2.0);
    EXPECT_EQ(ParamOf(mac, "Gain").GetSignedValue(1), 8.0);
    // The expected scales, 0.5 and 0.125, are the reciprocals of gains 2 and 8.
    EXPECT_EQ(mac.GetAnalogScale(0), 0.5f);
    EXPECT_EQ(mac.GetAnalogScale(1), 0.125f);
    ASSERT_EQ(mac.m_data.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        const CSampleBuffer& samples = mac.m_data[static_cast<size_t>(c)].m_pSamples;
        ASSERT_EQ(samples.Size(), 10000u);
        // ASSERT stops at the first wrong sample instead of reporting up to 10000 failures.
        for (uint32_t f = 0; f < 10000; ++f)
            ASSERT_EQ(samples.Ints()[f], CMacFixture::SampleAt(f, c)) << "frame " << f << " channel " << c;
    }
}

struct EndingCase {
    const char* name;
    CMacFixture::LineEnd lineEnd;
    bool lastLineEnd;
    bool endOfText;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class MacLineEnds : public testing::TestWithParam<EndingCase> {};

// Every combination of line end, last line end and end-of-text byte must give exactly the same
// records and samples.
TEST_P(MacLineEnds, ReadTheSameRecordsAndSamples)
{
    CMacFixture fixture = CMacFixture::Example();
    fixture.lineEnd = GetParam().lineEnd;
    fixture.lastLineEnd = GetParam().lastLineEnd;
    fixture.endOfText = GetParam().endOfText;
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(fixture)) << h.Box();
    EXPECT_EQ(h.Boxes(), 0u);
    EXPECT_EQ(h.Mac().m_bLoaded, 1);
    ExpectExample(h.Mac());
}

INSTANTIATE_TEST_SUITE_P(Example, MacLineEnds,
                         testing::Values(EndingCase{"Lf", CMacFixture::LineEnd::Lf, true, false},
                                         EndingCase{"CrLf", CMacFixture::LineEnd::CrLf, true, false},
                                         EndingCase{"CrLfAndEndOfText", CMacFixture::LineEnd::CrLf, true, true},
                                         EndingCase{"Mixed", CMacFixture::LineEnd::Mixed, true, false},
                                         EndingCase{"NoLastLf", CMacFixture::LineEnd::Lf, false, false},
                                         EndingCase{"NoLastCrLf", CMacFixture::LineEnd::CrLf, false, true}),
                         testing::PrintToStringParamName());

TEST(MacReader, EndOfTextByteEndsTheFile)
{
    CMacFixture fixture = CMacFixture::Example();
    // The byte ends the text after the 5000th data line (index 4999), so only half of the 10000
    // announced frames are found and the count check refuses the file.
    fixture.dataLines[4999] += '\x1A';
    CMacReadHarness h;
    EXPECT_FALSE(h.Read(fixture));
    EXPECT_EQ(h.Box(), "Incorrect number of frames found in file");
    EXPECT_EQ(h.Boxes(), 1u);
    // Unlike the silent header refusals, this failure shows one box and also writes the message to
    // the log.
    EXPECT_NE(h.Log().find("Incorrect number of frames found in file"), std::string::npos);
    EXPECT_TRUE(h.Mac().m_params.empty());
    EXPECT_TRUE(h.Mac().m_data.empty());
    EXPECT_EQ(h.Mac().m_nFrames, 0u);
    EXPECT_EQ(h.Mac().m_nExpectedFrames, 10000u);
}

TEST(MacReader, LoneCrLengthensItsLine)
{
    CMacFixture fixture = CMacFixture::Example();
    fixture.lineEnd = CMacFixture::LineEnd::CrLf;
    // A CR that is not followed by LF stays in its line and makes it one character too long; index
    // 41 is reported as Frame 42 because frames are counted from 1.
    fixture.dataLines[41].insert(2, "\r");
    CMacReadHarness h;
    EXPECT_FALSE(h.Read(fixture));
    EXPECT_EQ(h.Box(), "Incorrect amount of data at Frame 42");
}

TEST(MacReader, BuildsTheAnalogGroupAndItsNineParameters)
{
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(CMacFixture::Example()));
    CMac& mac = h.Mac();
    ASSERT_EQ(mac.m_groups.size(), 1u);
    EXPECT_EQ(mac.m_groups[0].m_strName, "ANALOG");
    EXPECT_EQ(mac.m_groups[0].m_strDescription, "Analog Parameters");
    EXPECT_EQ(mac.m_groups[0].m_nNumber, -1);
    EXPECT_EQ(mac.m_groups[0].m_bLocked, 1);
    const std::vector<std::string> names = {"Gen_Scale", "Used",   "Scale",        "Gain", "Offset",
                                            "Units",     "Labels", "Descriptions", "Rate"};
    const std::vector<int> types = {4, 2, 4, 2, 2, -1, -1, -1, 4};
    // For the string parameters the first dimension is the string width and the second is the two
    // channels; "Channel 001" is 11 characters, matching 11.
    const std::vector<std::vector<uint8_t>> dims = {{}, {}, {2}, {2}, {2}, {1, 2}, {5, 2}, {11, 2}, {}};
    ASSERT_EQ(mac.m_params.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const CParam& p = mac.m_params[i];
        EXPECT_EQ(p.m_strName, names[i]);
        EXPECT_EQ(p.m_nType, types[i]) << names[i];
        EXPECT_EQ(p.m_pDims, dims[i]) << names[i];
        EXPECT_EQ(p.m_nDims, dims[i].size()) << names[i];
        EXPECT_EQ(p.m_nGroup, 1);
        EXPECT_EQ(p.m_bLocked, 1);
    }
    EXPECT_EQ(mac.m_params[1].GetSignedValue(0), 2.0);
    EXPECT_EQ(mac.GetGeneralScale(), 0.0048828125f);
    EXPECT_EQ(mac.GetAnalogOffset(1), 2048.0f);
    // Index 2 lies past the two channels, so both the offset and the scale fall back to their
    // defaults.
    EXPECT_EQ(mac.GetAnalogOffset(2), 2048.0f);  // past the channels: the default
    EXPECT_EQ(mac.GetAnalogScale(2), 1.0f);
    EXPECT_EQ(mac.m_params[5].m_arrStrings, (std::vector<std::string>{"V", "V"}));
    EXPECT_EQ(mac.m_params[7].m_arrStrings, (std::vector<std::string>{"Channel 001", "Channel 002"}));
    EXPECT_EQ(mac.m_params[8].RealAt(0), 1000.0f);
    EXPECT_EQ(mac.m_params[7].m_strDescription, "Analog descriptions");
    // Empty clears groups, parameters, data and the allocation flag; afterwards a lookup finds
    // nothing and the scale falls back to 1.
    mac.Empty();
    EXPECT_TRUE(mac.m_groups.empty() && mac.m_params.empty() && mac.m_data.empty());
    EXPECT_EQ(mac.m_bDataAllocated, 0);
    EXPECT_EQ(mac.FindParameter("ANALOG", "Scale"), -1);
    EXPECT_EQ(mac.GetAnalogScale(0), 1.0f);
}

TEST(MacReader, OnlyRegularFilesAreRead)
{
    CMacReadHarness h;
    // A missing path gets the "located" message; a directory and a FIFO exist but are not regular
    // files, so they get the "accessed" one.
    EXPECT_FALSE(h.ReadFile(h.Dir() + "/missing.ana"));
    EXPECT_EQ(h.Box(), "The file could not be located");
    EXPECT_FALSE(h.ReadFile(h.Dir()));
    EXPECT_EQ(h.Box(), "The file could not be accessed");
    const std::string fifo = h.Dir() + "/x.ana";
    // A FIFO with no writer must be refused by its file type, or the read could wait for a writer
    // that never comes.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(h.ReadFile(fifo));
    EXPECT_EQ(h.Box(), "The file could not be accessed");
}

}  // namespace
