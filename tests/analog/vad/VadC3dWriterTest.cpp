/*
 * Exports VAD fixtures to C3D and checks the output three ways: byte for byte at known offsets,
 * through the tests' own decoder, and through the program's C3D reader. CC3dExport opens a fixture
 * with an optional parameter file, runs the export through the exporter frame, and hands back the
 * written bytes or their decoding; Open must come before Export. Parameterized round trips cover
 * limits on rate, frame count and channel count. Refusal cases check that an export that cannot be
 * written asks nothing, touches no file and reports one reason. A lowered file size limit forces a
 * write failure.
 */
#include "analog/vad/C3dDecoder.h"
#include "analog/vad/VadC3dWriter.h"
#include "analog/vad/VadReadHarness.h"
#include "c3d/C3d.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& path)
{
    const std::string text = ReadFileBytes(path);
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Record(std::initializer_list<uint8_t> head, const std::string& name,
                            std::initializer_list<uint8_t> middle, const std::string& tail)
{
    std::vector<uint8_t> out(head);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), middle);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// A read VAD fixture and its C3D export.
class CC3dExport : public CVadReadHarness {
public:
    bool Open(const CVadFixture& fixture, const std::string& car = "")
    {
        m_fixture = fixture;
        if (!car.empty())
            WriteCar("trial.car", car);
        return Read(fixture);
    }
    // Through the exporter frame as the document runs it.
    uint64_t Export(const std::string& name = "trial.c3d")
    {
        // The 3 and 9 are the frame range that the success log names, as
        // ExportsTwiceToTheSameBytesAndLogsTheRange checks; the returned size is 0 when the export
        // is refused or fails.
        const ExportRun run{Reader().m_strFilePath, Path(name), 3, 9, 0xFFFF, true, {}};
        return ExportVadC3d(App(), Reader(), run.strOutputPath, [&](CExportWriter& writer) {
            CExporterFrame frame(App());
            return frame.Run(run, writer);
        });
    }
    std::vector<uint8_t> Output(const std::string& name = "trial.c3d") const { return Bytes(Path(name)); }
    DecodedC3d Decoded()
    {
        DecodedC3d d;
        const std::string error = DecodeC3d(Output(), d);
        // A decode error fails the test but still returns the partial decoding, so the later
        // checks still run.
        EXPECT_EQ(error, "");
        return d;
    }
    const CVadFixture& Fixture() const { return m_fixture; }

private:
    CVadFixture m_fixture;
};

// 1000 Hz over 50 Hz gives 20 samples per video frame, so 10005 samples make 500 whole frames with
// 5 left over, and 8 channels give 160 values per frame.
CVadFixture PartExample()
{
    CVadFixture f;
    f.channels = 8;
    f.analogRate = 1000;
    f.videoRate = 50;
    f.frames = 10005;
    return f;
}

TEST(VadC3dWriter, WritesTheHeaderBlockOfTheExample)
{
    CC3dExport h;
    ASSERT_TRUE(h.Open(PartExample()));
    const uint64_t size = h.Export();
    const DecodedC3d d = h.Decoded();
    // Byte 0 = 2 puts the parameters in block 2. The words at 4, 6, 8 and 18 are values per frame
    // (8 × 20), first frame, last frame and samples per frame. The reals at 12 and 20 are the
    // point scale and the 50 Hz frame rate.
    EXPECT_EQ(d.header[0], 2);
    EXPECT_EQ(d.header[1], 0x50);
    EXPECT_EQ(d.Word(2), 0u);
    EXPECT_EQ(d.Word(4), 160u);
    EXPECT_EQ(d.Word(6), 1u);
    EXPECT_EQ(d.Word(8), 500u);
    EXPECT_EQ(d.Word(10), 0u);
    EXPECT_EQ(d.Real(12), 1.0f);
    EXPECT_EQ(d.Word(18), 20u);
    EXPECT_EQ(d.Real(20), 50.0f);
    EXPECT_TRUE(std::all_of(d.header.begin() + 24, d.header.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(d.processor, 0x54);
    // The parameters run from block 2 up to the data start, so they fill Word(16) − 2 blocks.
    EXPECT_EQ(d.paramBlocks, d.Word(16) - 2);
    // Each frame holds 160 two-byte values, which is 320 bytes, following the blocks before the
    // data start.
    EXPECT_EQ(size, 512u * (d.Word(16) - 1) + 500u * 320u);
    EXPECT_EQ(size, h.Output().size());
    EXPECT_EQ(d.data.size(), 500u * 160u);  // the last 5 samples of every channel dropped
}

TEST(VadC3dWriter, WritesGroupAndParameterRecordsByteForByte)
{
    CC3dExport h;
    ASSERT_TRUE(h.Open(PartExample()));
    ASSERT_GT(h.Export(), 0u);
    const std::vector<uint8_t> out = h.Output();
    // The section starts 4 bytes after 512, so the first record sits at 516. 0xFA reads as -6
    // (locked, 6 name bytes) and 0xFF as group -1. The offset 20 covers the 2 offset bytes, the
    // description length byte and the 17 description bytes.
    const std::vector<uint8_t> analog = Record({0xFA, 0xFF}, "ANALOG", {0x14, 0x00, 0x11}, "Analog Parameters");
    EXPECT_TRUE(std::equal(analog.begin(), analog.end(), out.begin() + 516));
    float scale = 0.004885f;
    uint8_t bits[4];
    std::memcpy(bits, &scale, 4);
    // As a parameter of group 1, GEN_SCALE adds a type byte (4, a real), a zero dimension count
    // and four data bytes, giving an offset of 2 + 1 + 1 + 4 + 1 + 20 = 29.
    const std::vector<uint8_t> gen = Record({0xF7, 0x01}, "GEN_SCALE",
                                            {0x1D, 0x00, 0x04, 0x00, bits[0], bits[1], bits[2], bits[3], 0x14},
                                            "General Scale Factor");
    const auto found = std::search(out.begin(), out.begin() + 1024, gen.begin(), gen.end());
    ASSERT_NE(found, out.begin() + 1024);
    // The parameters start right after three group records. The two after ANALOG have 14- and
    // 5-byte names and 25- and 16-byte descriptions, and each adds 2 head bytes, 2 offset bytes
    // and a description length byte.
    const std::size_t groupsEnd = 516 + analog.size() + (2 + 14 + 3 + 25) + (2 + 5 + 3 + 16);
    EXPECT_EQ(static_cast<std::size_t>(found - out.begin()), groupsEnd);  // the first parameter
}

TEST(VadC3dWriter, NamesAndShapesParametersForC3d)
{
    CC3dExport h;
    ASSERT_TRUE(h.Open(PartExample(), CCarFixture().Section("ForcePlates").Key("Count", "1").Text()));
    ASSERT_GT(h.Export(), 0u);
    const DecodedC3d d = h.Decoded();
    std::vector<std::string> names;
    for (const DecodedRecord& p : d.params)
        names.push_back(std::to_string(p.id) + ":" + p.name);
    // Ids 1, 2 and 3 are ANALOG, FORCE_PLATFORM and POINT. The file spells ORIGIN where the
    // reader's model has "Orgin", and it shapes CORNERS as 3 by 4 by plates where the model keeps
    // 4 by 3 by plates.
    const std::vector<std::string> expected = {
        "1:GEN_SCALE", "1:RATE",  "1:USED",    "1:SCALE",   "1:OFFSET", "1:UNITS",       "1:LABELS",
        "1:DESCRIPTIONS", "2:USED", "2:ZERO", "2:TYPE",  "2:CORNERS", "2:ORIGIN", "2:CHANNEL",
        "3:USED",  "3:SCALE",  "3:RATE", "3:FRAMES", "3:DATA_START"};
    EXPECT_EQ(names, expected);
    for (const DecodedRecord& p : d.params)
        EXPECT_LT(p.nameLength, 0) << p.name;  // locked
    EXPECT_EQ(d.Param("FORCE_PLATFORM", "CORNERS")->dims, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(d.Param("POINT", "USED")->type, 2);
    EXPECT_EQ(d.Param("POINT", "USED")->Word(0), 0);
    EXPECT_EQ(d.Param("POINT", "USED")->description, "Number of 3D points");
    EXPECT_EQ(d.Param("POINT", "SCALE")->Real(0), 1.0f);
    EXPECT_EQ(d.Param("POINT", "SCALE")->description, "3D scale factor");
    EXPECT_EQ(d.Param("POINT", "DATA_START")->description, "Starting Record of Data");
    // DATA_START is a scalar, with zero dimensions.
    EXPECT_EQ(d.Param("POINT", "DATA_START")->dims, std::vector<int>{});
    // The reader's model keeps its own names and shapes.
    EXPECT_EQ(h.Reader().m_params.size(), 16u);
    EXPECT_EQ(h.Reader().m_params[12].m_strName, "Orgin");
    EXPECT_EQ(h.Reader().m_params[0].m_strName, "Gen_Scale");
    EXPECT_EQ(h.Param("Force_Platform", "Corners").m_pDims, (std::vector<uint8_t>{4, 3, 1}));
}

TEST(VadC3dWriter, StartsTheDataInTheBlockAfterTheParameters)
{
    // One channel with its own records: a description of 221 characters ends the
    // parameters exactly at 1536, one more moves the data a block on.
    struct {
        std::size_t description;
        std::size_t end;
        int paramBlocks;
        unsigned dataStart;
    } const cases[] = {{221, 1536, 2, 4}, {222, 1537, 3, 5}};
    for (const auto& c : cases) {
        CVadFixture f;
        f.channels = 1;
        f.analogRate = 1000;
        f.videoRate = 50;
        f.frames = 40;
        CC3dExport h;
        // The key's last field is the channel description; the two cases differ only in its
        // length.
        const std::string key = "0,1,1,1.0,2048,None,CH001," + std::string(c.description, 'd');
        ASSERT_TRUE(h.Open(f, CCarFixture().Section("Analogue").Key("Channel1", key).Text()));
        ASSERT_GT(h.Export(), 0u);
        const DecodedC3d d = h.Decoded();
        EXPECT_EQ(d.end, c.end) << c.description;
        EXPECT_EQ(d.paramBlocks, c.paramBlocks) << c.description;
        EXPECT_EQ(d.Word(16), c.dataStart) << c.description;
        // 40 samples at 20 per frame give 2 frames of 20 one-channel values, at 2 bytes each.
        EXPECT_EQ(h.Output().size(), 512u * (c.dataStart - 1) + 2 * 2 * 20) << c.description;
    }
}

TEST(VadC3dWriter, ExportsTwiceToTheSameBytesAndLogsTheRange)
{
    CC3dExport h;
    ASSERT_TRUE(h.Open(PartExample()));
    // With logging not limited to errors, a successful export writes its line to the log.
    h.App().m_bLogErrorOnly = 0;
    ASSERT_GT(h.Export("a.c3d"), 0u);
    ASSERT_GT(h.Export("b.c3d"), 0u);
    // The same reader and run must yield identical bytes on a second export.
    EXPECT_EQ(h.Output("a.c3d"), h.Output("b.c3d"));
    const std::string line = "Exported " + h.Reader().m_strFilePath + " To " + h.Path("a.c3d") + ". Frames 3 to 9\r\n";
    EXPECT_EQ(h.Log().substr(0, line.size()), line);
}

struct RoundTripCase {
    const char* name;
    int16_t channels;
    int32_t analogRate;
    int16_t videoRate;
    uint32_t samples;
    const char* car;
};

// Names the case in gtest output instead of dumping its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

const char* const kTwoPlates =
    "[Analogue]\nGeneralScale=0.5\nChannel3=0,1,1,2.5,100,N,FZ1,Vertical\n"
    "[ForcePlates]\nCount=2\nZero=3,30\n"
    "[ForcePlate1]\nType=2\nCorners=1,2,3,4,5,6,7,8,9,10,11,12\nOrigin=0.5,-0.5,-40\nChannels=1,2,3,4,5,6\n"
    "[ForcePlate2]\nType=4\nCorners=-1,-2,-3,-4,-5,-6,-7,-8,-9,-10,-11,-12\nOrigin=1,2,3\n"
    "Channels=7,8,9,10,11,12\n";

// 1000/60 truncates to 16 per frame, so 1000 samples give 62 frames. 40000 one-sample frames
// exceed a signed 16-bit count. 65535 samples at 2 per frame give 32767 frames. 255 channels is
// the largest count the refusals allow.
const RoundTripCase kRoundTrips[] = {
    {"TheExample", 8, 1000, 50, 10005, ""},
    {"RateNotAMultipleOfTheVideoRate", 2, 1000, 60, 1000, ""},
    {"OneSamplePerFrameBeyond32767Frames", 1, 50, 50, 40000, ""},
    {"TwoSamplesPerFrameAtTheLargestFrameCount", 1, 100, 50, 65535, ""},
    {"TwoPlates", 12, 600, 60, 300, kTwoPlates},
    {"255Channels", 255, 100, 100, 30, ""},
};

class VadC3dRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Spreads channel and sample index across the whole int16 range; for example, c = 1 and f = 2 give
// (4099 + 74) % 65536 − 32768 = −28595.
int16_t RoundTripSample(int c, uint32_t f)
{
    return static_cast<int16_t>((c * 4099 + static_cast<int>(f) * 37) % 65536 - 32768);
}

// What the program's own reader makes of the file.
void CheckWithTheC3dReader(CC3dExport& h, uint32_t perFrame, uint32_t frames)
{
    const CVad& vad = h.Reader();
    // CC3d reads the file back as the program itself would.
    CC3d c3d(h.App());
    c3d.m_strFilePath = h.Path("trial.c3d");
    ASSERT_TRUE(c3d.ReadC3dFile()) << h.Ui().calls.back();
    EXPECT_EQ(c3d.m_nAnalogChannels, vad.m_nChannels);
    EXPECT_EQ(c3d.m_nAnalogSamples, perFrame);
    EXPECT_EQ(c3d.GetFrameCount(), frames);
    // The reader's frame rate times samples per frame must reproduce the analog rate exactly.
    EXPECT_EQ(c3d.m_fFrameRate * static_cast<float>(perFrame), c3d.GetParam("ANALOG", "RATE")->GetValue(0));
    EXPECT_EQ(c3d.GetParam("ANALOG", "RATE")->GetValue(0), vad.m_fAnalogRate);
    EXPECT_EQ(c3d.GetGeneralScale(), vad.GetGeneralScale());
    const std::vector<std::string>& labels = h.Param("Analog", "Labels").m_arrStrings;
    for (int c = 0; c < vad.m_nChannels; ++c) {
        std::string label = c3d.GetParam("ANALOG", "LABELS")->m_arrStrings.at(c);
        // The reader keeps labels blank-padded to the field width, so they are trimmed before
        // comparing.
        label.erase(label.find_last_not_of(' ') + 1);
        ASSERT_EQ(label, labels[c]) << c;
        ASSERT_EQ(c3d.GetAnalogScale(c), vad.GetAnalogScale(c)) << c;
        ASSERT_EQ(c3d.GetAnalogOffset(c), vad.GetAnalogOffset(c)) << c;
        const int16_t* samples = c3d.m_analog.at(c).m_pSamples.Ints();
        for (uint32_t i = 0; i < frames * perFrame; ++i)
            ASSERT_EQ(samples[i], vad.m_data[c].m_pSamples.Ints()[i]) << c << "/" << i;
    }
    const CParam& corners = h.Param("Force_Platform", "Corners");
    // The plate count is the third dimension of the model's corners.
    ASSERT_EQ(c3d.GetForcePlateCount(), corners.m_pDims[2]);
    const CParam* written = c3d.GetParam("FORCE_PLATFORM", "CORNERS");
    // The written dims swap the model's first two, while the values keep their order.
    EXPECT_EQ(written->m_pDims, (std::vector<uint8_t>{3, 4, corners.m_pDims[2]}));
    EXPECT_EQ(written->m_pValues, corners.m_pValues);
    for (int p = 0; p < c3d.GetForcePlateCount(); ++p) {
        EXPECT_EQ(c3d.GetForcePlateType(p), h.Param("Force_Platform", "Type").WordAt(p));
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(c3d.GetForcePlateOrigin(p, axis), h.Param("Force_Platform", "Orgin").RealAt(3 * p + axis));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(c3d.GetForcePlateChannel(p, k), h.Param("Force_Platform", "Channel").WordAt(6 * p + k) - 1);
    }
}

// What the tests' own decoder makes of it, by the exact C3D names.
void CheckWithTheDecoder(CC3dExport& h, uint32_t perFrame, uint32_t frames)
{
    const CVad& vad = h.Reader();
    const DecodedC3d d = h.Decoded();
    const std::size_t n = static_cast<std::size_t>(vad.m_nChannels);
    // Word 4 counts every channel's samples in a frame, for example 8 × 20 = 160.
    EXPECT_EQ(d.Word(4), n * perFrame);
    EXPECT_EQ(d.Word(18), perFrame);
    EXPECT_EQ(d.Word(8), frames);
    EXPECT_EQ(d.Param("POINT", "FRAMES")->UWord(0), frames);
    EXPECT_EQ(d.Param("ANALOG", "USED")->Word(0), vad.m_nChannels);
    EXPECT_EQ(d.Param("ANALOG", "RATE")->Real(0), d.Real(20) * static_cast<float>(perFrame));
    EXPECT_EQ(d.Param("POINT", "RATE")->Real(0), d.Real(20));
    const DecodedRecord* labels = d.Param("ANALOG", "LABELS");
    for (std::size_t c = 0; c < n; ++c) {
        ASSERT_EQ(labels->Text(c), h.Param("Analog", "Labels").m_arrStrings[c]);
        ASSERT_EQ(d.Param("ANALOG", "SCALE")->Real(c), vad.GetAnalogScale(static_cast<int>(c)));
        ASSERT_EQ(d.Param("ANALOG", "OFFSET")->Word(c), vad.GetAnalogOffset(static_cast<int>(c)));
    }
    for (const char* name : {"TYPE", "ORIGIN", "CHANNEL", "CORNERS", "ZERO"}) {
        const DecodedRecord* p = d.Param("FORCE_PLATFORM", name);
        // The model spells ORIGIN as "Orgin".
        const CParam& stored = h.Param("Force_Platform", std::string(name) == "ORIGIN" ? "Orgin" : name);
        // Type 4 values are 4-byte reals; every other type here is compared as 2-byte words.
        ASSERT_EQ(p->data.size(), stored.m_pValues.size() * (stored.m_nType == 4 ? 4 : 2)) << name;
        for (std::size_t i = 0; i < stored.m_pValues.size(); ++i)
            EXPECT_EQ(stored.m_nType == 4 ? p->Real(i) : p->Word(i), stored.GetSignedValue(int(i))) << name << i;
    }
    ASSERT_EQ(d.data.size(), frames * perFrame * n);
    for (std::size_t i = 0; i < d.data.size(); ++i) {
        // Data runs frame by frame, then by sample within the frame, then by channel: with 8
        // channels and 20 per frame, i = 165 is frame 1, sample 0, channel 5.
        const std::size_t frame = i / (perFrame * n), s = i / n % perFrame, c = i % n;
        ASSERT_EQ(d.data[i], vad.m_data[c].m_pSamples.Ints()[frame * perFrame + s]) << i;
    }
}

TEST_P(VadC3dRoundTrip, ReadsBackEveryCountRateLabelAndSample)
{
    const RoundTripCase& c = GetParam();
    CVadFixture f;
    f.channels = c.channels;
    f.analogRate = c.analogRate;
    f.videoRate = c.videoRate;
    f.frames = c.samples;
    f.sample = RoundTripSample;
    CC3dExport h;
    ASSERT_TRUE(h.Open(f, c.car));
    const uint64_t size = h.Export();
    ASSERT_EQ(size, h.Output().size());
    // Integer division drops any remainder, both in samples per frame and in frames.
    const uint32_t perFrame = static_cast<uint32_t>(c.analogRate / c.videoRate);
    CheckWithTheC3dReader(h, perFrame, c.samples / perFrame);
    CheckWithTheDecoder(h, perFrame, c.samples / perFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, VadC3dRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VadC3dWriter, FrameRateTimesSamplesPerFrameIsTheAnalogRate)
{
    CC3dExport h;
    CVadFixture f;
    f.videoRate = 60;
    f.frames = 100;
    ASSERT_TRUE(h.Open(f, "[Video]\nFrequency=60\n"));
    ASSERT_GT(h.Export(), 0u);
    const DecodedC3d d = h.Decoded();
    // The fixture's default analog rate of 1000 Hz over 60 gives 16 samples per frame, so the
    // written frame rate becomes 1000 / 16 = 62.5 and frame rate times samples stays equal to the
    // analog rate.
    EXPECT_EQ(d.Word(18), 16u);
    EXPECT_EQ(d.Real(20), 62.5f);
    EXPECT_EQ(d.Param("POINT", "RATE")->Real(0), 62.5f);
    EXPECT_EQ(d.Param("ANALOG", "RATE")->Real(0), 1000.0f);
    EXPECT_EQ(h.Param("Point", "Rate").RealAt(0), 60.0f);  // the reader keeps the file's frequency
}

struct RefusalCase {
    const char* name;
    std::function<void(CVadFixture&)> change;
    std::string car;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Gives each of channels 1 to n a label made of length copies of 'L'.
std::string LongLabels(int channels, std::size_t length)
{
    std::string car = "[Analogue]\n";
    for (int i = 1; i <= channels; ++i)
        car += "Channel" + std::to_string(i) + "=0,1,1,1,2048,V," + std::string(length, 'L') + "\n";
    return car;
}

const char* const kNoSample = "no whole analog sample per video frame";
const char* const kNoFrame = "less than one video frame of samples";
const char* const kWideFrame = "more than 65535 analog values per frame";
const char* const kNoFit = "a count or a text does not fit its C3D field";

// The defaults of 1000 Hz analog and 50 Hz video give 20 samples per frame, so 19 samples make no
// frame. 200 channels at 2 Hz video need 200 × 500 = 100000 values a frame. A 1000 Hz video rate
// keeps one sample per frame, so only the fit of a field is at stake; 255 labels of 129 bytes make
// 32895 bytes in one record.
const RefusalCase kRefusals[] = {
    {"VideoRateZero", [](CVadFixture& f) { f.videoRate = 0; }, "", kNoSample},
    {"VideoRateNegative", [](CVadFixture& f) { f.videoRate = -50; }, "", kNoSample},
    {"VideoRateAboveTheAnalogRate", [](CVadFixture& f) { f.videoRate = 60; f.analogRate = 50; }, "", kNoSample},
    {"FewerSamplesThanOneFrame", [](CVadFixture& f) { f.frames = 19; }, "", kNoFrame},
    {"FrameWiderThan65535Values",
     [](CVadFixture& f) { f.channels = 200; f.videoRate = 2; f.frames = 500; }, "", kWideFrame},
    {"MoreThan255Channels", [](CVadFixture& f) { f.channels = 256; f.videoRate = 1000; }, "", kNoFit},
    {"MoreThan127Plates", [](CVadFixture&) {}, "[ForcePlates]\nCount=128\n", kNoFit},
    {"LabelOver255Characters", [](CVadFixture&) {}, LongLabels(1, 256), kNoFit},
    {"RecordOver32767Bytes", [](CVadFixture& f) { f.channels = 255; f.videoRate = 1000; }, LongLabels(255, 129),
     kNoFit},
};

class VadC3dRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VadC3dRefusal, AsksAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    CVadFixture f;
    f.frames = 40;
    c.change(f);
    CC3dExport h;
    // The open must succeed, so that any refusal comes from the export.
    ASSERT_TRUE(h.Open(f, c.car)) << h.Box();
    WriteFileBytes(h.Path("old.c3d"), "old");
    // Any overwrite question would be answered Yes, so an unchanged old file shows the refusal
    // came before it.
    h.Ui().yesNoAnswers = {true, true};
    EXPECT_EQ(h.Export("old.c3d"), 0u);
    EXPECT_EQ(h.Export("new.c3d"), 0u);
    EXPECT_EQ(ReadFileBytes(h.Path("old.c3d")), "old");
    EXPECT_FALSE(std::filesystem::exists(h.Path("new.c3d")));
    const std::string box = "ERROR in " + h.Path("new.c3d") + " : Cannot write a C3D file: " + c.reason;
    // Two message boxes, one per export, and no yes/no call.
    ASSERT_EQ(h.Ui().calls.size(), 2u);  // no question
    EXPECT_EQ(h.Ui().calls.back(), "message: " + box);
    EXPECT_NE(h.Log().find(box + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, VadC3dRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VadC3dWriter, WriteErrorLeavesNoFileAndTheNextExportWorks)
{
    CC3dExport h;
    ASSERT_TRUE(h.Open(PartExample()));
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 64 KiB is far below the example's export of more than 160000 bytes, so the write fails part
    // way.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const uint64_t failed = h.Export();
    // The limit is restored before any assertion, so a failed check cannot leave it in force for
    // the rest of the run.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(failed, 0u);
    EXPECT_EQ(h.Ui().calls.back(), "message: ERROR in " + h.Path("trial.c3d") + " : The disk is full");
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(h.Path("")))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // Only the log and the source remain, with no partial trial.c3d left behind.
    EXPECT_EQ(left, (std::vector<std::string>{"Tavix2.log", "trial01.vad"}));
    EXPECT_EQ(h.Log().find("Exported"), std::string::npos);
    const uint64_t size = h.Export();
    EXPECT_EQ(size, h.Output().size());
    EXPECT_EQ(size, 512u * (h.Decoded().Word(16) - 1) + 500u * 320u);
    // The failed export left the reader's model as it was.
    EXPECT_EQ(h.Reader().m_params.size(), 16u);
}

}  // namespace
