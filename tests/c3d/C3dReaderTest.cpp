/*
 * Tests the C3D reader on trials that CC3dFixture builds in memory. Each test sets fixture fields,
 * builds the bytes and reads them from a temporary file through the harness. It then checks the
 * reader's counts, decoded samples, parameters and events, or, when the file is refused, the text
 * of the one message box. A table-driven suite covers how the processor type is picked: from the
 * parameter section byte, or from the frame rate when that byte is 0. Other tests cover the DEC
 * and MIPS real decoders, header refusals, open failures, a missing parameter section, agreement
 * across formats, and header events.
 */
#include "C3dReadHarness.h"

#include "base/ByteReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Expected box text for a refused processor; it is compared verbatim, so it must match the
// reader's string character for character.
const char kPlatformError[] = "Could not file the Platform on which file was collected";

// A small trial: 2 points, 2 channels at 2 samples per frame, 3 frames, values that
// differ in every position.
CC3dFixture Trial(ProcessorFormat format, bool real)
{
    CC3dFixture f(format, real);
    f.SetShape(2, 2, 2, 3);
    for (uint32_t fr = 0; fr < 3; ++fr) {
        // Point p in frame fr gets X = 100·fr + 10·p + 1, Y = -(100·fr + 10·p + 2) and Z = 300 +
        // fr; point 1 in frame 2 gives 211, -212, 302.
        for (uint16_t p = 0; p < 2; ++p)
            f.SetPoint(fr, p, 100 * fr + 10 * p + 1, -(100.0 * fr + 10 * p + 2), 300 + fr, 0x0105);
        // Analog value is 1000·channel + 10·frame + sample, so channel 1, frame 2, sample 1 holds
        // 1021.
        for (uint16_t s = 0; s < 2; ++s)
            for (uint16_t c = 0; c < 2; ++c)
                f.SetAnalog(fr, s, c, 1000 * c + 10 * fr + s);
    }
    // The tests below rely on these parameters putting POINT:USED at index 0 with value 2 and
    // giving ANALOG:SCALE a second element of 0.5.
    f.AddStandardParameters();
    return f;
}

// One row of the processor table: fixture format and data kind, the processor byte written (0
// leaves the choice to the rate), the frame rate, and the expected m_nProcessor.
struct ProcessorCase {
    const char* name;
    ProcessorFormat format;
    bool real;
    int processorByte;  // -1: the format's own byte
    float rate;
    int expected;       // 0: refused
};

// Lets gtest print a case by its name, both in failure output and, through PrintToStringParamName,
// as the test name suffix.
void PrintTo(const ProcessorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessorDetection : public testing::TestWithParam<ProcessorCase> {};

TEST_P(ProcessorDetection, DecidesByTheSectionByteThenByTheFrameRate)
{
    const ProcessorCase& c = GetParam();
    CC3dFixture f = Trial(c.format, c.real);
    // Overrides are set after Trial so that they reach Build, which only runs inside Read.
    f.m_nProcessorByte = c.processorByte;
    f.m_fFrameRate = c.rate;
    CC3dReadHarness h;
    // Read must succeed exactly when a processor is expected; on a mismatch the box text is
    // printed.
    ASSERT_EQ(h.Read(f), c.expected != 0) << h.Box();
    if (c.expected == 0) {
        EXPECT_EQ(h.Box(), kPlatformError);
        return;
    }
    CC3d& r = h.C3d();
    EXPECT_EQ(r.m_nProcessor, c.expected);
    EXPECT_EQ(r.m_bIntFormat, c.real ? 0 : 1);
    EXPECT_EQ(r.m_nPoints, 2);
    EXPECT_EQ(r.m_nAnalogChannels, 2);
    EXPECT_EQ(r.m_nLastFrame, 3);
    EXPECT_FLOAT_EQ(r.m_fFrameRate, c.rate);
    // The sign of m_fScale follows the data kind: negative for real trials, positive for integer
    // ones.
    EXPECT_FLOAT_EQ(r.m_fScale, c.real ? -0.1f : 0.1f);
    // Four values per point per frame, so frame 2's Y is index 4·2 + 1 = 9, holding -(200 + 10 +
    // 2).
    EXPECT_EQ(r.m_points[1].m_pSamples.At(4 * 2 + 1), -212.0);  // point 1, frame 2, Y
    // Two samples per frame, so frame 2, sample 1 is index 5, holding 1000 + 20 + 1.
    EXPECT_EQ(r.m_analog[1].m_pSamples.At(2 * 2 + 1), 1021.0);  // channel 1, frame 2, sample 1
    EXPECT_EQ(r.FindParameter("POINT", "USED"), 0);
    // Since POINT:USED is at index 0, m_params[0] is that parameter and must hold the two points.
    EXPECT_EQ(r.m_params[0].GetValue(0), 2.0);
    EXPECT_FLOAT_EQ(r.GetParam("ANALOG", "SCALE")->RealAt(1), 0.5f);
}

// Rows with byte 0 test the rate fallback: an Intel trial is accepted at 1 and 999.9 but refused
// at 1000, 0.5 and NaN, while DEC at 60 and MIPS at 120 are still told apart. The last row writes
// byte 90 and still gets DEC from rate 200.
INSTANTIATE_TEST_SUITE_P(
    Table, ProcessorDetection,
    testing::Values(ProcessorCase{"IntelByte", ProcessorFormat::Intel, false, -1, 50.0f, 1},
                    ProcessorCase{"DecByte", ProcessorFormat::Dec, true, -1, 50.0f, 2},
                    ProcessorCase{"MipsByte", ProcessorFormat::Mips, false, -1, 50.0f, 3},
                    ProcessorCase{"MipsByteReal", ProcessorFormat::Mips, true, -1, 50.0f, 3},
                    ProcessorCase{"IntelByRate", ProcessorFormat::Intel, true, 0, 50.0f, 1},
                    ProcessorCase{"IntelRateJustBelowLimit", ProcessorFormat::Intel, false, 0, 999.9f, 1},
                    ProcessorCase{"IntelRateOne", ProcessorFormat::Intel, false, 0, 1.0f, 1},
                    ProcessorCase{"IntelRateThousandRefused", ProcessorFormat::Intel, false, 0, 1000.0f, 0},
                    ProcessorCase{"IntelRateBelowOneRefused", ProcessorFormat::Intel, false, 0, 0.5f, 0},
                    ProcessorCase{"NanRateRefused", ProcessorFormat::Intel, false, 0,
                                  std::numeric_limits<float>::quiet_NaN(), 0},
                    ProcessorCase{"DecByRate", ProcessorFormat::Dec, false, 0, 60.0f, 2},
                    ProcessorCase{"MipsByRate", ProcessorFormat::Mips, true, 0, 120.0f, 3},
                    ProcessorCase{"UnknownByteFallsBack", ProcessorFormat::Dec, true, 90, 200.0f, 2}),
    testing::PrintToStringParamName());

TEST(C3dReader, DecRealsAreVaxFloats)
{
    const uint8_t one[4] = {0x80, 0x40, 0x00, 0x00};
    const uint8_t zero[4] = {0, 0, 0, 0};
    const uint8_t wrap[4] = {0x12, 0x00, 0x34, 0x56};  // second byte 0 wraps to 0xFF
    EXPECT_EQ(DecodeDecReal(one), 1.0f);
    EXPECT_EQ(DecodeDecReal(zero), 0.0f);
    // Compared as bits, not as a float, so the exact pattern 0xFF125634 must come out.
    EXPECT_EQ(std::bit_cast<uint32_t>(DecodeDecReal(wrap)), 0xFF125634u);
    const uint8_t big[4] = {0x3F, 0x80, 0x00, 0x00};
    // The MIPS decoder reads big-endian IEEE single precision, where these bytes are 1.0.
    EXPECT_EQ(DecodeMipsReal(big), 1.0f);
}

TEST(C3dReader, HeaderRefusals)
{
    CC3dReadHarness h;
    std::vector<uint8_t> bytes = Trial(ProcessorFormat::Intel, false).Build();
    // The first 29 bytes of a valid trial are refused at the header read; the robustness test
    // finds 30 bytes to be the shortest length accepted.
    EXPECT_FALSE(h.ReadBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 29)));
    EXPECT_EQ(h.Box(), "[CC3d::GetFileHeader()] Error reading data from file");
    // Changing only the second byte of the full trial makes the reader refuse it as not C3D.
    bytes[1] = 0x51;
    EXPECT_FALSE(h.ReadBytes(bytes));
    EXPECT_EQ(h.Box(), "This is not a C3D File");
    // A refused file leaves the reader unloaded and with no parameters.
    EXPECT_EQ(h.C3d().m_bLoaded, 0);
    EXPECT_TRUE(h.C3d().m_params.empty());
}

TEST(C3dReader, OpenFailuresUseTheFileErrorText)
{
    CC3dReadHarness h;
    // A path that does not exist and a path that is a directory give two different box texts.
    EXPECT_FALSE(h.ReadFile(h.Dir() + "/missing.c3d"));
    EXPECT_EQ(h.Box(), "The file could not be located");
    EXPECT_FALSE(h.ReadFile(h.Dir()));
    EXPECT_EQ(h.Box(), "The file could not be accessed");
    // The log keeps the full line, including the "ERROR in <path> : " prefix that Box() strips.
    EXPECT_NE(h.Log().find("ERROR in " + h.Dir() + " : The file could not be accessed"), std::string::npos);
}

TEST(C3dReader, NoParameterSectionUsesTheRateAndNeverSeeksBack)
{
    // The parameter block number is set to 0, 1 and 200 with no parameter section written. Each
    // read must still succeed with no groups or parameters, the processor taken from the rate, and
    // the data in place.
    for (uint8_t block : {uint8_t{0}, uint8_t{1}, uint8_t{200}}) {
        CC3dFixture f = Trial(ProcessorFormat::Mips, true);
        f.m_nParamBlock = block;
        f.m_bWriteParamSection = false;  // block 200 lies past the end of the file
        CC3dReadHarness h;
        ASSERT_TRUE(h.Read(f)) << int(block) << h.Box();
        EXPECT_EQ(h.C3d().m_nProcessor, 3) << int(block);
        EXPECT_EQ(h.C3d().m_nGroups, 0);
        EXPECT_EQ(h.C3d().m_nParams, 0);
        // Channel 0, frame 2, sample 1: 0·1000 + 10·2 + 1 = 21.
        EXPECT_EQ(h.C3d().m_analog[0].m_pSamples.At(5), 21.0);
    }
}

TEST(C3dReader, EveryFormatReadsTheSameTrial)
{
    // For each data kind, the DEC and MIPS trials must give exactly the parameter values, strings
    // and samples of the Intel one.
    for (bool real : {false, true}) {
        CC3dReadHarness intel;
        ASSERT_TRUE(intel.Read(Trial(ProcessorFormat::Intel, real)));
        for (ProcessorFormat format : {ProcessorFormat::Dec, ProcessorFormat::Mips}) {
            CC3dReadHarness other;
            ASSERT_TRUE(other.Read(Trial(format, real)));
            const CC3d& a = intel.C3d();
            const CC3d& b = other.C3d();
            ASSERT_EQ(a.m_nParams, b.m_nParams);
            for (int i = 0; i < a.m_nParams; ++i) {
                EXPECT_EQ(a.m_params[i].m_pValues, b.m_params[i].m_pValues) << a.m_params[i].m_strName;
                EXPECT_EQ(a.m_params[i].m_arrStrings, b.m_params[i].m_arrStrings);
            }
            // Exact equality, so the decoders must produce identical doubles, not just close ones.
            for (size_t p = 0; p < a.m_points.size(); ++p)
                for (size_t i = 0; i < a.m_points[p].m_pSamples.Size(); ++i)
                    ASSERT_EQ(a.m_points[p].m_pSamples.At(i), b.m_points[p].m_pSamples.At(i));
            for (size_t c = 0; c < a.m_analog.size(); ++c)
                for (size_t i = 0; i < a.m_analog[c].m_pSamples.Size(); ++i)
                    ASSERT_EQ(a.m_analog[c].m_pSamples.At(i), b.m_analog[c].m_pSamples.At(i));
        }
    }
}

// The header event key, the event count written with it, and how many events the reader should
// keep.
struct EventCase {
    const char* name;
    uint16_t key;
    int count;
    size_t expected;
};

void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeaderEvents : public testing::TestWithParam<EventCase> {};

TEST_P(HeaderEvents, NeedTheKeyAndAtMostEighteen)
{
    CC3dFixture f = Trial(ProcessorFormat::Mips, false);
    // Eighteen events are always added; only the header key and count decide how many the reader
    // keeps.
    for (int i = 0; i < 18; ++i)
        f.AddEvent("E" + std::to_string(i), 0.1f * i, static_cast<uint8_t>(200 + i));
    f.m_nEventKey = GetParam().key;
    f.m_nEventCount = GetParam().count;
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.C3d().m_events.size(), GetParam().expected);
}

// With key 12345, counts 3 and 18 are kept in full, while a count of 19 or 0, or any other key,
// gives no events at all.
INSTANTIATE_TEST_SUITE_P(Table, HeaderEvents,
                         testing::Values(EventCase{"Three", 12345, 3, 3}, EventCase{"Eighteen", 12345, 18, 18},
                                         EventCase{"NineteenMeansNone", 12345, 19, 0},
                                         EventCase{"WrongKey", 12346, 3, 0}, EventCase{"Zero", 12345, 0, 0}),
                         testing::PrintToStringParamName());

TEST(C3dReader, EventFieldsAndLabelsEndingAtANul)
{
    CC3dFixture f = Trial(ProcessorFormat::Dec, true);
    f.m_fFrameRate = 50.0f;
    // Three events on a DEC real trial at 50 frames a second; after Build, one byte of the label
    // area is cleared to put a NUL there.
    f.AddEvent("HS", 0.5f, 255);
    f.AddEvent("TO", 1.25f, 0);
    f.AddEvent("X", 2.0f, 1);
    std::vector<uint8_t> bytes = f.Build();
    bytes[396 + 6] = 0;  // a NUL inside the second label ends the whole label text
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadBytes(bytes));
    const std::vector<CEvent>& e = h.C3d().m_events;
    ASSERT_EQ(e.size(), 3u);
    // Labels keep their trailing space padding to four characters; the text stops at the NUL, so
    // the second label is cut to TO and the third, after it, is empty.
    EXPECT_EQ(e[0].m_strLabel, "HS  ");
    EXPECT_EQ(e[1].m_strLabel, "TO");
    EXPECT_EQ(e[2].m_strLabel, "");
    EXPECT_FLOAT_EQ(e[1].m_fTime, 1.25f);
    EXPECT_EQ(e[0].m_nFrame, 26);  // ceil(50 x 0.5 + 1)
    EXPECT_EQ(e[1].m_nFrame, 64);  // ceil(62.5 + 1)
    // The display byte is kept exactly as written, both 255 and 0.
    EXPECT_EQ(e[0].m_nDisplay, 255);
    EXPECT_EQ(e[1].m_nDisplay, 0);
}

TEST(C3dReader, NanEventTimeGivesFrameZero)
{
    CC3dFixture f = Trial(ProcessorFormat::Intel, false);
    // A NaN time gives frame 0, while 1e30 overflows any frame number and reads back as -1.
    f.AddEvent("NAN", std::numeric_limits<float>::quiet_NaN());
    f.AddEvent("BIG", 1e30f);
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.C3d().m_events[0].m_nFrame, 0);
    EXPECT_EQ(h.C3d().m_events[1].m_nFrame, -1);  // saturated, low 16 bits
}

}  // namespace
