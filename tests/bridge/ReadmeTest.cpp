/*
 * Runs the command lines shown in README.md against the bridge and checks what they produce.
 */
#include "BridgeHarness.h"

#include "support/ReadmeCommand.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

TEST(BridgeReadme, ThePythonLineExportsThroughTheBridge)
{
    const std::string command = ReadmePythonClient();
    ASSERT_FALSE(command.empty()) << "README.md shows the python3-dbus line";
    SetStageTavix2(CStageTavix2::Stub);
    CTempDir dir;
    const CProgramRun run = RunProgram("/bin/sh", {"-c", command}, dir.Path());
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    const auto records = WaitForStubRecords(1);
    ASSERT_EQ(records.size(), 1u);
    // The README's python line names walk.c3d and walk.dst relative to its working directory, so
    // the stub conversion must have been called with both files inside dir.
    EXPECT_EQ(records[0], (std::vector<std::string>{"--convert", dir.File("walk.c3d"), dir.File("walk.dst")}));
}

TEST(BridgeReadme, TheBusctlLineShowsTheFactory)
{
    const std::string command = ReadmeCommand("busctl --user introspect com.ksv.TavixMsg");
    ASSERT_FALSE(command.empty());
    const CProgramRun run = RunProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    // busctl lists methods with a leading dot and prints the ProgID property value quoted.
    EXPECT_NE(run.m_strStdout.find(".CreateInstance"), std::string::npos) << run.m_strStdout;
    EXPECT_NE(run.m_strStdout.find("\"TXEXPORT\""), std::string::npos);
}
