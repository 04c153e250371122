/*
 * Checks how CTavix2App reads and writes the [vdolabels] and [vdoextra] sections of the file at
 * m_strIniPath. It covers which numbered keys are found, how values are split and trimmed, the
 * exact bytes written, saving through a symbolic link, loading under memory limits, and what the
 * person is told when saving fails. LoadFrom gives every case a fresh temporary directory and app,
 * so no list carries over from one case to the next.
 */
#include "shell/Tavix2App.h"

#include "base/TextSink.h"
#include "support/AddressSpaceLimit.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

struct Loaded {
    Strings labels;
    Strings newLabels;
    Strings extra;
};

Loaded LoadFrom(const std::string& iniText)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_strIniPath = dir.File("tavix2.ini");
    WriteFileBytes(app.m_strIniPath, iniText);
    app.LoadVdoLabels();
    app.LoadVdoExtra();
    return {app.m_arrVdoLabels, app.m_arrVdoNewLabels, app.m_arrVdoExtra};
}

// The same text with every LF turned into CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // The CR goes in before the LF, so "a\nb" becomes "a\r\nb"; a CR already in the text is
        // kept, so "\r\n" becomes "\r\r\n".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

TEST(VdoLabelFile, NumberedKeysAreReadWithinTheMovingLimit)
{
    struct Case {
        const char* keys;  // lines of [vdolabels], each value "Ln,Nn"
        Strings labels;
    };
    // The expected lists show the reach of the scan. With no key found yet, label49 is read but
    // label50 is not. After label1, label51 is still read but label52 is not. Each key found
    // carries the reach further, as label101 after label51.
    const Case cases[] = {
        {"label49=A,a\n", {"A"}},
        {"label50=A,a\n", {}},
        {"label75=A,a\n", {}},
        {"label1=A,a\nlabel51=B,b\n", {"A", "B"}},
        {"label1=A,a\nlabel52=B,b\n", {"A"}},
        {"label1=A,a\nlabel51=B,b\nlabel101=C,c\n", {"A", "B", "C"}},
        {"label3=A,B,C\nlabel4=A\nlabel5= A , B \nlabel40=x,\n", {"A", "x"}},
        {"label2=Q,q\nlabel1=P,p\n", {"P", "Q"}},
        {"label1=,\n", {""}},
        {"label1=\nlabel50=Z,z\n", {}},
    };
    // label3 (three fields) and label4 (one field) are skipped while label5 and label40 are still
    // read. The empty label1 of the last case extends the reach no further, so label50 is never
    // read. "label1=," gives one empty label.
    for (const Case& c : cases) {
        // The trailing [other] section repeats label1, which must never reach the lists.
        const std::string text = std::string("[vdolabels]\n") + c.keys + "[other]\nlabel1=N,n\n";
        for (const std::string& file : {text, WithCrLf(text)}) {
            const Loaded loaded = LoadFrom(file);
            EXPECT_EQ(loaded.labels, c.labels) << c.keys;
            EXPECT_EQ(loaded.labels.size(), loaded.newLabels.size()) << c.keys;
        }
    }
    // Spaces round each field are trimmed: " A , B " gives label A and new label B.
    EXPECT_EQ(LoadFrom("[vdolabels]\nlabel5= A , B \n").newLabels, Strings{"B"});
}

// Extra values are trimmed at both ends but keep their commas, and the blank extra2 is dropped.
// extra30 is read after extra1 and extra80 after extra30, but extra50 with nothing before it is
// not.
TEST(VdoLabelFile, ExtraLinesAreTrimmedAndKeptWhole)
{
    const std::string text = "[vdoextra]\nextra1=  $Var,Value,More  \nextra2=   \nextra30=$B,2\n"
                             "extra80=$C,3\n[vdolabels]\nlabel1=A,a\n";
    for (const std::string& file : {text, WithCrLf(text)}) {
        const Loaded loaded = LoadFrom(file);
        EXPECT_EQ(loaded.extra, (Strings{"$Var,Value,More", "$B,2", "$C,3"}));
        EXPECT_EQ(loaded.labels, Strings{"A"});
    }
    EXPECT_EQ(LoadFrom("[vdoextra]\nextra50=$X,1\n").extra, Strings{});
}

TEST(VdoLabelFile, WritesTheExactBytes)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_arrVdoLabels = {"LHEE", "R ASI"};
    app.m_arrVdoNewLabels = {"LeftHeel", "bad\nline"};
    app.m_arrVdoExtra = {"$Var,Value", "$A"};
    CStringTextSink sink;
    app.WriteVdoLabels(sink);
    app.WriteVdoExtra(sink);
    // Keys are numbered from 1, each label joined to its new label by a comma, with CR LF ends.
    // The LF inside "bad\nline" is written as a space.
    const std::string expected = "[vdolabels]\r\nlabel1=LHEE,LeftHeel\r\nlabel2=R ASI,bad line\r\n"
                                 "[vdoextra]\r\nextra1=$Var,Value\r\nextra2=$A\r\n";
    EXPECT_EQ(sink.Text(), expected);

    app.m_strIniPath = dir.File("tavix2.ini");
    ASSERT_TRUE(app.SaveVdoFile());
    EXPECT_EQ(ReadFileBytes(app.m_strIniPath), expected);
    EXPECT_TRUE(ui.calls.empty());

    CTavix2App reloaded(ui);
    reloaded.m_strIniPath = app.m_strIniPath;
    reloaded.LoadVdoLabels();
    reloaded.LoadVdoExtra();
    EXPECT_EQ(reloaded.m_arrVdoLabels, (Strings{"LHEE", "R ASI"}));
    // The space written for the LF comes back as a space, so this list differs from the one saved.
    EXPECT_EQ(reloaded.m_arrVdoNewLabels, (Strings{"LeftHeel", "bad line"}));
    EXPECT_EQ(reloaded.m_arrVdoExtra, app.m_arrVdoExtra);
}

// A label file that is a symbolic link stays one; the file it leads to gets the lists.
TEST(VdoLabelFile, SaveThroughASymbolicLinkReplacesItsTarget)
{
    CTempDir dir;
    std::filesystem::create_directories(dir.File("shared"));
    WriteFileBytes(dir.File("shared/labels.ini"), "[vdolabels]\nlabel1=OLD,old\n");
    std::filesystem::create_symlink("shared/labels.ini", dir.File("tavix2.ini"));
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_strIniPath = dir.File("tavix2.ini");
    app.LoadVdoLabels();
    EXPECT_EQ(app.m_arrVdoLabels, Strings{"OLD"});
    app.m_arrVdoLabels = {"A"};
    app.m_arrVdoNewLabels = {"B"};
    ASSERT_TRUE(app.SaveVdoFile());
    // The link itself survives, and the [vdoextra] header is written even though that list is
    // empty.
    EXPECT_TRUE(std::filesystem::is_symlink(app.m_strIniPath));
    EXPECT_EQ(ReadFileBytes(dir.File("shared/labels.ini")), "[vdolabels]\r\nlabel1=A,B\r\n[vdoextra]\r\n");
    std::size_t entries = 0;
    // Only labels.ini may remain in shared; any other entry is a file the save left beside the
    // target.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.File("shared")))
        ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left beside the target";
}

// Under any address-space limit the lists come whole or not at all, and no exception
// leaves the load: running out of memory reads the file as empty.
TEST(VdoLabelFile, ReadingUnderAnyMemoryLimitGivesTheWholeListsOrNone)
{
    // The text is several MiB. Each limit from 1 to 61 MiB, in steps of 4, runs in a forked child,
    // so lists loaded there never reach this process's app.
    constexpr std::size_t kLabels = 20000;
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_strIniPath = dir.File("tavix2.ini");
    const std::string tail(100, 'x');
    std::string text = "[vdolabels]\n";
    for (std::size_t i = 1; i <= kLabels; ++i)
        text += "label" + std::to_string(i) + "=L" + tail + ",N" + tail + "\n";
    text += "[vdoextra]\n";
    for (std::size_t i = 1; i <= kLabels; ++i)
        text += "extra" + std::to_string(i) + "=$V," + tail + "\n";
    WriteFileBytes(app.m_strIniPath, text);
    for (std::size_t megabytes = 1; megabytes <= 61; megabytes += 4) {
        EXPECT_TRUE(PassesWithAddressSpace(megabytes << 20, [&] {
            app.LoadVdoLabels();
            app.LoadVdoExtra();
            const std::size_t labels = app.m_arrVdoLabels.size();
            const std::size_t extra = app.m_arrVdoExtra.size();
            return labels == app.m_arrVdoNewLabels.size() && (labels == 0 || labels == kLabels) &&
                   (extra == 0 || extra == kLabels);
        })) << megabytes << " MiB";
    }
}

TEST(VdoLabelFile, UnwritableFileKeepsItsContentsAndTellsThePerson)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_arrVdoLabels = {"A"};
    app.m_arrVdoNewLabels = {"B"};
    app.m_strIniPath = dir.File("missing/tavix2.ini");
    EXPECT_FALSE(app.SaveVdoFile());
    EXPECT_EQ(ui.calls, Strings{"message: Could not open " + app.m_strIniPath + " to write marker information"});

    app.m_strIniPath = dir.File("full/tavix2.ini");
    std::filesystem::create_directories(app.m_strIniPath);  // a directory where the file belongs
    ui.calls.clear();
    EXPECT_FALSE(app.SaveVdoFile());
    ASSERT_EQ(ui.calls.size(), 1u);
    // rfind at position 0 tests that the message starts with the ERROR prefix and the path.
    EXPECT_EQ(ui.calls[0].rfind("message: ERROR in " + app.m_strIniPath + " : ", 0), 0u) << ui.calls[0];
    // The temp file is gone again: only the directory in the file's place is left.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.File("full")))
        ++entries;
    EXPECT_EQ(entries, 1u);
}
