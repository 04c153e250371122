/*
 * Checks where the per-user and program paths come from: the XDG variables, which CTempConfig
 * points into a temporary tree; HOME when XDG_CONFIG_HOME is relative; and the program's own
 * directory for its data.
 */
#include "platform/UserDirs.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(UserDirs, FollowTheXdgVariables)
{
    CTempConfig config;
    EXPECT_EQ(GetConfigHome(), config.ConfigHome());
    EXPECT_EQ(GetUserDataDir(), config.UserDir());
    // Asking for the user data directory leaves that directory created.
    EXPECT_TRUE(std::filesystem::is_directory(config.UserDir()));
    EXPECT_EQ(GetUserSettingsPath(), config.SettingsPath());
    EXPECT_EQ(GetMachineSettingsPath(), config.MachineSettingsPath());

    ::setenv("XDG_CONFIG_DIRS", ("relative:" + config.File("second") + ":/third").c_str(), 1);
    // Entries of XDG_CONFIG_DIRS that are not absolute are skipped, so the first absolute one is
    // taken.
    EXPECT_EQ(GetFirstConfigDir(), config.File("second"));
    ::setenv("XDG_CONFIG_DIRS", "", 1);
    // An empty list falls back to /etc/xdg.
    EXPECT_EQ(GetFirstConfigDir(), "/etc/xdg");
}

TEST(UserDirs, RelativeConfigHomeFallsBackToHome)
{
    CTempConfig config;
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    ::setenv("HOME", config.File("h").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(GetConfigHome(), config.File("h") + "/.config");
    // HOME is process-wide, so it is restored, or removed if it was unset, before the test ends.
    if (home)
        ::setenv("HOME", oldHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST(UserDirs, ProgramDirEndsInSlash)
{
    const std::string dir = GetProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(UserDirs, DataDirIsTheInstalledTreesElseTheBuildTreesCopy)
{
    CTempDir dir;
    const std::string bin = dir.Path() + "/bin/";
    // With no data directory present, the answer is empty.
    EXPECT_EQ(FindProgramDataDir(bin), "");
    std::filesystem::create_directories(bin + "share/tavix2");
    // The build tree's copy under bin counts when it is the only one.
    EXPECT_EQ(FindProgramDataDir(bin), bin + "share/tavix2/");
    std::filesystem::create_directories(dir.Path() + "/share/tavix2");
    // Once share/tavix2 also exists beside bin, that installed directory wins.
    EXPECT_EQ(FindProgramDataDir(bin), dir.Path() + "/share/tavix2/");
    EXPECT_EQ(FindProgramDataDir(""), "");
}
