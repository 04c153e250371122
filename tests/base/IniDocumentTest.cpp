/*
 * Tests CIniDocument, which parses INI text and answers lookups by section and key without regard
 * to case. The first section of a name and the first key of a name win. SetRaw records edits, and
 * ToText writes the document back, changing only the bytes of changed or added values. Load reads
 * a file and reports Read, Missing, Unreadable, TooLarge or OutOfMemory; each of these tests shows
 * that any result other than Read leaves the document empty.
 */
#include "base/IniDocument.h"

#include "support/AddressSpaceLimit.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(IniDocument, ReadsLikeThePrivateProfileFunctions)
{
    CIniDocument ini;
    // The text mixes CR LF and LF line ends. Keys before the first header belong to the section
    // with the empty name. Blanks around keys and values are trimmed, and a matching pair of outer
    // quotes is stripped with the spaces inside it kept. A quote without its partner stays. Lines
    // starting with ';' and lines without '=' are not keys.
    ini.Parse("ignored=before any section\r\n"
              "[VdoLabels]\r\n"
              "  Label1 =  LHEE,LeftHeel  \r\n"
              "label1=second key of that name\r\n"
              "label2=\"  quoted  \"\r\n"
              "label3='single'\r\n"
              "label4=\"unbalanced\r\n"
              "label5=\"a\"b\"\n"
              "; comment=not a key\n"
              "no equals sign\n"
              "label6=\n"
              "[other]\n"
              "label1=other section\n"
              "[vdolabels]\n"
              "label7=second section of that name\n");
    struct Case {
        const char* key;
        const char* value;
    };
    // label1 gives the first key of that name. label7 sits in the second [vdolabels] section,
    // which lookups never reach, so it gets the default. label5 keeps its inner quote once the
    // outer pair is removed.
    const Case cases[] = {
        {"label1", "LHEE,LeftHeel"},
        {"LABEL2", "  quoted  "},
        {"label3", "single"},
        {"label4", "\"unbalanced"},
        {"label5", "a\"b"},
        {"label6", ""},
        {"label7", "(default)"},
        {"; comment", "(default)"},
        {"no equals sign", "(default)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.GetString("vdolabels", c.key, "(default)"), c.value) << c.key;
    EXPECT_EQ(ini.GetString("OTHER", "label1"), "other section");
    EXPECT_EQ(ini.GetString("missing", "label1", "d"), "d");
    // The empty section name reaches the keys that come before any header.
    EXPECT_EQ(ini.GetString("", "ignored"), "before any section");
}

TEST(IniDocument, SetRawReplacesOrAppendsAndWritesBack)
{
    CIniDocument ini;
    ini.Parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
    ini.SetRaw("a", "Y", "20");
    ini.SetRaw("B", "w", "4");
    ini.SetRaw("C", "v", "5");
    ini.SetRaw("", "Exe", "/p");
    // The key for the nameless section goes before the first header. "a" finds [A] and replaces
    // y's value in place. w follows z, the last key of B. The new section C is appended after a
    // blank line, spelled as it was passed.
    EXPECT_EQ(ini.ToText(), "Exe=/p\n[A]\nx=1\ny=20\n[B]\nz=3\nw=4\n\n[C]\nv=5\n");
    CIniDocument again;
    again.Parse(ini.ToText());
    // Writing, parsing the text again and writing once more gives the same text; Keys lists names
    // in file order, with the section name matched in any case.
    EXPECT_EQ(again.ToText(), ini.ToText());
    EXPECT_EQ(again.Keys("b"), (std::vector<std::string>{"z", "w"}));
    EXPECT_EQ(ini.Keys("b"), (std::vector<std::string>{"z", "w"}));
    EXPECT_EQ(ini.GetString("c", "V"), "5");
}

TEST(IniDocument, AnEmptyDocumentWritesSectionsApart)
{
    CIniDocument ini;
    ini.SetRaw("Settings", "Log", "1");
    ini.SetRaw("", "Exe", "/p");
    ini.SetRaw("GCDExport", "Precision", "3");
    ini.SetRaw("settings", "ExportTo", "0");
    // The "settings" edit lands in [Settings] and keeps the header as it was first spelled; a
    // blank line separates the nameless keys and each new section from what comes before.
    EXPECT_EQ(ini.ToText(), "Exe=/p\n\n[Settings]\nLog=1\nExportTo=0\n\n[GCDExport]\nPrecision=3\n");
}

// Only the bytes of a changed value change; a new key follows the last key of its
// section, in the line ends of the file.
TEST(IniDocument, ChangesKeepEveryOtherByte)
{
    struct Edit {
        const char* section;
        const char* key;
        const char* value;
    };
    struct Case {
        const char* name;
        const char* text;
        std::vector<Edit> edits;
        const char* expected;
    };
    // Each case edits parsed text. A new key goes after the last key of its section, before any
    // blank or comment lines. In a CR LF file, new lines get CR LF. A missing final line end is
    // supplied before an appended key. Later duplicate sections and keys are never touched.
    const Case cases[] = {
        {"SpacingAndCommentsStay", "; mine\n[S]\n  Log =  0  \n\n; note\nkept = \"a\"\n",
         {{"s", "LOG", "1"}}, "; mine\n[S]\n  Log =  1  \n\n; note\nkept = \"a\"\n"},
        {"SameValueChangesNothing", "[S]\nLog =  1\n", {{"S", "Log", "1"}}, "[S]\nLog =  1\n"},
        {"EmptyValueIsFilledInPlace", "[S]\nLog=\nNext=2\n", {{"S", "Log", "7"}}, "[S]\nLog=7\nNext=2\n"},
        {"NewKeyBeforeTheBlankLinesThatFollow", "[A]\nx=1\n\n; b\n[B]\ny=2\n", {{"A", "z", "3"}},
         "[A]\nx=1\nz=3\n\n; b\n[B]\ny=2\n"},
        {"NewKeyUnderAHeaderWithoutKeys", "[A]\n[B]\ny=2\n", {{"A", "z", "3"}}, "[A]\nz=3\n[B]\ny=2\n"},
        {"CrLfFileGetsCrLfLines", "[A]\r\nx=1\r\n", {{"A", "x", "5"}, {"A", "y", "2"}, {"N", "k", "v"}},
         "[A]\r\nx=5\r\ny=2\r\n\r\n[N]\r\nk=v\r\n"},
        {"NoLineEndAtTheEnd", "[A]\nx=", {{"A", "x", "1"}, {"A", "y", "2"}}, "[A]\nx=1\ny=2\n"},
        {"SecondSectionOfANameIsLeftAlone", "[A]\nx=1\n[B]\n[a]\nx=9\n", {{"A", "x", "2"}, {"A", "y", "3"}},
         "[A]\nx=2\ny=3\n[B]\n[a]\nx=9\n"},
        {"SecondKeyOfANameIsLeftAlone", "[A]\nx=1\nX=2\n", {{"A", "x", "5"}}, "[A]\nx=5\nX=2\n"},
        {"ChangedTwiceAndBackToTheStart", "[A]\nx=1\n", {{"A", "x", "2"}, {"A", "x", "1"}}, "[A]\nx=1\n"},
        {"AddedKeyChangedAgain", "[A]\n", {{"A", "y", "2"}, {"A", "y", "3"}}, "[A]\ny=3\n"},
        {"ChangesInSeveralSections", "[A]\nx=1\n[B]\ny=2\n[C]\nz=3\n",
         {{"C", "z", "30"}, {"A", "x", "10"}, {"B", "n", "4"}, {"A", "n", "5"}},
         "[A]\nx=10\nn=5\n[B]\ny=2\nn=4\n[C]\nz=30\n"},
    };
    for (const Case& c : cases) {
        CIniDocument ini;
        ini.Parse(c.text);
        for (const Edit& e : c.edits)
            ini.SetRaw(e.section, e.key, e.value);
        EXPECT_EQ(ini.ToText(), c.expected) << c.name;
        for (const Edit& e : c.edits)
            EXPECT_TRUE(ini.FindRaw(e.section, e.key)) << c.name << " " << e.key;
    }
}

// Every name of a large document is found, the first of a name winning in any case.
TEST(IniDocument, LookupsInALargeDocumentFindTheFirstOfEachName)
{
    // The text holds 300 sections of 200 keys each, plus a duplicate KEY0 in every section and a
    // second SECTION0 at the end. Every lookup must give s * 200 + k; for example, section2 with
    // kEY5 gives 405.
    constexpr int kSections = 300;
    constexpr int kKeys = 200;
    std::string text;
    for (int s = 0; s < kSections; ++s) {
        text += "[Section" + std::to_string(s) + "]\n";
        for (int k = 0; k < kKeys; ++k)
            text += "Key" + std::to_string(k) + "=" + std::to_string(s * kKeys + k) + "\n";
        text += "KEY0=second of its name\n";
    }
    text += "[SECTION0]\nKey1=second section of its name\n";
    CIniDocument ini;
    ini.Parse(text);
    int wrong = 0;
    for (int s = 0; s < kSections; ++s)
        for (int k = 0; k < kKeys; ++k)
            wrong += ini.GetString("section" + std::to_string(s), "kEY" + std::to_string(k)) !=
                     std::to_string(s * kKeys + k);
    EXPECT_EQ(wrong, 0);
    // Key200 and Section300 lie just past the ranges and must not be found.
    EXPECT_FALSE(ini.FindRaw("Section0", "Key" + std::to_string(kKeys)));
    EXPECT_FALSE(ini.FindRaw("Section" + std::to_string(kSections), "Key0"));
    // Keys counts 201: Key0 to Key199 plus the duplicate KEY0, since Keys lists duplicates too.
    EXPECT_EQ(ini.Keys("Section7").size(), static_cast<std::size_t>(kKeys + 1));
}

TEST(IniDocument, MissingFileIsEmpty)
{
    CIniDocument ini;
    EXPECT_EQ(ini.Load("/nonexistent/tavix2.ini"), IniLoad::Missing);
    EXPECT_EQ(ini.GetString("vdolabels", "label1", "d"), "d");
    EXPECT_EQ(ini.ToText(), "");
}

TEST(IniDocument, DirectoryInTheFilesPlaceIsUnreadableAndReadsAsEmpty)
{
    CIniDocument ini;
    // "/" is a directory, so Load reports Unreadable.
    EXPECT_EQ(ini.Load("/"), IniLoad::Unreadable);
    EXPECT_EQ(ini.ToText(), "");
}

// A file of the cap is read; one byte more and it is refused unread.
TEST(IniDocument, FilesAboveTheCapAreRefused)
{
    CTempDir dir;
    const std::string tail = "\n[A]\nkey=found\n";
    for (const uint64_t size : {CIniDocument::kMaxFileSize, CIniDocument::kMaxFileSize + 1}) {
        const std::string path = dir.File("big.ini");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            // Seeking ahead and writing tail gives a file of exactly size bytes, mostly NUL, with
            // [A] key=found at its end. The first pass is at the cap, and the second is one byte
            // over it.
            out.seekp(static_cast<std::streamoff>(size - tail.size()));
            out << tail;
        }
        ASSERT_EQ(std::filesystem::file_size(path), size);
        CIniDocument ini;
        ini.Parse("[A]\nkey=before\n");
        const bool fits = size <= CIniDocument::kMaxFileSize;
        EXPECT_EQ(ini.Load(path), fits ? IniLoad::Read : IniLoad::TooLarge) << size;
        // The "before" value parsed earlier is gone after either result: found when the file is
        // read, none when it is refused.
        EXPECT_EQ(ini.GetString("a", "key", "none"), fits ? "found" : "none") << size;
    }
}

// Parses a dense file of keys under address-space limits from too little to enough: a
// load either reads the file or ends as out of memory with an empty document that
// still works, never with an exception.
TEST(IniDocument, RunningOutOfMemoryLeavesAnEmptyDocument)
{
    CTempDir dir;
    const std::string path = dir.File("dense.ini");
    std::string text = "[A]\n";
    // Builds about 2 MiB of short keys with empty values, so that the parsed entries outgrow the
    // text.
    for (int i = 0; text.size() < (2u << 20); ++i)
        text += "k" + std::to_string(i) + "=\n";
    std::ofstream(path, std::ios::binary) << text;
    constexpr std::size_t kLeast = 1;
    constexpr std::size_t kMost = 61;
    // Limits of 1, 5, 9 and so on up to 61 MiB.
    for (std::size_t megabytes = kLeast; megabytes <= kMost; megabytes += 4) {
        EXPECT_TRUE(PassesWithAddressSpace(megabytes << 20, [&] {
            CIniDocument ini;
            const IniLoad result = ini.Load(path);
            if (result == IniLoad::Read)
                return (megabytes != kLeast || !kAddressSpaceLimited) && ini.FindRaw("A", "k1").has_value();
            // At the largest limit, only a successful read passes.
            if (megabytes == kMost)
                return false;
            // After an out-of-memory load, the document must still take an edit, and its text must
            // hold only the new section.
            ini.SetRaw("B", "x", "1");
            return result == IniLoad::OutOfMemory && !ini.FindRaw("A", "k1") && ini.ToText() == "[B]\nx=1\n";
        })) << megabytes << " MiB";
    }
}
