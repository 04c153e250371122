#include "BridgeHarness.h"

#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The README's command line that starts with prefix, without its indentation.
std::string ReadmeCommand(const std::string& prefix)
{
    std::istringstream readme(ReadFileBytes(SourceDir() + "/README.md"));
    for (std::string line; std::getline(readme, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, prefix.size(), prefix) == 0)
            return line.substr(start);
    }
    return {};
}

}  // namespace

TEST(BridgeReadme, ThePythonLineExportsThroughTheBridge)
{
    const std::string command = ReadmeCommand("/usr/bin/python3 -c 'import dbus");
    ASSERT_FALSE(command.empty()) << "README.md shows the python3-dbus line";
    SetStageTavix2(CStageTavix2::Stub);
    CTempDir dir;
    const CProgramRun run = RunProgram("/bin/sh", {"-c", command}, dir.Path());
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    const auto records = WaitForStubRecords(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"--convert", dir.File("walk.c3d"), dir.File("walk.dst")}));
}

TEST(BridgeReadme, TheBusctlLineShowsTheFactory)
{
    const std::string command = ReadmeCommand("busctl --user introspect com.ksv.TavixMsg");
    ASSERT_FALSE(command.empty());
    const CProgramRun run = RunProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_NE(run.m_strStdout.find(".CreateInstance"), std::string::npos) << run.m_strStdout;
    EXPECT_NE(run.m_strStdout.find("\"TXEXPORT\""), std::string::npos);
}
