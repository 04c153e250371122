#include "support/ExportFiles.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The real file converted from the command line with the default settings, whose
// export format is DST.
TEST(BtsConversion, ConvertsTheRealFileToDst)
{
    CTempConfig config;
    const std::string input =
        std::filesystem::absolute(SamplePath("bts/1123xa01.EMG")).lexically_normal().string();
    const std::string output = config.File("out.dst");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", input, output});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(run.m_strStderr, "");
    const std::string dst = ReadFileBytes(output);
    EXPECT_EQ(dst.size(), 135095u + input.size());
    const std::vector<std::string> lines = Lines(dst);
    ASSERT_EQ(lines.size(), 36908u);
    EXPECT_EQ(lines[2], input);
    EXPECT_EQ(lines[388], "!R_RF-1");
    EXPECT_EQ(lines[1389], "1");
}

}  // namespace
