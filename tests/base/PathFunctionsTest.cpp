/*
 * Tests the path helpers. They split a path into directory (ending in its slash), title and
 * extension so that the pieces join back into the path. IsAbsolutePath accepts a leading slash
 * only. MakeAbsoluteClean joins a relative path to the current directory and folds ".", ".." and
 * repeated slashes by text alone.
 */
#include "base/PathFunctions.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PathFunctions, SplitsDirectoryTitleAndExtension)
{
    struct Case {
        const char* path;
        const char* dir;
        const char* title;
        const char* ext;
    };
    // The extension starts at the last dot of the final name, so ".hidden" is all extension and
    // "name." has "."; dots in the directory part do not count. Backslashes are not separators, so
    // the drive is always empty.
    const Case cases[] = {
        {"/data/trial.01.c3d", "/data/", "trial.01", ".c3d"},
        {"trial.c3d", "", "trial", ".c3d"},
        {"/data/trial", "/data/", "trial", ""},
        {"/data.dir/trial", "/data.dir/", "trial", ""},
        {"rel/sub/x.DST", "rel/sub/", "x", ".DST"},
        {"/data/", "/data/", "", ""},
        {"/", "/", "", ""},
        {"", "", "", ""},
        {"/data/.hidden", "/data/", "", ".hidden"},
        {"/data/name.", "/data/", "name", "."},
        {"C:\\data\\trial.c3d", "", "C:\\data\\trial", ".c3d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDirFromPath(c.path), c.dir) << c.path;
        EXPECT_EQ(GetFileTitleFromPath(c.path), c.title) << c.path;
        EXPECT_EQ(GetExtFromPath(c.path), c.ext) << c.path;
        EXPECT_EQ(GetDriveFromPath(c.path), "") << c.path;
        // Drive, directory, title and extension must join back into the input for every case.
        EXPECT_EQ(GetDriveFromPath(c.path) + GetDirFromPath(c.path) + GetFileTitleFromPath(c.path) +
                      GetExtFromPath(c.path),
                  c.path);
    }
}

TEST(PathFunctions, IsAbsolutePath)
{
    EXPECT_TRUE(IsAbsolutePath("/a"));
    EXPECT_TRUE(IsAbsolutePath("/"));
    EXPECT_FALSE(IsAbsolutePath("a/b"));
    EXPECT_FALSE(IsAbsolutePath(""));
    EXPECT_FALSE(IsAbsolutePath("./a"));
    EXPECT_FALSE(IsAbsolutePath("C:\\a"));
}

TEST(PathFunctions, MakeAbsoluteCleanWorksOnTheTextAlone)
{
    const std::string cwd = std::filesystem::current_path().string();
    // ".." at the root stays at the root, "..." is an ordinary name, and a name followed by ".."
    // is removed without checking whether it exists.
    const std::pair<std::string, std::string> cases[] = {
        {"a.c3d", cwd + "/a.c3d"},
        {"./a.c3d", cwd + "/a.c3d"},
        {".//sub//a.c3d", cwd + "/sub/a.c3d"},
        {"sub/../a.c3d", cwd + "/a.c3d"},
        {" b.dst", cwd + "/ b.dst"},                  // a leading blank is part of the name
        {"walk 1, left.c3d", cwd + "/walk 1, left.c3d"},
        {"/data/./x/../trial.c3d", "/data/trial.c3d"},
        {"//data///trial.c3d", "/data/trial.c3d"},
        {"/../trial.c3d", "/trial.c3d"},
        {"/data/no-such-link/../t.c3d", "/data/t.c3d"},  // folded without asking the file system
        {"/data/...", "/data/..."},
    };
    for (const auto& [typed, clean] : cases)
        EXPECT_EQ(MakeAbsoluteClean(typed), clean) << typed;
}
