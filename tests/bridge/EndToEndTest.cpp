/*
 * Converts a sample with tavix2 directly, then has the bus service run the real tavix2 on the same
 * file and waits until its output matches byte for byte. The directory name holds a blank and a
 * comma, and the output name holds a blank.
 */
#include "BridgeHarness.h"

#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(BridgeEndToEnd, ExportWritesWhatADirectConversionWrites)
{
    CTempDir temp;
    const std::string dir = temp.File("dir with, comma");
    std::filesystem::create_directories(dir);
    const std::string data = dir + "/Eb015pi.c3d";
    std::filesystem::copy_file(SamplePath("c3d/Eb015pi.c3d"), data);
    const std::string direct = temp.File("direct.dst");
    ASSERT_EQ(RunProgram(ProgramPath(), {"--convert", data, direct}).m_nStatus, 0);
    const std::string expected = ReadFileBytes(direct);
    // Makes sure a real conversion happened, so two empty or short outputs cannot match.
    ASSERT_GT(expected.size(), 100000u);

    SetStageTavix2(CStageTavix2::Real);
    CClient client;
    const std::string output = dir + "/out file.dst";
    const std::string path = client.CreateInstanceFor(data, output);
    client.Export(path);
    // The whole file is compared on each poll for up to 60 s, so a partly written output only
    // fails that poll.
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(output) == expected; }, std::chrono::seconds(60)))
        << "wrote " << ReadFileBytes(output).size() << " of " << expected.size() << " bytes";
    client.Release(path);
}
