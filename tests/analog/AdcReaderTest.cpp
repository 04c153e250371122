/*
 * Tests CAdc::ReadAdcFile directly on bytes built by CAdcFixture in its two variants: Vms() keeps
 * the fixture's variant and Rsx() sets variant 1 with padding per record. The AdcRead fixture
 * writes the bytes to trial.adc, points m_adc at that path with a fresh CRecordingLog and reads
 * it; Errors() returns the messages logged for that path. Table cases check frame counts, samples
 * and messages; refusals check that nothing is built. Other tests cover the record size, the
 * 65535-frame limit, the eleven ANALOG and POINT parameters, the scale getters and setters, and
 * how ReadAdcSamples reports a failed read.
 */
#include "analog/adc/Adc.h"
#include "analog/adc/AdcLayout.h"
#include "base/FileSource.h"

#include "analog/AnalogReadHarness.h"
#include "support/AdcFixture.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {

// These strings are compared whole with the logged messages, so they must match the reader's text
// exactly as it writes them.
const std::string kFrameCountMessage = "Incompatibily between reported frames and actual frame count";
const std::string kTypeMessage = "Could not determine the type of ADC file";
const std::string kRsxSizeMessage = "Could not determine RSX Record Size";
const std::string kTooManyMessage = "More than 65535 frames in file; only the first 65535 are read";

class AdcRead : public ::testing::Test {
protected:
    bool Read(const std::vector<uint8_t>& bytes)
    {
        WriteFileBytes(m_path, bytes);
        return ReadPath(m_path);
    }
    bool Read(const CAdcFixture& fixture) { return Read(fixture.Build()); }
    bool ReadPath(const std::string& path)
    {
        // A fresh log for every read, so Errors() shows only this read's messages.
        m_log = CRecordingLog();
        m_adc.m_strFilePath = path;
        return m_adc.ReadAdcFile();
    }
    std::vector<std::string> Errors() const { return m_log.Errors(m_adc.m_strFilePath); }
    const CParam& Param(const char* group, const char* name) const
    {
        const CParam* param = m_adc.GetParam(group, name);
        EXPECT_NE(param, nullptr) << group << ":" << name;
        // A missing parameter fails the EXPECT above but still yields a reference, so the caller's
        // own check can run.
        static const CParam none;
        return param ? *param : none;
    }
    // True when every frame below frames holds the fixture's samples and the rest zeros.
    bool SamplesMatch(uint32_t frames) const
    {
        for (int c = 0; c < m_adc.GetChannelCount(); ++c) {
            const CSampleBuffer& buffer = m_adc.m_data[c].m_pSamples;
            // Each channel's buffer must cover every counted frame before its values are compared.
            if (buffer.Size() < m_adc.m_nFrames)
                return false;
            // Frames at or past 'frames' are counted but were not read from the file, and they
            // must hold 0.
            for (uint32_t f = 0; f < m_adc.m_nFrames; ++f)
                if (buffer.Ints()[f] != (f < frames ? CAdcFixture::Sample(f, c) : 0))
                    return false;
        }
        return true;
    }

    CTempDir m_dir;
    std::string m_path = m_dir.File("trial.adc");
    CRecordingLog m_log;
    // Declared after m_log, so the log it is given is already constructed.
    CAdc m_adc{m_log};
};

struct ReadCase {
    const char* name;
    CAdcFixture fixture;
    uint32_t frames;       // m_nFrames after the read
    // Smaller than frames when a VMS record is counted although its bytes were cut short.
    uint32_t framesRead;   // frames holding the file's samples; the rest must be zero
    std::vector<std::string> errors;
};

// Only the channels and records are set; the variant keeps the fixture's default.
CAdcFixture Vms(int16_t channels, uint32_t records)
{
    CAdcFixture f;
    f.nChannels = channels;
    f.nRecords = records;
    return f;
}

// Variant 1 with the given number of padding bytes in each record.
CAdcFixture Rsx(uint32_t padding, uint32_t records = 100)
{
    CAdcFixture f;
    f.nVariant = 1;
    f.nPadding = padding;
    f.nRecords = records;
    return f;
}

// Takes the fixture by value and returns the changed copy, so the cases can be built inside a
// constant table.
template <class F>
CAdcFixture With(CAdcFixture f, F change)
{
    change(f);
    return f;
}

// A VMS file whose last record is cut short still counts that frame but leaves it zero, and a
// record whose first word changes ends the file there without a message. An RSX file whose last
// data is cut drops that frame instead, and filler between records or after them loses no frame.
// The later cases reach 60000 records, so a change or cut falls past the first block, and 300
// channels make each record wide.
const ReadCase kReadCases[] = {
    {"Vms3x100", Vms(3, 100), 100, 100, {}},
    {"VmsLastRecordShort", With(Vms(3, 100), [](auto& f) { f.nCutLast = 2; }), 100, 99, {kFrameCountMessage}},
    {"VmsWord0ChangedEndsTheFile", With(Vms(3, 100), [](auto& f) { f.nWord0ChangedAt = 50; }), 50, 50, {}},
    {"VmsNoChannels", Vms(0, 100), 100, 100, {}},
    {"VmsOneRecord", Vms(3, 1), 1, 1, {}},
    {"VmsHeaderOnly", With(Vms(3, 1), [](auto& f) { f.nCutLast = 6; }), 1, 0, {kFrameCountMessage}},
    {"RsxPadding0", Rsx(0), 100, 100, {}},
    {"RsxPadding2", Rsx(2), 100, 100, {}},
    {"RsxPadding4", Rsx(4), 100, 100, {}},
    {"RsxPadding6", Rsx(6), 100, 100, {}},
    {"RsxPadding8", Rsx(8), 100, 100, {}},
    {"RsxFillerBetweenRecords", With(Rsx(2), [](auto& f) { f.nFillerAfter = 1; f.nFillerBytes = 10; }), 100, 100, {}},
    {"RsxOneRecord", Rsx(0, 1), 1, 1, {}},
    {"RsxLastDataCut", With(Rsx(2), [](auto& f) { f.nCutLast = 5; }), 99, 99, {kFrameCountMessage}},
    {"RsxShortFillerTail", With(Rsx(2), [](auto& f) { f.nFillerAfter = 99; f.nFillerBytes = 7; }), 100, 100, {}},
    // Over several blocks of the walk and of the read, and wide records read in several
    // pieces per block.
    {"VmsWord0ChangedInALaterBlock", With(Vms(3, 60000), [](auto& f) { f.nWord0ChangedAt = 45001; }), 45001, 45001,
     {}},
    {"VmsWideRecordsChangedLate", With(Vms(300, 9000), [](auto& f) { f.nWord0ChangedAt = 8191; }), 8191, 8191, {}},
    {"VmsManyRecordsLastShort", With(Vms(3, 60000), [](auto& f) { f.nCutLast = 2; }), 60000, 59999,
     {kFrameCountMessage}},
    {"RsxFillerInALaterBlock", With(Rsx(2, 60000), [](auto& f) { f.nFillerAfter = 50000; f.nFillerBytes = 7; }), 60000,
     60000, {}},
    {"RsxManyRecordsLastDataCut", With(Rsx(4, 60000), [](auto& f) { f.nCutLast = 7; }), 59999, 59999,
     {kFrameCountMessage}},
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdcReadCases : public AdcRead, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(AdcReadCases, FramesSamplesAndMessages)
{
    const ReadCase& c = GetParam();
    ASSERT_TRUE(Read(c.fixture));
    EXPECT_EQ(m_adc.m_nFrames, c.frames);
    EXPECT_EQ(m_adc.GetFrameCount(), c.frames);
    EXPECT_EQ(m_adc.GetChannelCount(), c.fixture.nChannels);
    EXPECT_EQ(m_adc.m_nVariant, c.fixture.nVariant);
    EXPECT_TRUE(SamplesMatch(c.framesRead));
    EXPECT_EQ(Errors(), c.errors);
    // The log's lines and boxes must be equal, so no message goes to one without the other.
    EXPECT_EQ(m_log.lines, m_log.boxes);
}

INSTANTIATE_TEST_SUITE_P(Adc, AdcReadCases, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bytes of a record that does not begin with the channel count are skipped one at a
// time up to the next record.
TEST_F(AdcRead, RsxSkipsARecordWithAnotherChannelCount)
{
    // Unlike VMS, where the same change ends the file, RSX skips record 50, which leaves 99 frames
    // and no message.
    ASSERT_TRUE(Read(With(Rsx(2), [](auto& f) { f.nWord0ChangedAt = 50; })));
    EXPECT_EQ(m_adc.m_nFrames, 99u);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(m_adc.m_data[2].m_pSamples.Ints()[49], CAdcFixture::Sample(49, 2));
    // After the skip, frame 50 holds record 51, and the last frame, 98, holds record 99.
    EXPECT_EQ(m_adc.m_data[2].m_pSamples.Ints()[50], CAdcFixture::Sample(51, 2));
    EXPECT_EQ(m_adc.m_data[0].m_pSamples.Ints()[98], CAdcFixture::Sample(99, 0));
}

TEST_F(AdcRead, RsxRecordSizeHoldsThePadding)
{
    for (const uint32_t padding : {0u, 2u, 4u, 6u, 8u}) {
        ASSERT_TRUE(Read(Rsx(padding)));
        // For 3 channels the record is 10 + 2 × 3 = 16 bytes, the formula the 32767-channel test
        // also uses; RSX adds its padding to that.
        EXPECT_EQ(m_adc.m_nRecordSize, 16u + padding);
    }
    ASSERT_TRUE(Read(Vms(3, 10)));
    EXPECT_EQ(m_adc.m_nRecordSize, 16u);
}

struct RefusalCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string error;
};

std::vector<uint8_t> Header(int16_t channels, int16_t variant, size_t size = 10)
{
    // A three-record file with the given channels and variant, then truncated or zero-filled to
    // size bytes; the default 10 bytes keeps only the start of the file.
    std::vector<uint8_t> bytes = CAdcFixture{.nVariant = variant, .nChannels = channels, .nRecords = 3}.Build();
    bytes.resize(size, 0);
    return bytes;
}

// Variants other than 0 and 1, files of 0, 5 or 9 bytes and negative channel counts give the type
// message; padding 10 gives the RSX size message.
const RefusalCase kRefusals[] = {
    {"Variant2", Header(3, 2, 48), kTypeMessage},
    {"VariantMinus1", Header(3, -1, 48), kTypeMessage},
    {"FiveBytes", Header(3, 0, 5), kTypeMessage},
    {"NineBytes", Header(3, 0, 9), kTypeMessage},
    {"EmptyFile", {}, kTypeMessage},
    {"ChannelsMinus5", Header(-5, 0, 40), kTypeMessage},
    {"ChannelsMinus32768", Header(-32768, 1, 40), kTypeMessage},
    {"RsxPadding10", Rsx(10).Build(), kRsxSizeMessage},
    // The probe for the second record reads the padding of the only one.
    {"RsxOneRecordPadded", Rsx(4, 1).Build(), kRsxSizeMessage},
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdcRefusals : public AdcRead, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AdcRefusals, RefuseWithTheirMessageBeforeAnyWalk)
{
    EXPECT_FALSE(Read(GetParam().bytes));
    EXPECT_EQ(Errors(), std::vector<std::string>{GetParam().error});
    EXPECT_EQ(m_log.lines, m_log.boxes);
    // A refused file builds nothing: no channels, parameters or groups.
    EXPECT_EQ(m_adc.GetChannelCount(), 0);
    EXPECT_TRUE(m_adc.m_params.empty());
    EXPECT_TRUE(m_adc.m_groups.empty());
}

INSTANTIATE_TEST_SUITE_P(Adc, AdcRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdcRead, MoreThan65535RecordsReadTheFirst65535)
{
    // Both variants stop at 65535 frames, log one message and keep the samples of every frame they
    // read.
    for (const int16_t variant : {0, 1}) {
        CAdcFixture f = Vms(1, 65537);
        f.nVariant = variant;
        ASSERT_TRUE(Read(f));
        EXPECT_EQ(m_adc.m_nFrames, 65535u);
        EXPECT_EQ(Errors(), std::vector<std::string>{kTooManyMessage});
        EXPECT_EQ(m_log.lines, m_log.boxes);
        EXPECT_TRUE(SamplesMatch(65535));
    }
    // Exactly 65535 records reach the limit without a message.
    ASSERT_TRUE(Read(Vms(1, 65535)));
    EXPECT_EQ(m_adc.m_nFrames, 65535u);
    EXPECT_TRUE(Errors().empty());
}

// 10 + 2 x 32767 bytes per record wraps a 16-bit size to 8; the walk must not loop.
TEST_F(AdcRead, ManyChannelsInAShortFileGiveOneZeroFrame)
{
    std::vector<uint8_t> bytes = Header(32767, 0, 100);
    for (const int16_t variant : {0, 1}) {
        // Byte 6 is overwritten with the variant, so the same bytes are read as VMS and then as
        // RSX.
        bytes[6] = static_cast<uint8_t>(variant);
        ASSERT_TRUE(Read(bytes));
        EXPECT_EQ(m_adc.GetChannelCount(), 32767);
        // VMS counts one zero frame and RSX none, and both log the frame-count message.
        EXPECT_EQ(m_adc.m_nFrames, variant == 0 ? 1u : 0u);
        // The size must be the full 10 + 2 × 32767 = 65544, larger than the whole 100-byte file.
        EXPECT_EQ(m_adc.m_nRecordSize, 65544u);
        EXPECT_TRUE(SamplesMatch(0));
        EXPECT_EQ(Errors(), std::vector<std::string>{kFrameCountMessage});
    }
}

TEST_F(AdcRead, FilesThatAreNotRegularAreRefused)
{
    // Errors() only holds the last read's messages, so each of the three reads must log exactly
    // one.
    const std::string dir = m_dir.File("x.adc");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    EXPECT_FALSE(ReadPath(dir));
    ASSERT_EQ(Errors().size(), 1u);
    const std::string fifo = m_dir.File("fifo.adc");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadPath(fifo));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(ReadPath(m_dir.File("missing.adc")));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("could not be located"), std::string::npos) << Errors()[0];
}

// Every prefix of a VMS and an RSX file either opens with at most its records or is
// refused with one of the reader's messages.
TEST_F(AdcRead, EveryPrefixOpensOrIsRefused)
{
    // The RSX fixture has 5 filler bytes after record 2, so some prefixes end inside the filler.
    const CAdcFixture files[] = {Vms(3, 6), With(Rsx(2, 6), [](auto& f) { f.nFillerAfter = 2; f.nFillerBytes = 5; })};
    for (const CAdcFixture& fixture : files) {
        const std::vector<uint8_t> whole = fixture.Build();
        // Every length from the empty file up to the whole file, both ends included.
        for (size_t size = 0; size <= whole.size(); ++size) {
            // The cast gives the iterator offset a signed type.
            const bool ok = Read(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(size)));
            // No prefix may report more frames than the whole file has records.
            EXPECT_LE(m_adc.m_nFrames, fixture.nRecords) << size;
            for (const std::string& error : Errors())
                EXPECT_TRUE(error == kTypeMessage || error == kRsxSizeMessage || error == kFrameCountMessage)
                    << size << ": " << error;
            if (ok) {
                EXPECT_EQ(m_adc.GetChannelCount(), 3) << size;
            }
        }
    }
}

// type is 4 for a real, 2 for a word, 1 for a byte and -1 for strings, going by the getters the
// tests use; for strings the first dimension is the length of each string.
struct ParamCase {
    const char* group;
    const char* name;
    const char* description;
    int type;
    std::vector<uint8_t> dims;
    int count;
};

// The eleven parameters in their order, for 3 channels.
const ParamCase kParams[] = {
    {"ANALOG", "Gen_Scale", "General Scale Factor", 4, {}, 1},
    {"ANALOG", "Used", "Number of analog channels used", 2, {}, 1},
    {"ANALOG", "Scale", "Analog scale factors", 4, {3}, 3},
    {"ANALOG", "Gain", "Gain factors", 4, {3}, 3},
    {"ANALOG", "Offset", "Analog Offsets", 2, {3}, 3},
    {"ANALOG", "Units", "Analog units", -1, {1, 3}, 3},
    {"ANALOG", "Labels", "Analog labels", -1, {5, 3}, 3},
    {"ANALOG", "Descriptions", "Analog descriptions", -1, {11, 3}, 3},
    {"ANALOG", "Rate", "Analog Base Sampling Rate", 4, {}, 1},
    {"POINT", "Rate", "Video sampling rate", 4, {}, 1},
    {"POINT", "Frames", "Number of Video Frames", 2, {}, 1},
};

TEST_F(AdcRead, BuildsTheAnalogAndPointGroups)
{
    // Sets the video rate of 59.89 and the general scale of 0.00488 that the values below expect.
    m_adc.m_settings = {59.89f, 0.00488f};
    ASSERT_TRUE(Read(Vms(3, 100)));
    ASSERT_EQ(m_adc.m_groups.size(), 2u);
    EXPECT_EQ(m_adc.m_groups[0].m_strName, "ANALOG");
    EXPECT_EQ(m_adc.m_groups[0].m_strDescription, "Analog Parameters");
    EXPECT_EQ(m_adc.m_groups[0].m_nNumber, -1);
    EXPECT_EQ(m_adc.m_groups[1].m_strName, "POINT");
    EXPECT_EQ(m_adc.m_groups[1].m_strDescription, "Point Parameters");
    EXPECT_EQ(m_adc.m_groups[1].m_nNumber, -2);
    ASSERT_EQ(m_adc.m_params.size(), std::size(kParams));
    for (size_t i = 0; i < std::size(kParams); ++i) {
        const ParamCase& c = kParams[i];
        const CParam& p = m_adc.m_params[i];
        EXPECT_EQ(&p, m_adc.GetParam(c.group, c.name)) << c.name;
        EXPECT_EQ(p.m_strDescription, c.description);
        EXPECT_EQ(p.m_nType, c.type) << c.name;
        // For strings the first dimension is the text length: 1 for "V", 5 for "CH001", 11 for
        // "Channel 003".
        EXPECT_EQ(p.m_pDims, c.dims) << c.name;
        EXPECT_EQ(p.m_nDims, c.dims.size()) << c.name;
        EXPECT_EQ(p.m_nCount, c.count) << c.name;
        EXPECT_EQ(p.m_bLocked, 1);
    }
    EXPECT_TRUE(m_adc.m_groups[0].m_bLocked && m_adc.m_groups[1].m_bLocked);
    EXPECT_EQ(Param("ANALOG", "Gen_Scale").RealAt(0), 0.00488f);
    EXPECT_EQ(Param("ANALOG", "Used").WordAt(0), 3);
    EXPECT_EQ(Param("ANALOG", "Scale").RealAt(2), 1.0f);
    EXPECT_EQ(Param("ANALOG", "Gain").RealAt(1), 1.0f);
    EXPECT_EQ(Param("ANALOG", "Offset").WordAt(2), 2048);
    EXPECT_EQ(Param("ANALOG", "Units").m_arrStrings, std::vector<std::string>(3, "V"));
    EXPECT_EQ(Param("ANALOG", "Labels").m_arrStrings, (std::vector<std::string>{"CH001", "CH002", "CH003"}));
    EXPECT_EQ(Param("ANALOG", "Descriptions").m_arrStrings[2], "Channel 003");
    // The analog rate is the 4 samples per video frame times the video rate, 4 × 59.89 = 239.56.
    EXPECT_EQ(Param("ANALOG", "Rate").RealAt(0), 4 * 59.89f);
    EXPECT_EQ(Param("ANALOG", "Rate").RealAt(0), 239.56f);
    EXPECT_EQ(Param("POINT", "Rate").RealAt(0), 59.89f);
    // 100 frames / 4 samples per video frame = 25.
    EXPECT_EQ(Param("POINT", "Frames").WordAt(0), 25);
    EXPECT_EQ(m_adc.GetChannelLabels(), (std::vector<std::string>{"CH001", "CH002", "CH003"}));
    EXPECT_EQ(m_adc.GetAnalogRate(), 239.56f);
}

TEST_F(AdcRead, DimensionBytesHoldTheChannelCountsLowByte)
{
    ASSERT_TRUE(Read(Vms(300, 2)));
    // Each dimension byte holds only the low byte of the channel count, 300 − 256 = 44, while
    // m_nCount keeps the full 300.
    EXPECT_EQ(Param("ANALOG", "Scale").m_pDims, std::vector<uint8_t>{44});
    EXPECT_EQ(Param("ANALOG", "Scale").m_nCount, 300);
    EXPECT_EQ(Param("ANALOG", "Labels").m_pDims, (std::vector<uint8_t>{5, 44}));
    EXPECT_EQ(Param("ANALOG", "Labels").m_arrStrings[299], "CH300");
    // No channels give zero dimensions, a zero ANALOG:USED and no labels.
    ASSERT_TRUE(Read(Vms(0, 2)));
    EXPECT_EQ(Param("ANALOG", "Labels").m_pDims, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(Param("ANALOG", "Used").WordAt(0), 0);
    EXPECT_TRUE(m_adc.GetChannelLabels().empty());
}

// POINT:FRAMES divides the frames by the samples per video frame; 0 of them gives 0.
TEST_F(AdcRead, SamplesPerVideoFrameGiveFramesAndRate)
{
    const struct {
        int16_t samplesPerFrame;
        int frames;
        float analogRate;
    } cases[] = {{4, 25, 200.0f}, {3, 33, 150.0f}, {1, 100, 50.0f}, {0, 0, 0.0f}, {-1, -100, -50.0f}};
    for (const auto& c : cases) {
        CAdcFixture f = Vms(3, 100);
        f.nSamplesPerFrame = c.samplesPerFrame;
        ASSERT_TRUE(Read(f));
        EXPECT_EQ(Param("POINT", "Frames").WordAt(0), c.frames) << c.samplesPerFrame;
        EXPECT_EQ(Param("ANALOG", "Rate").RealAt(0), c.analogRate) << c.samplesPerFrame;
        EXPECT_EQ(m_adc.GetAnalogRate(), c.analogRate);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(AdcRead, ScaleGettersReadTheAnalogGroup)
{
    ASSERT_TRUE(Read(Vms(3, 10)));
    EXPECT_EQ(m_adc.GetGeneralScale(), 0.00488f);
    EXPECT_EQ(m_adc.GetAnalogScale(2), 1.0f);
    EXPECT_EQ(m_adc.GetAnalogOffset(2), 2048.0f);
    // Index 3 is past the three channels and reads the same 1.0 and 2048 that Empty leaves.
    EXPECT_EQ(m_adc.GetAnalogScale(3), 1.0f);
    EXPECT_EQ(m_adc.GetAnalogOffset(3), 2048.0f);
    // The getter reflects a direct change to the stored value.
    m_adc.m_params[m_adc.FindParameter("ANALOG", "OFFSET")].m_pValues[1] = 100;
    EXPECT_EQ(m_adc.GetAnalogOffset(1), 100.0f);
    // After Empty the getters return their defaults and no data stays allocated.
    m_adc.Empty();
    EXPECT_EQ(m_adc.GetGeneralScale(), 1.0f);
    EXPECT_EQ(m_adc.GetAnalogScale(0), 1.0f);
    EXPECT_EQ(m_adc.GetAnalogOffset(0), 2048.0f);
    EXPECT_EQ(m_adc.GetChannelCount(), 0);
    EXPECT_EQ(m_adc.m_bDataAllocated, 0);
}

// Gen_Scale keeps its type: a real as it is, a word or a byte truncated toward zero,
// with NaN and values out of range defined.
TEST_F(AdcRead, SetGeneralScaleStoresByTheParametersType)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int16_t type;
        float value;
        double stored;
    } cases[] = {{4, 0.25f, 0.25},   {2, 3.9f, 3.0},     {2, -3.9f, -3.0}, {2, 70000.5f, 4464.0},
                 {2, nan, 0.0},      {1, 300.7f, 44.0},  {1, -1.5f, -1.0}, {1, 1e30f, -1.0},
                 {-1, 5.0f, 1.0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Read(Vms(3, 10)));
        CParam& scale = m_adc.m_params[m_adc.FindParameter("ANALOG", "GEN_SCALE")];
        scale.m_nType = c.type;
        m_adc.SetGeneralScale(c.value);
        EXPECT_EQ(m_adc.GetGeneralScale(), c.stored) << c.type << " " << c.value;
    }
}

TEST_F(AdcRead, UpdateRatesWritesTheVideoRate)
{
    ASSERT_TRUE(Read(Vms(3, 100)));
    // UpdateRates is run on a changed m_fVideoRate: POINT:RATE becomes 200, the analog rate 4 ×
    // 200 = 800, and POINT:FRAMES stays 25.
    m_adc.m_fVideoRate = 200.0f;
    m_adc.UpdateRates();
    EXPECT_EQ(Param("POINT", "Rate").RealAt(0), 200.0f);
    EXPECT_EQ(Param("ANALOG", "Rate").RealAt(0), 800.0f);
    EXPECT_EQ(Param("POINT", "Frames").WordAt(0), 25);
}

}  // namespace

// A read that failed during the walk is what the sample read reports, whether records
// before it were whole or the first was already cut short.
TEST(AdcSamples, TheWalksReadErrorIsReportedWithOrWithoutWholeRecords)
{
    CTempDir dir;
    const std::string path = dir.File("short.adc");
    // 64 zero bytes, shorter than some of the records the layout names.
    WriteFileBytes(path, std::string(64, '\0'));
    CFileSource file;
    FileErrorCause cause{};
    ASSERT_TRUE(file.Open(path, cause));
    // A record at 10 ends at byte 24 and is whole; one at 62 starts before the end of the 64 bytes
    // but is cut short.
    for (const uint64_t firstRecord : {uint64_t{10}, uint64_t{62}}) {
        AdcLayout layout;
        layout.m_nChannels = 2;
        layout.m_nRecordSize = 14;
        layout.m_records = {firstRecord};
        // A read failure of the walk is recorded in the layout, and the sample read must hand it
        // back in error.
        layout.m_nReadError = EIO;
        // One sample per channel, matching the single record in the layout.
        std::vector<int16_t> a(1), b(1);
        int error = 0;
        ReadAdcSamples(file, layout, {a.data(), b.data()}, error);
        EXPECT_EQ(error, EIO) << firstRecord;
    }
}
