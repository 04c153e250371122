// Conversion mode run as a process: the paths it hands on and its status.
#include "support/C3dFixture.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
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
