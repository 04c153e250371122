/*
 * Runs the program with --convert on a MAC file in a temporary configuration, then checks its exit
 * status, its error output and the DST file it writes.
 */
#include "support/ExportFiles.h"
#include "support/MacFixture.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(MacConversion, ConvertsAMacFileWithStatusZero)
{
    CTempConfig config;
    WriteFileBytes(config.File("x.ana"), CMacFixture::Example().Build());
    const std::string output = config.File("x.dst");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("x.ana"), output});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    const std::string dst = ReadFileBytes(output);
    EXPECT_NE(dst.find("Sampling Frequency         : 1000.000\r\n$"), std::string::npos) << dst.substr(0, 400);
    // The section of the EMG2 channel must begin with that channel's first sample.
    EXPECT_NE(dst.find("!EMG2-1\r\n" + std::to_string(CMacFixture::SampleAt(0, 1)) + "\r\n"), std::string::npos);
}

// A file the reader refuses without a message: nothing is written, nothing is said,
// and the run ends with status 1.
TEST(MacConversion, ASilentRefusalWritesNothingWithStatusOne)
{
    CTempConfig config;
    CMacFixture f = CMacFixture::Example();
    // Dropping the header's last token makes the reader refuse the file without any message box.
    f.header = "a b 10 1000 1";
    WriteFileBytes(config.File("x.ana"), f.Build());
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("x.ana"), config.File("x.dst")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strStderr, "");
    EXPECT_FALSE(std::filesystem::exists(config.File("x.dst")));
}

}  // namespace
