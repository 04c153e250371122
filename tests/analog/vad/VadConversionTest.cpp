/*
 * Runs the program's --convert command on a written VAD fixture and checks what it writes and its
 * exit status. An output name ending in .c3d in any letter case gives C3D, and any other name
 * gives DST. The run's own parameter file is refused as output however its path is spelled. An
 * export that cannot be written ends with status 1.
 */
#include "analog/vad/C3dDecoder.h"
#include "support/ExportFiles.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/VadFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Writes the fixture's built bytes to path unchanged.
void WriteVad(const std::string& path, const CVadFixture& f)
{
    const std::vector<uint8_t> bytes = f.Build();
    WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

// An output name ending in .c3d in any case writes C3D; any other name DST.
TEST(VadConversion, WritesC3dForAC3dOutputAndDstOtherwise)
{
    CTempConfig config;
    CVadFixture f;
    f.frames = 100;
    WriteVad(config.File("x01.vad"), f);
    for (const char* name : {"x.c3d", "X.C3D"}) {
        const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("x01.vad"), config.File(name)});
        EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
        const std::string bytes = ReadFileBytes(config.File(name));
        DecodedC3d d;
        EXPECT_EQ(DecodeC3d({bytes.begin(), bytes.end()}, d), "") << name;
        EXPECT_EQ(d.Word(8), 5u) << name;  // 100 samples, 20 per video frame
    }
    const CProgramRun dst = RunProgram(ProgramPath(), {"--convert", config.File("x01.vad"), config.File("x.dst")});
    EXPECT_EQ(dst.m_nStatus, 0) << dst.m_strStderr;
    // The DST header carries the fixture's 50 Hz video rate.
    EXPECT_NE(ReadFileBytes(config.File("x.dst")).find("Video Frame Rate           : 50\r\n"), std::string::npos);
}

// The parameter file the run has just read is refused before the overwrite question,
// however the output names it; a typed Yes never reaches the file.
TEST(VadConversion, ItsParameterFileIsRefusedAsTheOutput)
{
    struct Case {
        const char* carOnDisk;
        const char* output;  // "link.car" is a symbolic link to the parameter file
    };
    // The same name, a different letter case, a symbolic link and a path into a subdirectory and
    // back out all name the parameter file.
    for (const Case& c : {Case{"walk.car", "walk.car"}, Case{"WALK.CAR", "WALK.CAR"}, Case{"walk.car", "link.car"},
                          Case{"walk.car", "sub/../walk.car"}}) {
        CTempConfig config;
        WriteVad(config.File("walk01.vad"), CVadFixture{});
        const std::string car = "[Analog]\nScale=2\n";
        WriteFileBytes(config.File(c.carOnDisk), car);
        std::filesystem::create_directory(config.File("sub"));
        // The link target is relative, so it resolves within the temporary directory.
        std::filesystem::create_symlink(c.carOnDisk, config.File("link.car"));
        const std::string output = config.File(c.output);
        const CProgramRun run =
            CProgramProcess(ProgramPath(), {"--convert", config.File("walk01.vad"), output}, {}, "y\n").Wait();
        EXPECT_EQ(run.m_nStatus, 1) << c.output;
        // The error names the output path with "sub/.." folded away.
        const std::string shown = std::filesystem::path(output).lexically_normal().string();
        EXPECT_NE(run.m_strStderr.find("ERROR in " + shown + " : The output file is the data file itself"),
                  std::string::npos)
            << run.m_strStderr;
        EXPECT_EQ((run.m_strStdout + run.m_strStderr).find("already exists"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(config.File(c.carOnDisk)), car) << c.output;
    }
}

TEST(VadConversion, RefusedC3dEndsWithStatusOne)
{
    CTempConfig config;
    CVadFixture f;
    // A zero video rate leaves no whole sample per frame.
    f.videoRate = 0;
    WriteVad(config.File("x01.vad"), f);
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("x01.vad"), config.File("x.c3d")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_NE(run.m_strStderr.find("Cannot write a C3D file: no whole analog sample per video frame"),
              std::string::npos)
        << run.m_strStderr;
}

}  // namespace
