/*
 * Runs the built program in conversion mode on CODAS files and checks its exit status, its stderr,
 * the DST it writes and the line it adds to the log. One test converts a shared WDQ sample and a
 * CODAS fixture saved as *.dat; the other checks that a foreign *.dat file is refused with a CODAS
 * error.
 */
#include "support/CodasFixture.h"
#include "support/ExportFiles.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Both templates open through conversion mode: the shared *.WDQ file and a *.dat copy
// of a fixture.
TEST(CodConversion, ConvertsBothExtensionsWithStatusZero)
{
    CTempConfig config;
    // Logging every entry, not only errors, so the export line reaches the log.
    config.WriteSettings("[Settings]\nLog=1\nLogErrorOnly=0\n");
    CodasFixture f;
    // The fixture's 30 frames make the converted DST's last frame 30.
    f.Channels(2, 200).Frames(30);
    const std::vector<uint8_t> bytes = f.Bytes();
    WriteFileBytes(config.File("x.dat"), bytes);
    struct Case {
        std::string input;
        std::string lastFrame;
        std::string output;
    };
    for (const Case& c : {Case{SamplePath("codas/20190923-T1.WDQ"), "144000", "wdq.dst"},
                         Case{config.File("x.dat"), "30", "dat.dst"}}) {
        const std::string output = config.File(c.output);
        const CProgramRun run = RunProgram(ProgramPath(), {"--convert", c.input, output});
        EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
        EXPECT_EQ(run.m_strStderr, "");
        const std::string dst = ReadFileBytes(output);
        EXPECT_TRUE(Contains(dst, "Last Frame                 : " + c.lastFrame + "\r\n")) << dst.substr(0, 400);
        EXPECT_TRUE(Contains(dst, "!CH002-1\r\n"));
        const std::string log = ReadFileBytes(config.UserDir() + "Tavix2.log");
        // The log line records input, output and the frame range exported.
        EXPECT_TRUE(Contains(log, "Exported " + c.input + " To " + output + ". Frames 1 to " + c.lastFrame)) << log;
    }
}

TEST(CodConversion, AForeignDatFileIsRefused)
{
    CTempConfig config;
    const std::string input = SamplePath("foreign/kistler-bioware.dat");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", input, config.File("o.dst")});
    // Status 1 with the CODAS message on stderr.
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_TRUE(Contains(run.m_strStderr, "ERROR in " + input + " : This is not a CODAS File")) << run.m_strStderr;
}

}  // namespace
