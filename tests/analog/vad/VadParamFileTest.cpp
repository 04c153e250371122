/*
 * Checks how the VAD reader builds its Analog, Force_Platform and Point parameters from the
 * optional text parameter file beside the data file, and how that file is found. Each test writes
 * trial.car (or nothing) through CarRead, reads a two-channel fixture through the harness, and
 * looks parameters up by group and name with Param. Defaults apply when the file or a key is
 * absent. Keys override them per channel or per plate, with values cut to the widths the parameter
 * arrays hold. The last tests call CCarFile::PathFor directly on temporary files to pin down the
 * file-name rule.
 */
#include "analog/vad/CarFile.h"
#include "analog/vad/VadReadHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the first m_nCount entries as reals so a whole parameter compares in one EXPECT_EQ;
// Words does the same as integers.
std::vector<float> Reals(const CParam& p)
{
    std::vector<float> v;
    for (int i = 0; i < p.m_nCount; ++i)
        v.push_back(p.RealAt(i));
    return v;
}

std::vector<int> Words(const CParam& p)
{
    std::vector<int> v;
    for (int i = 0; i < p.m_nCount; ++i)
        v.push_back(p.WordAt(i));
    return v;
}

// Copies the dimension list; string parameters list the string length first, so Labels holding two
// five-character names gives {5, 2}.
std::vector<int> Dims(const CParam& p) { return {p.m_pDims.begin(), p.m_pDims.end()}; }

// Reads a two-channel fixture (video rate 50) with trial.car beside it, if given.
class CarRead : public CVadReadHarness {
public:
    // An empty text writes no trial.car, which is how MissingFileGivesEveryDefault gets pure
    // defaults; if the read fails, its message box text is printed with the failure.
    explicit CarRead(const std::string& car, bool crlf = false, int16_t channels = 2)
    {
        if (!car.empty())
            WriteCar("trial.car", crlf ? ToCrLf(car) : car);
        CVadFixture fixture;
        fixture.channels = channels;
        EXPECT_TRUE(Read(fixture)) << Box();
    }
    // Turns each LF into CR LF so the same fixture text can be read with either line ending.
    static std::string ToCrLf(const std::string& text)
    {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }
};

// With no parameter file the reader still records the expected path, and fills three groups of
// sixteen parameters with defaults sized for two channels and zero plates.
TEST(VadParamFile, MissingFileGivesEveryDefault)
{
    CarRead h("");
    EXPECT_EQ(h.Reader().m_strParamFile, h.Path("trial.car"));
    EXPECT_EQ(h.Reader().m_groups.size(), 3u);
    ASSERT_EQ(h.Reader().m_params.size(), 16u);
    EXPECT_EQ(Reals(h.Param("Analog", "Gen_Scale")), std::vector<float>{0.004885f});
    EXPECT_EQ(Reals(h.Param("Analog", "Rate")), std::vector<float>{1000.0f});
    EXPECT_EQ(Words(h.Param("Analog", "Used")), std::vector<int>{2});
    EXPECT_EQ(Reals(h.Param("Analog", "Scale")), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(Words(h.Param("Analog", "Offset")), (std::vector<int>{2048, 2048}));
    EXPECT_EQ(h.Param("Analog", "Units").m_arrStrings, (std::vector<std::string>{"None", "None"}));
    EXPECT_EQ(h.Param("Analog", "Labels").m_arrStrings, (std::vector<std::string>{"CH001", "CH002"}));
    EXPECT_EQ(Dims(h.Param("Analog", "Labels")), (std::vector<int>{5, 2}));
    EXPECT_EQ(h.Param("Analog", "Descriptions").m_arrStrings,
              (std::vector<std::string>{"Channel 001", "Channel 002"}));
    // Used is compared through m_pValues, the raw storage, rather than as a word.
    EXPECT_EQ(h.Param("Force_Platform", "Used").m_pValues, std::vector<uint32_t>{0});
    EXPECT_EQ(Words(h.Param("Force_Platform", "Zero")), (std::vector<int>{1, 10}));
    // With zero plates the per-plate arrays hold nothing, though Corners keeps its 4 by 3 shape
    // with a last dimension of 0.
    for (const char* name : {"Type", "Corners", "Orgin", "Channel"})
        EXPECT_EQ(h.Param("Force_Platform", name).m_nCount, 0) << name;
    EXPECT_EQ(Dims(h.Param("Force_Platform", "Corners")), (std::vector<int>{4, 3, 0}));
    EXPECT_EQ(Reals(h.Param("Point", "Rate")), std::vector<float>{50.0f});
    EXPECT_EQ(Words(h.Param("Point", "Frames")), std::vector<int>{0});  // 10 samples, 20 per video frame
    EXPECT_EQ(h.Reader().GetGeneralScale(), 0.004885f);
    EXPECT_EQ(h.Reader().GetAnalogOffset(1), 2048.0f);
    EXPECT_EQ(h.Reader().GetAnalogScale(2), 1.0f);  // past the channels: the default
}

// One Channel2 key value and the values it should leave at channel index 1; the key's fourth to
// eighth comma fields give scale, offset, units, label and description.
struct ChannelCase {
    const char* name;
    const char* value;  // of key Channel2
    float scale;
    int offset;
    const char* units;
    const char* label;
    const char* description;
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class VadChannelKey : public ::testing::TestWithParam<ChannelCase> {};

// OffsetCutTo16Bits keeps the offset as a signed 16-bit value, 70000 - 65536 = 4464, and ignores
// the ninth field. FourFieldsTakeTheFallbacks expects offset 2048, units "V" and the channel's
// default label and description when only the scale is given.
const ChannelCase kChannelCases[] = {
    {"FourFieldsTakeTheFallbacks", "0,1,1,0.5", 0.5f, 2048, "V", "CH002", "Channel 002"},
    {"BlanksAfterCommasKept", "0,1,1, 2.0,2000, mV, EMG1,Left", 2.0f, 2000, " mV", " EMG1", "Left"},
    {"EmptyFieldsAreValues", "0,1,1,,,,,", 0.0f, 0, "", "", ""},
    {"NoNumberReadsZero", "0,1,1,x,y,u,l,d", 0.0f, 0, "u", "l", "d"},
    {"OffsetCutTo16Bits", "0,1,1,1.5,70000,V,A,B,extra", 1.5f, 4464, "V", "A", "B"},
    {"QuotesAroundTheValueDropped", "\"0,1,1,3,7,g,L,D\"", 3.0f, 7, "g", "L", "D"},
};

TEST_P(VadChannelKey, FillsTheFiveChannelParameters)
{
    const ChannelCase& c = GetParam();
    // Channel2 in the file lands at index 1 of the zero-based getters and string arrays.
    CarRead h(CCarFixture().Section("Analogue").Key("Channel2", c.value).Text());
    EXPECT_EQ(h.Reader().GetAnalogScale(1), c.scale);
    // The expected offset goes through the same int16_t cut, so 70000 is compared as 4464.0f while
    // the other offsets are unchanged.
    EXPECT_EQ(h.Reader().GetAnalogOffset(1), static_cast<float>(static_cast<int16_t>(c.offset)));
    EXPECT_EQ(h.Param("Analog", "Units").m_arrStrings.at(1), c.units);
    EXPECT_EQ(h.Param("Analog", "Labels").m_arrStrings.at(1), c.label);
    EXPECT_EQ(h.Param("Analog", "Descriptions").m_arrStrings.at(1), c.description);
    EXPECT_EQ(h.Param("Analog", "Labels").m_arrStrings.at(0), "CH001");  // channel 1 untouched
}

// Names each instantiated test after its case instead of a number.
INSTANTIATE_TEST_SUITE_P(Cases, VadChannelKey, ::testing::ValuesIn(kChannelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Section and key names match in any letter case, the semicolon line is skipped, and both line
// endings read the same. A single Zero value leaves the second word 0 instead of the default 10.
// The video FREQUENCY becomes Point:Rate.
TEST(VadParamFile, ReadsLfAndCrLfFilesWithSectionsInAnyCase)
{
    const std::string car = CCarFixture()
                                .Line("; trial set-up")
                                .Section("ANALOGUE")
                                .Key("generalscale", "0.5")
                                .Key("CHANNEL1", "0,1,1,2,100,mV,EMG,Left leg")
                                .Section("forceplates")
                                .Key("COUNT", "1")
                                .Key("zero", "5")
                                .Section("FORCEPLATE1")
                                .Key("type", "3")
                                .Section("video")
                                .Key("FREQUENCY", "60.5")
                                .Text();
    for (bool crlf : {false, true}) {
        CarRead h(car, crlf);
        EXPECT_EQ(h.Reader().GetGeneralScale(), 0.5f) << crlf;
        EXPECT_EQ(h.Reader().GetAnalogScale(0), 2.0f) << crlf;
        EXPECT_EQ(h.Param("Analog", "Descriptions").m_arrStrings.at(0), "Left leg") << crlf;
        EXPECT_EQ(Words(h.Param("Force_Platform", "Zero")), (std::vector<int>{5, 0})) << crlf;
        EXPECT_EQ(Words(h.Param("Force_Platform", "Type")), std::vector<int>{3}) << crlf;
        EXPECT_EQ(Reals(h.Param("Point", "Rate")), std::vector<float>{60.5f}) << crlf;
    }
}

// Only ForcePlate2 has a section, so plate 1 keeps type 2 and zeros in every array while plate 2
// fills the second block of each.
TEST(VadParamFile, FillsPlatesInKeyOrderWithZerosForMissingFields)
{
    CarRead h(CCarFixture()
                  .Section("ForcePlates")
                  .Key("Count", "2")
                  .Section("ForcePlate2")
                  .Key("Type", "4")
                  .Key("Corners", "1,2,3,4,5,6,7,8,9,10,11,12,13")
                  .Key("Origin", "0.5,-1")
                  .Key("Channels", "7,8,9,10,11,70000")
                  .Text());
    EXPECT_EQ(h.Param("Force_Platform", "Used").m_pValues, std::vector<uint32_t>{2});
    EXPECT_EQ(Words(h.Param("Force_Platform", "Type")), (std::vector<int>{2, 4}));
    // Twelve zeros for plate 1, then 1 to 12 for plate 2; the thirteenth corner value is dropped.
    std::vector<float> corners(12, 0.0f);
    for (int i = 1; i <= 12; ++i)
        corners.push_back(static_cast<float>(i));
    EXPECT_EQ(Reals(h.Param("Force_Platform", "Corners")), corners);
    EXPECT_EQ(Dims(h.Param("Force_Platform", "Corners")), (std::vector<int>{4, 3, 2}));
    // Origin gives two of three coordinates, so the third is 0; the parameter is looked up as
    // Orgin.
    EXPECT_EQ(Reals(h.Param("Force_Platform", "Orgin")), (std::vector<float>{0, 0, 0, 0.5f, -1.0f, 0}));
    // The sixth Channels value, 70000, is cut to 16 bits like the analogue offset: 4464.
    EXPECT_EQ(Words(h.Param("Force_Platform", "Channel")),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 4464}));
    EXPECT_EQ(Dims(h.Param("Force_Platform", "Channel")), (std::vector<int>{6, 2}));
}

// Count is held to 0..255: -1 and non-numeric text give 0, and 300 gives 255 with a log warning
// only. Corners is sized 12 entries per plate and Channel 6 entries per plate.
TEST(VadParamFile, HoldsThePlateCountToOneByte)
{
    struct {
        const char* count;
        int plates;
        bool warned;
    } const cases[] = {{"-1", 0, false}, {"255", 255, false}, {"300", 255, true}, {"x", 0, false}};
    for (const auto& c : cases) {
        CarRead h(CCarFixture().Section("ForcePlates").Key("Count", c.count).Text());
        EXPECT_EQ(h.Param("Force_Platform", "Used").m_pValues, std::vector<uint32_t>{uint32_t(c.plates)}) << c.count;
        EXPECT_EQ(h.Param("Force_Platform", "Type").m_nCount, c.plates) << c.count;
        EXPECT_EQ(h.Param("Force_Platform", "Corners").m_pValues.size(), 12u * c.plates) << c.count;
        EXPECT_EQ(h.Param("Force_Platform", "Channel").m_nCount, 6 * c.plates) << c.count;
        EXPECT_TRUE(h.Ui().calls.empty()) << c.count;  // never a box
        // The warning line ends in CR LF, like the error lines the harness checks.
        const std::string warning = "Warning in " + h.Path("trial.car") + " : Count 300 is read as 255\r\n";
        EXPECT_EQ(h.Log(), c.warned ? warning : "") << c.count;
    }
}

// The 17-character head plus 600 letters is cut at 511 characters, leaving 494 letters for the
// label; its first dimension keeps only the low byte, 494 & 0xFF = 238.
TEST(VadParamFile, CutsValuesAt511Characters)
{
    const std::string head = "0,1,1,1.0,2048,V,";
    CarRead h(CCarFixture().Section("Analogue").Key("Channel1", head + std::string(600, 'L')).Text());
    EXPECT_EQ(h.Param("Analog", "Labels").m_arrStrings.at(0), std::string(511 - head.size(), 'L'));
    EXPECT_EQ(Dims(h.Param("Analog", "Labels")).at(0), (511 - int(head.size())) & 0xFF);
}

// With 300 channels the arrays hold all 300 entries and the last label is CH300, but the single
// dimension byte reads 300 & 0xFF = 44.
TEST(VadParamFile, SizesChannelArraysFromTheirCountBeyond255Channels)
{
    CarRead h("", false, 300);
    EXPECT_EQ(h.Param("Analog", "Scale").m_nCount, 300);
    EXPECT_EQ(h.Param("Analog", "Scale").m_pValues.size(), 300u);
    EXPECT_EQ(Dims(h.Param("Analog", "Scale")), std::vector<int>{300 & 0xFF});
    EXPECT_EQ(h.Param("Analog", "Labels").m_arrStrings.at(299), "CH300");
    EXPECT_EQ(h.Reader().GetAnalogOffset(299), 2048.0f);
}

// The name is the VAD title without its last two characters plus .car: trial01 gives trial.car and
// x.y01 gives x.y.car, while a title of two characters or fewer gives .car. The cases expect an
// exact-case match to win, then a case-blind one first in byte order, and the built name when no
// file exists.
TEST(VadParamFile, IsNamedAfterTheTitleLessTwoCharacters)
{
    struct {
        const char* vad;
        std::vector<const char*> present;
        const char* found;
    } const cases[] = {
        {"trial01.vad", {"trial.car", "TRIAL.CAR"}, "trial.car"},
        {"trial01.vad", {}, "trial.car"},
        {"TRIAL01.VAD", {"TRIAL.CAR"}, "TRIAL.CAR"},
        {"TRIAL01.VAD", {"trial.car", "Trial.Car"}, "Trial.Car"},  // first in byte order
        {"Trial01.vad", {"TRIAL.car"}, "TRIAL.car"},
        {"a.vad", {".car"}, ".car"},
        {"ab.vad", {}, ".car"},
        {"x.y01.vad", {"x.y.car"}, "x.y.car"},
    };
    for (const auto& c : cases) {
        CTempDir dir;
        for (const char* name : c.present)
            WriteFileBytes(dir.File(name), "");
        EXPECT_EQ(CCarFile::PathFor(dir.File(c.vad)), dir.File(c.found)) << c.vad;
    }
}

TEST(VadParamFile, UpperCaseVadFileFindsItsLowerCaseParameterFile)
{
    CVadReadHarness h;
    h.WriteCar("trial.car", CCarFixture().Section("Analogue").Key("GeneralScale", "0.25").Text());
    ASSERT_TRUE(h.Read(CVadFixture(), "TRIAL01.VAD"));
    EXPECT_EQ(h.Reader().m_strParamFile, h.Path("trial.car"));
    EXPECT_EQ(h.Reader().GetGeneralScale(), 0.25f);
}

}  // namespace
