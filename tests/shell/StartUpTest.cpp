/*
 * Tests StartUp on a CTavix2App with a temporary config home. One run must load the user store and
 * the recent files, set the DST header and the ini path, read the label and extra lists from
 * tavix2.ini and write the machine file, all without any UI call. A second test puts a FIFO where
 * each settings file would be and checks that start-up treats it as missing instead of blocking.
 */
#include "shell/StartUp.h"

#include "platform/UserDirs.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

TEST(StartUp, PreparesEverythingAModeNeeds)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nExportTo=1\n[Recent File List]\nFile1=\"/r.c3d\"\n");
    // label1 is split at its comma into the old label and the new one, while extra1 is kept whole,
    // comma included.
    WriteFileBytes(config.UserDir() + "tavix2.ini", "[vdolabels]\r\nlabel1=LHEE,LeftHeel\r\n[vdoextra]\r\nextra1=$A,1\r\n");
    CScriptedUi ui;
    CTavix2App app(ui);
    StartUp(app);
    EXPECT_EQ(app.m_nExportTo, 1);
    EXPECT_EQ(app.m_recentFiles, std::vector<std::string>{"/r.c3d"});
    EXPECT_EQ(app.m_strDstHeader, "#!DST-2.0 Data file created by Tavix2 2.560\n");
    EXPECT_EQ(app.m_strIniPath, config.UserDir() + "tavix2.ini");
    EXPECT_EQ(app.m_arrVdoLabels, std::vector<std::string>{"LHEE"});
    EXPECT_EQ(app.m_arrVdoNewLabels, std::vector<std::string>{"LeftHeel"});
    EXPECT_EQ(app.m_arrVdoExtra, std::vector<std::string>{"$A,1"});
    EXPECT_EQ(ReadFileBytes(config.MachineSettingsPath()), "Exe=\"" + GetProgramDir() + "tavix2\"\n");
    EXPECT_TRUE(ui.calls.empty());
}

namespace {

// Gives a reader blocked on the FIFO its end of file, so a start-up that hangs there
// can still finish and the test fails instead of hanging.
void ReleaseFifo(const std::string& path)
{
    // Opening a FIFO to write without blocking fails while no reader holds it, so the caller keeps
    // retrying. Once it opens, closing it at once gives the reader end of file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

TEST(StartUp, FifoInPlaceOfASettingsFileReadsAsMissing)
{
    struct Place {
        const char* name;
        std::string (*path)(const CTempConfig&);
    };
    const Place places[] = {
        {"user settings", [](const CTempConfig& c) { return c.SettingsPath(); }},
        {"machine settings", [](const CTempConfig& c) { return c.MachineSettingsPath(); }},
        {"tavix2.ini", [](const CTempConfig& c) { return c.UserDir() + "tavix2.ini"; }},
    };
    for (const auto& [place, pathOf] : places) {
        CTempConfig config;
        std::filesystem::create_directories(config.UserDir());
        std::filesystem::create_directories(config.ConfigDirs() + "/KSV/Tavix2");
        const std::string fifo = pathOf(config);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        CScriptedUi ui;
        CTavix2App app(ui);
        std::future<void> run = std::async(std::launch::async, [&app] { StartUp(app); });
        // After ten seconds the loop keeps releasing the FIFO every 10 ms until start-up returns,
        // so the async task ends before app and config leave scope.
        const bool ended = run.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        while (run.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            ReleaseFifo(fifo);
        EXPECT_TRUE(ended) << "start-up waited on a FIFO at the " << place;
        // ExportTo 0 and LogErrorOnly 1 are the values the app holds when nothing was read.
        EXPECT_EQ(app.m_nExportTo, 0) << place;
        EXPECT_EQ(app.m_bLogErrorOnly, 1) << place;
        EXPECT_TRUE(app.m_arrVdoLabels.empty()) << place;
        EXPECT_TRUE(ui.calls.empty()) << place;
    }
}
