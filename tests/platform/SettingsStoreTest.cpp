/*
 * Exercises CSettingsStore on a throwaway configuration tree from CTempConfig. OpenUser reads the
 * user's settings file, and GetInt and GetString look values up with section and key matched
 * regardless of case. Write calls change only the open copy, and Save puts them into the file. The
 * cases pin how integers are parsed, that strings come back byte for byte, and that a save merges
 * into whatever another instance stored meanwhile. They also check that a failed or no-op save
 * leaves no stray file and no new inode, and that a store reached through symbolic links keeps its
 * links while its target is rewritten.
 */
#include "platform/SettingsStore.h"

#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

// The section is written as S and read as s, and PLAIN finds plain. 4294967295 fits in 32 unsigned
// bits and reads as -1. 4294967296 and -2147483649 are out of range and give the default 42. So do
// text after the digits, a lone sign, a decimal point and an empty value.
TEST(SettingsStore, IntegersReadLikeRegistryValues)
{
    CTempConfig config;
    config.WriteSettings("[S]\n"
                         "plain=5\nblanks=  7  \nnegative=-3\nquoted=\"9\"\nword=abc\ntrailing=12x\n"
                         "empty=\nsign=-\nhigh=4294967295\ntoohigh=4294967296\ntoolow=-2147483649\n"
                         "low=-2147483648\ndecimal=1.5\n");
    const CSettingsStore store = CSettingsStore::OpenUser();
    struct Case {
        const char* key;
        int value;
    };
    const Case cases[] = {
        {"plain", 5},    {"blanks", 7},     {"negative", -3},   {"quoted", 9},        {"word", 42},
        {"trailing", 42}, {"empty", 42},    {"sign", 42},       {"high", -1},         {"toohigh", 42},
        {"toolow", 42},  {"low", INT32_MIN}, {"decimal", 42},   {"missing", 42},      {"PLAIN", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.GetInt("s", c.key, 42), c.value) << c.key;
}

// Each value is written under Pellion and KeyN and read back under pellion and keyN, so lookups
// ignore case. The values mix blanks, quotes, backslashes, line ends and bytes above 127.
TEST(SettingsStore, StringsSurviveTheRoundTripByteForByte)
{
    CTempConfig config;
    const std::string values[] = {"  ", "", "$Var,Value", "C:\\data\\x\\", "a\"b\"", "\"quoted\"",
                                  "line1\nline2\r", "\\n is not a line end", " lead and trail ",
                                  "caf\xc3\xa9 \xff", "'single'"};
    {
        CSettingsStore store = CSettingsStore::OpenUser();
        for (std::size_t i = 0; i < std::size(values); ++i)
            store.WriteString("Pellion", "Key" + std::to_string(i), values[i]);
        ASSERT_TRUE(store.Save());
    }
    const CSettingsStore store = CSettingsStore::OpenUser();
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(store.GetString("pellion", "key" + std::to_string(i), "(none)"), values[i]) << i;
    EXPECT_EQ(store.GetString("Pellion", "missing", "(none)"), "(none)");
    const std::string text = config.ReadSettings();
    // Key0 holds only two blanks, so it is stored quoted and the blanks survive reading.
    EXPECT_NE(text.find("Key0=\"  \"\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "a value's CR must not reach the file";
}

// Both stores read the file before either one saves.
TEST(SettingsStore, SaveKeepsWhatAnotherInstanceWrote)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nStartDir=\"/old\"\nLog=0\n[Other]\nkept=1\n");
    CSettingsStore first = CSettingsStore::OpenUser();
    CSettingsStore second = CSettingsStore::OpenUser();
    second.WriteString("Settings", "StartDir", "/from/second");
    second.WriteString("Recent File List", "File1", "/a.c3d");
    ASSERT_TRUE(second.Save());

    // first never saw second's changes, so its save must add Log=1 to the file as second left it,
    // not to the copy first opened.
    first.WriteInt("Settings", "Log", 1);
    ASSERT_TRUE(first.Save());

    const CSettingsStore after = CSettingsStore::OpenUser();
    EXPECT_EQ(after.GetInt("Settings", "Log", -1), 1);
    EXPECT_EQ(after.GetString("Settings", "StartDir"), "/from/second");
    EXPECT_EQ(after.GetString("Recent File List", "File1"), "/a.c3d");
    EXPECT_EQ(after.GetInt("Other", "kept", 0), 1);
    // Keys keep the file's order: the updated Log stays in its old place after StartDir.
    EXPECT_EQ(after.GetKeys("settings"), (std::vector<std::string>{"StartDir", "Log"}));
}

TEST(SettingsStore, FailedSaveLeavesNoTemporaryFile)
{
    CTempConfig config;
    std::filesystem::create_directories(config.SettingsPath());  // a directory where the file belongs
    CSettingsStore store = CSettingsStore::OpenUser();
    store.WriteInt("Settings", "Log", 1);
    // Save reports failure by returning false when a directory occupies the file's name.
    EXPECT_FALSE(store.Save());
    // Counting every entry of the user directory shows whether a temporary file was left behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(config.UserDir()))
        ++entries;
    EXPECT_EQ(entries, 2u);  // the directory in the way and the lock file
}

TEST(SettingsStore, ASaveThatChangesNothingLeavesTheFileAlone)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nExe=\"/opt/tavix2\"\n; a comment\n");
    // The inode number tells a replaced file from one left in place; 0 stands for a file that stat
    // cannot see.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(config.SettingsPath().c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto before = inode();
    CSettingsStore store = CSettingsStore::OpenUser();
    // The value written equals the stored one, so the save must leave the file, comment line
    // included, untouched.
    store.WriteString("Settings", "Exe", "/opt/tavix2");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(inode(), before) << "replaced although nothing changed";
    store.WriteString("Settings", "Exe", "/usr/bin/tavix2");
    ASSERT_TRUE(store.Save());
    // A real change puts a new file in place, so the inode differs.
    EXPECT_NE(inode(), before);
    EXPECT_EQ(CSettingsStore::OpenUser().GetString("Settings", "Exe"), "/usr/bin/tavix2");
}

// A store that is a symbolic link stays one: the save replaces the file it leads to,
// through a temporary file beside that file.
TEST(SettingsStore, SaveThroughASymbolicLinkReplacesItsTarget)
{
    struct Case {
        const char* name;
        std::vector<std::string> hops;  // the links from the store's name on, the last one to the target
        bool targetExists;
    };
    const Case cases[] = {
        {"AbsoluteLink", {"ABS"}, true},
        {"RelativeLink", {"../../../elsewhere/real.conf"}, true},
        {"ChainOfLinks", {"ABS_HOP", "real.conf"}, true},
        {"DanglingLink", {"ABS"}, false},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        const std::string target = config.File("elsewhere/real.conf");
        std::filesystem::create_directories(config.File("elsewhere"));
        std::filesystem::create_directories(config.UserDir());
        if (c.targetExists)
            WriteFileBytes(target, "[Other]\nkept=1\n");
        std::string from = config.SettingsPath();
        for (const std::string& hop : c.hops) {
            // ABS stands for the target's absolute path and ABS_HOP for an absolute path to
            // elsewhere/hop. Any other hop is used as written, which makes a link relative to its
            // own directory.
            const std::string to = hop == "ABS" ? target : hop == "ABS_HOP" ? config.File("elsewhere/hop") : hop;
            std::filesystem::create_symlink(to, from);
            // Tracks where the next link is made: at the absolute path, or inside elsewhere for a
            // relative name. In ChainOfLinks this makes hop a link to real.conf beside it.
            from = to[0] == '/' ? to : config.File("elsewhere/" + to);
        }
        CSettingsStore store = CSettingsStore::OpenUser();
        // Reading follows the links, so kept=1 shows only when the target exists; a dangling link
        // reads as an empty store.
        EXPECT_EQ(store.GetInt("Other", "kept", 0), c.targetExists ? 1 : 0) << c.name;
        store.WriteInt("Settings", "Log", 1);
        ASSERT_TRUE(store.Save()) << c.name;
        // The store's own name must still be a link after the save.
        EXPECT_TRUE(std::filesystem::is_symlink(config.SettingsPath())) << c.name;
        // The new section follows the target's old text after a blank line. With no target, the
        // file holds only the new section.
        EXPECT_EQ(ReadFileBytes(target), std::string(c.targetExists ? "[Other]\nkept=1\n\n" : "") + "[Settings]\nLog=1\n")
            << c.name;
        EXPECT_EQ(CSettingsStore::OpenUser().GetInt("Settings", "Log", 0), 1) << c.name;
        // Any other name in either directory, such as a leftover temporary file, fails the case.
        const std::set<std::string> kept = {"real.conf", "hop", "Tavix2.conf", "Tavix2.conf.lock"};
        for (const char* dir : {"elsewhere", "home/KSV/Tavix2"})
            for (const auto& entry : std::filesystem::directory_iterator(config.File(dir)))
                EXPECT_EQ(kept.count(entry.path().filename().string()), 1u) << c.name << ": left " << entry.path();
    }
}
