/*
 * Checks LaunchDetached. Arguments reach the program exactly as given, the launched process leaves
 * no child to reap, and a start that fails returns the errno.
 */
#include "platform/ProcessLaunch.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

TEST(ProcessLaunch, StartsTheProgramWithItsArgumentsVerbatim)
{
    CTempDir dir;
    // The name holds shell syntax; if it were parsed by a shell, other names would appear and the
    // single-entry count would fail.
    const std::string target = dir.File("made by; touch $(x) 'a b'");
    ASSERT_EQ(LaunchDetached("/usr/bin/touch", {target}), 0);
    // Polls for up to 500 × 10 ms, 5 seconds, because the launch returns before touch has run.
    for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child of ours is left to reap";
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(ProcessLaunch, MissingProgramIsReported)
{
    EXPECT_EQ(LaunchDetached("/nonexistent/tavix2", {"a"}), ENOENT);
    // "/" is a directory, which cannot be executed, hence EACCES.
    EXPECT_EQ(LaunchDetached("/", {}), EACCES);
}
