// Conversion mode run as a process: the paths it hands on, its status, an interrupted
// conversion and settings changed while it runs.
#include "support/C3dFixture.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A trial whose DST export runs to some 25 MB: 100 points over 8000 frames.
void WriteLargeTrial(const std::string& path)
{
    CC3dFixture f(ProcessorFormat::Intel, true);
    f.SetShape(100, 0, 1, 8000);
    f.SetGenerator([](uint32_t frame, uint32_t v) { return (frame % 1000) * 0.25 + v; });
    ASSERT_TRUE(f.Write(path));
}

// A large trial in a fresh directory, its DST output to go beside it, and settings of
// its own.
struct LargeTrial {
    CTempConfig config;
    CTempDir dir;
    std::string data = dir.File("large.c3d");
    std::string output = dir.File("large.dst");

    LargeTrial() { WriteLargeTrial(data); }
};

// Waits until the conversion is writing its output (a new file in dir holds at least a
// megabyte) and stops it there; false when that did not happen.
bool StopWhileWriting(const CProgramProcess& run, const std::string& dir, const Args& before)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::error_code ec;
            const std::string name = entry.path().filename().string();
            if (std::find(before.begin(), before.end(), name) == before.end() &&
                fs::file_size(entry.path(), ec) >= (1u << 20)) {
                run.Signal(SIGSTOP);
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace

TEST(ConversionMode, PathsAreHandedOnAbsoluteAndCleanAsTheDesktopTakesThem)
{
    CTempConfig config;
    const std::string dir = config.File("data");
    fs::create_directories(dir + "/sub");
    fs::copy_file(SamplePath("c3d/Eb015pi.c3d"), dir + "/a.c3d");
    fs::create_symlink("a.c3d", dir + "/link.c3d");
    config.WriteSettings("[Settings]\nLog=1\nLogErrorOnly=0\nLogFile=\"" + config.File("Tavix2.log") + "\"\n");
    struct Case {
        Args args;
        const char* source;  // the name the output and the log give the data file
        const char* output;
    };
    const Case cases[] = {
        {{dir + "/a.c3d", dir + "/ref.dst"}, "a.c3d", "ref.dst"},
        {{"./a.c3d,out1.dst"}, "a.c3d", "out1.dst"},
        {{"--convert", "sub/../a.c3d", ".//sub/../out2.dst"}, "a.c3d", "out2.dst"},
        {{"--convert", "link.c3d", "sub/./../out3.dst"}, "link.c3d", "out3.dst"},  // the link stays as named
    };
    std::string reference;
    for (const Case& c : cases) {
        Args args = c.args;
        if (&c == &cases[0])
            args.insert(args.begin(), "--convert");
        const CProgramRun run = RunProgram(ProgramPath(), args, dir);
        ASSERT_EQ(run.m_nStatus, 0) << run.m_strStderr;
        const std::string source = dir + "/" + c.source;
        const std::string output = dir + "/" + c.output;
        const std::string bytes = ReadFileBytes(output);
        EXPECT_TRUE(Contains(bytes, "\r\n$OriginalFile\r\n" + source + "\r\n")) << c.output;
        if (&c == &cases[0]) {
            reference = bytes;
        } else if (std::string(c.source) == "a.c3d") {
            EXPECT_TRUE(bytes == reference) << c.output << " differs from the conversion of the absolute path";
        }
        const std::string log = ReadFileBytes(config.File("Tavix2.log"));
        EXPECT_TRUE(Contains(log, "Opened File " + source + "\r\nExported " + source + " To " + output + ". Frames "))
            << log;
    }
}

TEST(ConversionMode, ExportOfNothingCompletesWithStatusZero)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nExportTo=1\n[C3dSelection]\nHeader=0\nAnalogData=0\nVideoData=0\n");
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(2, 0, 1, 10);
    ASSERT_TRUE(f.Write(config.File("bare.c3d")));
    const std::string output = config.File("nothing.txt");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("bare.c3d"), output});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(run.m_strStderr, "");
    ASSERT_TRUE(fs::exists(output));
    EXPECT_EQ(fs::file_size(output), 0u);
}

TEST(ConversionMode, TruncatedDataFileIsConvertedWithAWarningOnTheConsole)
{
    const char* const logSettings[] = {"Log=0\n", "Log=1\nLogErrorOnly=1\n", "Log=1\nLogErrorOnly=0\n"};
    for (const char* log : logSettings) {
        CTempConfig config;
        config.WriteSettings(std::string("[Settings]\n") + log + "LogFile=\"" + config.File("Tavix2.log") + "\"\n");
        CC3dFixture f(ProcessorFormat::Intel, false);
        f.SetShape(1, 0, 1, 10);
        f.m_bPadToBlock = false;
        std::vector<uint8_t> bytes = f.Build();
        bytes.resize(bytes.size() - 8 * 4);  // frames 7 to 10 missing
        const std::string data = config.File("short.c3d");
        WriteFileBytes(data, std::string(bytes.begin(), bytes.end()));
        const CProgramRun run = RunProgram(ProgramPath(), {"--convert", data, config.File("short.dst")});
        const std::string warning = "Warning in " + data + " : Frames 7 to 10 lie past the end of the file and read as 0";
        EXPECT_EQ(run.m_nStatus, 0) << log;
        EXPECT_EQ(run.m_strStderr, "tavix2: " + warning + "\n") << log;
        const bool logged = std::string(log) != "Log=0\n";
        EXPECT_EQ(Contains(ReadFileBytes(config.File("Tavix2.log")), warning + "\r\n"), logged) << log;
    }
}

TEST(ConversionMode, InterruptedConversionLeavesNoPartialOutput)
{
    struct Case {
        const char* name;
        const char* old;    // the output before the run (nullptr: none)
        const char* typed;  // the answer to the overwrite question
    };
    const Case cases[] = {
        {"NewOutput", nullptr, ""},
        {"ConfirmedOverwrite", "old output\r\n", "y\n"},
    };
    for (const Case& c : cases) {
        const LargeTrial t;
        if (c.old)
            WriteFileBytes(t.output, c.old);
        CProgramProcess run(ProgramPath(), {"--convert", t.data, t.output}, {}, c.typed);
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(StopWhileWriting(run, t.dir.Path(), DirectoryNames(t.dir.Path()))) << c.name << ": the conversion never wrote its output";
        run.Signal(SIGTERM);
        run.Signal(SIGCONT);
        const CProgramRun ended = run.Wait();
        EXPECT_EQ(ended.m_nSignal, SIGTERM) << c.name << ": " << ended.m_strStderr;
        const Args left = c.old ? Args{"large.c3d", "large.dst"} : Args{"large.c3d"};
        EXPECT_EQ(DirectoryNames(t.dir.Path()), left) << c.name;
        if (c.old) {
            EXPECT_EQ(ReadFileBytes(t.output), c.old) << c.name;
        }
    }
}

// SIGKILL gives no chance to clean up: the next conversion to the same name removes
// what the killed one left, but only once that writer no longer runs.
TEST(ConversionMode, KilledConversionsFileIsRemovedByTheNextOnceItsWriterIsGone)
{
    const LargeTrial t;
    const Args convert{"--convert", t.data, t.output};
    CProgramProcess killed(ProgramPath(), convert, {}, "y\n");
    ASSERT_TRUE(StopWhileWriting(killed, t.dir.Path(), DirectoryNames(t.dir.Path())));
    const Args writing = DirectoryNames(t.dir.Path());
    ASSERT_EQ(writing.size(), 2u);
    const std::string leftover = writing[0];
    EXPECT_EQ(leftover.rfind(".large.dst." + std::to_string(killed.Pid()) + ".", 0), 0u) << leftover;

    // Its writer still runs (stopped): a conversion to the same name leaves the file.
    const CProgramRun second = CProgramProcess(ProgramPath(), convert, {}, "y\n").Wait();
    EXPECT_EQ(second.m_nStatus, 0) << second.m_strStderr;
    EXPECT_EQ(DirectoryNames(t.dir.Path()), (Args{leftover, "large.c3d", "large.dst"}));
    const std::string complete = ReadFileBytes(t.output);

    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait().m_nSignal, SIGKILL);
    EXPECT_EQ(DirectoryNames(t.dir.Path()), (Args{leftover, "large.c3d", "large.dst"})) << "SIGKILL leaves it behind";

    const CProgramRun third = CProgramProcess(ProgramPath(), convert, {}, "y\n").Wait();
    EXPECT_EQ(third.m_nStatus, 0) << third.m_strStderr;
    EXPECT_EQ(DirectoryNames(t.dir.Path()), (Args{"large.c3d", "large.dst"}));
    EXPECT_EQ(ReadFileBytes(t.output), complete);
}

TEST(ConversionMode, SettingChangedDuringAConversionIsKept)
{
    const LargeTrial t;
    t.config.WriteSettings("[GCDExport]\nPrecision=2\n");
    CProgramProcess run(ProgramPath(), {"--convert", t.data, t.output});
    ASSERT_TRUE(StopWhileWriting(run, t.dir.Path(), DirectoryNames(t.dir.Path())));
    // The person changes options in the desktop program while the conversion runs.
    const std::string edited = "[GCDExport]\nPrecision=6\n\n[Settings]\nExportTo=1\n";
    t.config.WriteSettings(edited);
    run.Signal(SIGCONT);
    const CProgramRun ended = run.Wait();
    EXPECT_EQ(ended.m_nStatus, 0) << ended.m_strStderr;
    // The values the person stored stay; the run adds only what the file lacks.
    const std::string stored = t.config.ReadSettings();
    EXPECT_EQ(stored.rfind("[GCDExport]\nPrecision=6\n", 0), 0u) << stored;
    EXPECT_NE(stored.find("\n[Settings]\nExportTo=1\n"), std::string::npos) << stored;
    EXPECT_EQ(ReadFileBytes(t.output).rfind("#!DST-2.0 ", 0), 0u) << "the run keeps the settings it started with";
}
