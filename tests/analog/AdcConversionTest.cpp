/*
 * Runs the built program's --convert mode as a child process on ADC files inside a temporary
 * config directory, then checks its exit status, its stderr, the written DST file and the log. One
 * test converts an RSX fixture and expects status 0, no stderr, the file's whole frame range in
 * the header and a log line naming both paths. The other expects status 1 and an "ERROR in <path>
 * : " message for a directory, a FIFO and a missing path.
 */
#include "support/AdcFixture.h"
#include "support/ExportFiles.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(AdcConversion, ConvertsAnAdcFileWithStatusZero)
{
    CTempConfig config;
    // Logging is on for every message, not errors only, so the success line checked at the end
    // reaches the log file.
    config.WriteSettings("[Settings]\nLog=1\nLogErrorOnly=0\nLogFile=\"" + config.File("Tavix2.log") + "\"\n");
    CAdcFixture f;
    f.nVariant = 1;
    f.nPadding = 2;
    ASSERT_TRUE(f.Write(config.File("x.adc")));
    const std::string output = config.File("x.dst");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File("x.adc"), output});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(run.m_strStderr, "");
    const std::string dst = ReadFileBytes(output);
    EXPECT_TRUE(Contains(dst, "Last Frame                 : 100\r\n")) << dst.substr(0, 400);
    // The first channel's block must start with the fixture's sample for record 0 of channel 2,
    // the zero-based index of channel "CH003".
    EXPECT_TRUE(Contains(dst, "!CH003-1\r\n" + std::to_string(CAdcFixture::Sample(0, 2)) + "\r\n"));
    const std::string log = ReadFileBytes(config.File("Tavix2.log"));
    EXPECT_TRUE(Contains(log, "Exported " + config.File("x.adc") + " To " + output + ". Frames 1 to 100")) << log;
}

// Neither a directory nor a FIFO is read, and nothing waits for a FIFO's writer.
TEST(AdcConversion, ADirectoryOrFifoNamedAdcIsRefused)
{
    CTempConfig config;
    ASSERT_EQ(mkdir(config.File("d.adc").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(config.File("p.adc").c_str(), 0600), 0);
    for (const char* name : {"d.adc", "p.adc", "missing.adc"}) {
        const CProgramRun run = RunProgram(ProgramPath(), {"--convert", config.File(name), config.File("o.dst")});
        EXPECT_EQ(run.m_nStatus, 1) << name;
        EXPECT_TRUE(Contains(run.m_strStderr, "ERROR in " + config.File(name) + " : ")) << run.m_strStderr;
        // Whatever is in o.dst, none of the three inputs may have written a DST body to it.
        EXPECT_FALSE(Contains(ReadFileBytes(config.File("o.dst")), "$OriginalFile")) << name;
    }
}

}  // namespace
