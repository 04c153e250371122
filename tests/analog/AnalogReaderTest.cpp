/*
 * Tests the shared analog reader base in two ways. CTestReader builds its records with the base's
 * builders instead of parsing a file, and the five format readers read fixture files. The tests
 * check how added groups and parameters are locked and found, and how the scale, offset and label
 * lookups fall back when a channel has no entry. They also check how SetElement converts a value
 * to a parameter's type, and that m_bLoaded follows the outcome of the latest ReadFile.
 */
#include "analog/AnalogReader.h"

#include "analog/AnalogReadHarness.h"
#include "analog/adc/Adc.h"
#include "analog/bts/Bts.h"
#include "analog/codas/Cod.h"
#include "analog/mac/Mac.h"
#include "analog/vad/Vad.h"
#include "support/AdcFixture.h"
#include "support/BtsFixture.h"
#include "support/CodasFixture.h"
#include "support/MacFixture.h"
#include "support/TempConfig.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A reader whose file is made by the test: the records through the base's builders.
class CTestReader : public CAnalogReader {
public:
    using CAnalogReader::CAnalogReader;
    // Two groups share the name ANALOG so that the first-match rule of the lookup shows. GEN_SCALE
    // passes true and gets no dimensions. Numeric arrays get one dimension, their count. Strings
    // get two, longest length and count, which is {5, 2} for "Left" and "Right".
    bool ReadFile() override
    {
        AddGroup("ANALOG", "Analog", -1);
        AddGroup("ANALOG", "Second group of the name", -2);
        AddNumbers(1, "SCALE", "", 4, {0.5, 2.0}, false);
        AddNumbers(1, "OFFSET", "", 2, {10.0, -3.0}, false);
        AddNumbers(1, "GEN_SCALE", "", 1, {3.0}, true);
        AddStrings(1, "LABELS", "", {"Left", "Right"});
        AddStrings(2, "UNITS", "", {"V"});
        // Three channels against only two scales, offsets and labels, so channel 2 exercises every
        // fallback.
        if (!AllocateData(3, m_nFrames, true))
            return false;
        // Reported after the read so the test sees the "ERROR in <path> : " prefix that the base
        // builds from m_strFilePath.
        ReportError("read");
        return true;
    }
    uint32_t GetFrameCount() const override { return m_nFrames; }
    float GetAnalogRate() const override { return 100.0f; }
    using CAnalogReader::SetElement;

    uint32_t m_nFrames = 4;
};

TEST(AnalogReader, BuildsLockedRecordsTheLookupsFind)
{
    CRecordingLog log;
    CTestReader reader(log);
    reader.m_strFilePath = "/data/x.adc";
    ASSERT_TRUE(reader.ReadFile());
    EXPECT_EQ(log.boxes, std::vector<std::string>{"ERROR in /data/x.adc : read"});
    EXPECT_EQ(log.lines, log.boxes);
    EXPECT_EQ(reader.m_nGroups, 2);
    EXPECT_EQ(reader.m_nParams, 5);
    EXPECT_EQ(reader.GetAnalogScale(1), 2.0f);
    EXPECT_EQ(reader.GetAnalogOffset(1), -3.0f);
    // Channel 2 has no OFFSET element, so the reader's default offset is returned, which is 2048
    // with the one-argument constructor.
    EXPECT_EQ(reader.GetAnalogOffset(2), 2048.0f);
    EXPECT_EQ(reader.GetGeneralScale(), 3.0f);
    EXPECT_EQ(reader.FindParameter("analog", "units"), -1);  // only the first ANALOG group is searched
    const CParam& labels = reader.m_params[3];
    EXPECT_EQ(labels.m_pDims, (std::vector<uint8_t>{5, 2}));
    EXPECT_EQ(labels.m_nCount, 2);
    EXPECT_TRUE(labels.m_pValues.empty());
    EXPECT_EQ(reader.m_params[0].m_pDims, std::vector<uint8_t>{2});
    EXPECT_TRUE(reader.m_params[2].m_pDims.empty());
    for (const CParam& p : reader.m_params)
        EXPECT_EQ(p.m_bLocked, 1);
    EXPECT_EQ(reader.GetChannelCount(), 3);
    EXPECT_EQ(reader.m_data[2].m_pSamples.Size(), 4u);
    EXPECT_EQ(reader.m_bDataAllocated, 1);
    // Clears groups, parameters and channels and drops the allocated flag.
    reader.Empty();
    EXPECT_EQ(reader.GetChannelCount(), 0);
    EXPECT_EQ(reader.m_bDataAllocated, 0);
    EXPECT_EQ(reader.m_nParams, 0);
    EXPECT_TRUE(reader.m_groups.empty());
}

// The file's labels name the channels they reach; a label parameter that holds no
// characters names none.
TEST(AnalogReader, ChannelLabelsComeFromAnalogLabels)
{
    CRecordingLog log;
    CTestReader reader(log);
    ASSERT_TRUE(reader.ReadFile());
    EXPECT_EQ(reader.GetChannelLabels(), (std::vector<std::string>{"Left", "Right", "Channel 003"}));
    // Once the type is no longer characters, the array cannot serve as labels, so every channel
    // gets its numbered default.
    reader.m_params[3].m_nType = 2;
    EXPECT_EQ(reader.GetChannelLabels(), (std::vector<std::string>{"Channel 001", "Channel 002", "Channel 003"}));
}

TEST(AnalogReader, DefaultOffsetIsTheReadersOwn)
{
    CRecordingLog log;
    // The second constructor argument replaces the 2048 default. It applies both before any read
    // and to channels past the file's offsets.
    CTestReader codas(log, 0.0f);
    EXPECT_EQ(codas.GetAnalogOffset(0), 0.0f);
    ASSERT_TRUE(codas.ReadFile());
    EXPECT_EQ(codas.GetAnalogOffset(5), 0.0f);
    EXPECT_EQ(codas.GetAnalogOffset(0), 10.0f);
}

TEST(AnalogReader, SetElementKeepsTheType)
{
    CRecordingLog log;
    CTestReader reader(log);
    ASSERT_TRUE(reader.ReadFile());
    reader.SetElement("Analog", "Scale", 1, 0.125);
    // OFFSET holds integers, so -7.9 is truncated toward zero to -7, while SCALE keeps 0.125
    // exactly.
    reader.SetElement("Analog", "Offset", 0, -7.9);
    // The three writes after this change nothing. An index past the elements does not grow the
    // array, characters are not overwritten by a number, and an unknown name is ignored.
    reader.SetElement("Analog", "Offset", 2, 5.0);   // beyond its elements
    reader.SetElement("Analog", "Labels", 0, 5.0);   // characters
    reader.SetElement("Analog", "Missing", 0, 5.0);
    EXPECT_EQ(reader.GetAnalogScale(1), 0.125f);
    EXPECT_EQ(reader.GetAnalogOffset(0), -7.0f);
    EXPECT_EQ(reader.m_params[1].m_pValues.size(), 2u);
    EXPECT_EQ(reader.m_params[3].m_arrStrings[0], "Left");
}

// m_bLoaded follows the last read of every format: a file that read, then one refused
// or missing, leaves the reader unloaded until a file reads again.
TEST(AnalogReader, LoadedTellsWhetherTheLastReadSucceeded)
{
    CBtsFixture bts;
    bts.SetChannels(2);
    bts.SetTimes(0, 0, 0, 100);
    bts.SetFrames(100, 2);
    CodasFixture codas;
    codas.Channels(3, 1000).Frames(10);
    const std::string mac = CMacFixture::Example().Build();
    const struct {
        const char* name;
        std::function<std::unique_ptr<CAnalogReader>(CLogPort&)> make;
        std::vector<uint8_t> good;
    } cases[] = {
        {"ADC", [](CLogPort& log) { return std::make_unique<CAdc>(log); }, CAdcFixture{}.Build()},
        {"BTS", [](CLogPort& log) { return std::make_unique<CBts>(log); }, bts.Build()},
        {"CODAS", [](CLogPort& log) { return std::make_unique<CCod>(log); }, codas.Bytes()},
        {"MAC", [](CLogPort& log) { return std::make_unique<CMac>(log); }, {mac.begin(), mac.end()}},
        {"VAD", [](CLogPort& log) { return std::make_unique<CVad>(log); }, CVadFixture{}.Build()},
    };
    for (const auto& c : cases) {
        CTempDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.File("good"), c.good)) << c.name;
        // A one-byte file, which every format here refuses.
        WriteFileBytes(dir.File("refused"), std::string("\x01"));
        CRecordingLog log;
        const std::unique_ptr<CAnalogReader> reader = c.make(log);
        EXPECT_EQ(reader->m_bLoaded, 0) << c.name;
        // Good and failing reads alternate, showing that the flag comes from each read's own
        // outcome rather than staying set once a file has loaded.
        for (const auto& [file, reads] : {std::pair{"good", true}, std::pair{"refused", false},
                                          std::pair{"good", true}, std::pair{"missing", false}}) {
            reader->m_strFilePath = dir.File(file);
            EXPECT_EQ(reader->ReadFile(), reads) << c.name << " " << file;
            EXPECT_EQ(reader->m_bLoaded, reads ? 1 : 0) << c.name << " " << file;
        }
    }
}

}  // namespace
