// Conversions through the tavix2 program itself, on the real sample files and the
// bundled example.
#include "c3d/C3dDocHarness.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part)
{
    // Plain substring test used for stderr and output checks.
    return text.find(part) != std::string::npos;
}

// The bundled example: a short walk of five markers and four EMG channels.
CC3dFixture WalkExample()
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    // Four analog samples a frame, so the ANALOG RATE below is four times the frame rate.
    const uint16_t markers = 5;
    const uint16_t channels = 4;
    const uint32_t frames = 100;
    f.SetShape(markers, channels, 4, frames);
    f.AddEvent("RHS", 0.1f, 1);
    f.AddEvent("LHS", 1.1f, 1);
    f.AddGroup(-1, "POINT", "3-D point parameters");
    f.AddWords(1, "USED", {}, {markers});
    f.AddReals(1, "SCALE", {}, {f.m_fScale});
    f.AddReals(1, "RATE", {}, {f.m_fFrameRate});
    f.AddWords(1, "FRAMES", {}, {static_cast<int16_t>(frames)});
    f.AddChars(1, "LABELS", {4, markers}, {"LASI", "RASI", "LHEE", "RHEE", "LTOE"});
    f.AddChars(1, "UNITS", {2}, {"mm"});
    f.AddGroup(-2, "ANALOG", "Analog data parameters");
    f.AddWords(2, "USED", {}, {channels});
    f.AddReals(2, "RATE", {}, {f.m_fFrameRate * 4});
    f.AddChars(2, "LABELS", {8, channels}, {"EMG L-TA", "EMG R-TA", "EMG L-GM", "EMG R-GM"});
    f.AddReals(2, "SCALE", {channels}, std::vector<float>(channels, 0.0025f));
    f.AddWords(2, "OFFSET", {channels}, std::vector<int16_t>(channels, 2048));
    f.AddReals(2, "GEN_SCALE", {}, {1.0f});
    f.AddChars(2, "UNITS", {2, channels}, std::vector<std::string>(channels, "mV"));
    f.AddGroup(-3, "SUBJECT", "Subject Parameters");
    f.AddChars(3, "NAME", {12}, {"Example"});
    f.AddReals(3, "WEIGHT", {}, {68.0f});
    for (uint32_t frame = 0; frame < frames; ++frame) {
        // t is the time in seconds at 50 frames a second; x grows with time and marker, y
        // alternates between +1500 and -1500 by marker parity, z is a height per marker plus a
        // small sine, each value scaled by 10 before storing.
        const double t = frame / 50.0;
        for (uint16_t m = 0; m < markers; ++m) {
            const double x = 10.0 * (1000.0 * t + 50.0 * m);
            const double y = 10.0 * (m % 2 ? 150.0 : -150.0);
            const double z = 10.0 * (900.0 - 200.0 * m + 30.0 * std::sin(2 * M_PI * t + m));
            f.SetPoint(frame, m, x, y, z, 0x0302);
        }
        for (uint16_t s = 0; s < 4; ++s)
            for (uint16_t c = 0; c < channels; ++c)
                f.SetAnalog(frame, s, c, 2048 + std::round(400 * std::sin(2 * M_PI * (t + s / 200.0) * (c + 1))));
    }
    return f;
}

const std::string kExamplePath = "/res/examples/walk.c3d";

// Everything after the source path line of a DST file.
std::string AfterSourcePath(const std::string& dst)
{
    // 15 is the length of "$OriginalFile\r\n", so end is the CR LF closing the path line; if
    // either search fails the result is empty.
    const std::size_t at = dst.find("$OriginalFile\r\n");
    const std::size_t end = at == std::string::npos ? at : dst.find("\r\n", at + 15);
    return end == std::string::npos ? std::string() : dst.substr(end + 2);
}

// The committed example holds the trial WalkExample builds (compared as exported, so a
// change in how the builder lays out bytes does not matter). TAVIX2_UPDATE_GOLDEN=1
// writes the example anew (and fails, see support/Golden.h).
TEST(EndToEndTest, BundledExampleIsTheFixtureBuildersTrial)
{
    const std::string path = SourceDir() + kExamplePath;
    if (GoldenUpdateRequested()) {
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(WalkExample().Write(path));
        ReportGoldenRewritten(path);
    }
    CC3dDocHarness h;
    // The built trial gets a different source name than the bundled file, which is why only the
    // text after the path line is compared.
    auto built = h.Open(WalkExample(), "built.c3d");
    ASSERT_TRUE(built);
    CC3dDoc bundled(h.m_app);
    ASSERT_TRUE(bundled.OnOpenDocument(path));
    const std::string expected = AfterSourcePath(h.ExportDst(*built));
    const std::string out = h.m_dir.File("bundled.dst");
    ASSERT_GT(bundled.ExportDst(out).Bytes(), 0u);
    // Guards against both sides being empty, which AfterSourcePath returns when the marker line is
    // missing, so two failed exports cannot pass as equal.
    EXPECT_GT(expected.size(), 10000u);
    EXPECT_TRUE(AfterSourcePath(ReadFileBytes(out)) == expected);
}

TEST(EndToEndTest, CommaFormConvertsTheBundledExample)
{
    CTempConfig config;
    const std::string out = config.File("walk.dst");
    // The single "input,output" argument is the comma form, as against --convert with two separate
    // paths.
    const CProgramRun run = RunProgram(ProgramPath(), {SourceDir() + kExamplePath + "," + out});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(run.m_strStderr, "");
    const std::string dst = ReadFileBytes(out);
    EXPECT_EQ(dst.rfind("#!DST-2.0 Data file created by Tavix2 2.560\r\n$OriginalFile\r\n", 0), 0u);
    // The channel label "EMG L-TA" comes out with its blank and dash as underscores.
    EXPECT_TRUE(Contains(dst, "!EMG_L_TA-1\r\n"));
    EXPECT_TRUE(Contains(dst, "!LTOE-3\r\n"));
}

TEST(EndToEndTest, EverySampleConvertsToDstAndText)
{
    // At least 18 sample files are needed; each is converted twice, once with default settings to
    // DST and once with ExportTo=1 to text, each pass in a fresh config directory.
    const std::vector<std::string> files = SampleC3dFiles();
    ASSERT_GE(files.size(), 18u) << "the sample files must be present";
    for (const bool text : {false, true}) {
        CTempConfig config;
        if (text)
            config.WriteSettings("[Settings]\nExportTo=1\n");
        for (const std::string& file : files) {
            const std::string out = config.File(fs::path(file).stem().string() + (text ? ".txt" : ".dst"));
            const CProgramRun run = RunProgram(ProgramPath(), {"--convert", file, out});
            EXPECT_EQ(run.m_nStatus, 0) << file << ": " << run.m_strStderr;
            // The one sample that ends early says so on the console; the others say nothing.
            const std::string warning = fs::path(file).filename() == "Optotrak.c3d"
                ? "tavix2: Warning in " + file + " : Frames 30 to 1149 lie past the end of the file and read as 0\n"
                : "";
            EXPECT_EQ(run.m_strStderr, warning) << file;
            const std::string bytes = ReadFileBytes(out);
            // Text output starts with the tab-separated OriginalFile line and the input path; DST
            // output with the DST 2.0 head.
            EXPECT_EQ(bytes.rfind(text ? "OriginalFile\t" + file + "\r\n" : "#!DST-2.0 ", 0), 0u) << out;
        }
    }
}

// The VDO flavour (with a label list in tavix2.ini) and the EMG report of every sample.
TEST(EndToEndTest, EverySampleConvertsToTheVdoAndEmgReportFlavours)
{
    const std::vector<std::string> files = SampleC3dFiles();
    ASSERT_GE(files.size(), 18u) << "the sample files must be present";
    for (const int lexicon : {1, 2}) {
        CTempConfig config;
        // Dstlexicon picks flavour 1 (VDO) or 2 (EMG report); the tavix2.ini in the user directory
        // gives the VDO flavour one label translation to work with.
        config.WriteSettings("[GCDExport]\nDstlexicon=" + std::to_string(lexicon) + "\n");
        WriteFileBytes(config.UserDir() + "tavix2.ini", "[vdolabels]\nlabel1=LASI,L.ASIS\n");
        for (const std::string& file : files) {
            const std::string out = config.File(fs::path(file).stem().string() + ".dst");
            const CProgramRun run = RunProgram(ProgramPath(), {"--convert", file, out});
            EXPECT_EQ(run.m_nStatus, 0) << lexicon << " " << file << ": " << run.m_strStderr;
            const std::string bytes = ReadFileBytes(out);
            EXPECT_EQ(bytes.rfind(lexicon == 1 ? "#!DST-2.0 VDO-2.0\r\n!MarkerFrequency\r\n" : "#!DST-1.0 EXP-1.0 ", 0),
                      0u)
                << out;
        }
    }
}

TEST(EndToEndTest, OneTrialInThreeProcessorFormatsGivesOneDstFile)
{
    // "i" and "r" choose the integer and real-data versions of one trial, and "p", "v", "s" its
    // Intel, DEC and MIPS processor formats; all three bodies after the path line must be
    // byte-equal, and the size check keeps empty bodies from matching.
    for (const char* kind : {"i", "r"}) {
        CTempConfig config;
        std::vector<std::string> bodies;
        for (const char* processor : {"p", "v", "s"}) {
            const std::string name = std::string("Eb015") + processor + kind;
            const std::string out = config.File(name + ".dst");
            const CProgramRun run = RunProgram(ProgramPath(), {"--convert", SamplePath("c3d/" + name + ".c3d"), out});
            ASSERT_EQ(run.m_nStatus, 0) << name << ": " << run.m_strStderr;
            bodies.push_back(AfterSourcePath(ReadFileBytes(out)));
            ASSERT_GT(bodies.back().size(), 100000u) << name;
        }
        EXPECT_TRUE(bodies[0] == bodies[1]) << "Intel and DEC differ, data type " << kind;
        EXPECT_TRUE(bodies[0] == bodies[2]) << "Intel and MIPS differ, data type " << kind;
    }
}

struct FailureCase {
    const char* name;
    // args builds the command line for a temporary config and sets out to the output path;
    // stderrHas builds the text that stderr must contain.
    std::function<std::vector<std::string>(const CTempConfig&, std::string& out)> args;
    std::string (*stderrHas)(const std::string& out, const CTempConfig&);
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

const FailureCase kFailureCases[] = {
    {"MissingDataFile",
     [](const CTempConfig& c, std::string& out) {
         out = c.File("out.dst");
         return std::vector<std::string>{"--convert", c.File("missing.c3d"), out};
     },
     [](const std::string&, const CTempConfig& c) {
         return "ERROR in " + c.File("missing.c3d") + " : The file could not be located";
     }},
    {"EmptyDataFile",
     [](const CTempConfig& c, std::string& out) {
         out = c.File("out.dst");
         return std::vector<std::string>{"--convert", SamplePath("c3d/Empty.c3d"), out};
     },
     [](const std::string&, const CTempConfig&) { return "ERROR in " + SamplePath("c3d/Empty.c3d") + " : "; }},
    {"OutputDirectoryNotWritable",
     [](const CTempConfig& c, std::string& out) {
         // Root writes into any directory of its own, but never into /sys.
         if (::geteuid() == 0) {
             out = "/sys/tavix2-end-to-end.dst";
         } else {
             // Owner read and execute without write, so a non-root run cannot create the output
             // inside.
             fs::create_directory(c.File("locked"));
             fs::permissions(c.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
             out = c.File("locked/out.dst");
         }
         return std::vector<std::string>{"--convert", SamplePath("c3d/MyCube.c3d"), out};
     },
     [](const std::string& out, const CTempConfig&) { return "Access to " + out + " was denied."; }},
    {"ExistingOutputWithoutATerminal",
     [](const CTempConfig& c, std::string& out) {
         out = c.File("exists.dst");
         // An existing output with no terminal to ask on is refused, so the "keep" bytes must
         // remain.
         WriteFileBytes(out, "keep");
         return std::vector<std::string>{"--convert", SamplePath("c3d/MyCube.c3d"), out};
     },
     [](const std::string& out, const CTempConfig&) { return "The File " + out + " already exists."; }},
    {"OutputIsTheDataFile",
     [](const CTempConfig& c, std::string& out) {
         out = c.File("self.c3d");
         // The data file is copied in and then named as both input and output.
         fs::copy_file(SamplePath("c3d/MyCube.c3d"), out);
         return std::vector<std::string>{"--convert", out, out};
     },
     [](const std::string& out, const CTempConfig&) { return SameFileRefusalText(out); }},
};

class EndToEndFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EndToEndFailureTest, EndsWithStatusOneAndItsMessage)
{
    const FailureCase& c = GetParam();
    CTempConfig config;
    std::string out;
    const std::vector<std::string> args = c.args(config, out);
    // Reading the output before the run lets every case check that the program left it byte for
    // byte as it was, including the existing file and the data file used as output.
    const std::string before = ReadFileBytes(out);
    const CProgramRun run = RunProgram(ProgramPath(), args);
    // Every failure case must end with exit status 1.
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_TRUE(Contains(run.m_strStderr, c.stderrHas(out, config))) << run.m_strStderr;
    EXPECT_EQ(ReadFileBytes(out), before) << "the output must be left as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEndFailureTest, ::testing::ValuesIn(kFailureCases),
                         testing::PrintToStringParamName());

}  // namespace
