/*
 * Tests of CTavix2App::LogMessage, which shows a message box through the UI when asked and appends
 * the message as one CRLF-ended line to m_strLogFile when asked and when m_bLog is nonzero. Each
 * case builds a fresh app on a CScriptedUi, sets the log switch and path, makes one call, then
 * compares the recorded UI calls and the file's bytes. One test also covers the static comma
 * splitter ParseCommaList.
 */
#include "shell/Tavix2App.h"

#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

TEST(LogMessage, BoxAndLineFollowTheFlagsAndTheLogSwitch)
{
    // The log switch and both flags passed in, then the expected result: the box follows showBox
    // alone, and the line needs both writeLog and a nonzero log switch.
    struct Case {
        int log;
        bool showBox;
        bool writeLog;
        bool boxShown;
        bool lineWritten;
    };
    const Case cases[] = {
        {1, true, true, true, true},    // an error with logging on
        {1, false, false, false, false},  // an information line under errors-only logging
        {1, false, true, false, true},  // an information line with full logging
        {1, true, false, true, false},
        {0, true, true, true, false},   // logging off: the box still shows
        {0, false, true, false, false},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        CScriptedUi ui;
        CTavix2App app(ui);
        app.m_bLog = c.log;
        app.m_strLogFile = dir.File("Tavix2.log");
        app.LogMessage("ERROR in a.c3d : bad", c.showBox, c.writeLog);
        const std::vector<std::string> boxes =
            c.boxShown ? std::vector<std::string>{"message: ERROR in a.c3d : bad"} : std::vector<std::string>{};
        EXPECT_EQ(ui.calls, boxes) << c.log << c.showBox << c.writeLog;
        EXPECT_EQ(ReadFileBytes(app.m_strLogFile), c.lineWritten ? "ERROR in a.c3d : bad\r\n" : "")
            << c.log << c.showBox << c.writeLog;
        // No file is created when no line is due, so the log is opened only when a line goes into
        // it.
        EXPECT_EQ(std::filesystem::exists(app.m_strLogFile), c.lineWritten);
    }
}

TEST(LogMessage, LinesAreAppendedInOrderAsTextModeWouldStoreThem)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_bLog = 1;
    app.m_strLogFile = dir.File("Tavix2.log");
    // Text from an earlier run must survive, showing the log is appended to, not rewritten.
    WriteFileBytes(app.m_strLogFile, "earlier run\r\n");
    app.LogMessage("Opened File /d/a.c3d", false, true);
    // Percent signs and %n reach the file unchanged, so the message is never used as a format
    // string.
    app.LogMessage("%s %n 100%", false, true);
    EXPECT_EQ(ReadFileBytes(app.m_strLogFile), "earlier run\r\nOpened File /d/a.c3d\r\n%s %n 100%\r\n");
}

TEST(LogMessage, LineEndsInsideAMessageAreWrittenAsBlanks)
{
    // Each CR and each LF becomes one blank, so "\r\n" gives two blanks and "\n" alone gives " ";
    // only the file line changes.
    const std::pair<const char*, const char*> cases[] = {
        {"Opened File /d/a\nExported /x To /y. Frames 1 to 2.c3d", "Opened File /d/a Exported /x To /y. Frames 1 to 2.c3d"},
        {"Opened File /d/a\r\nforged.c3d", "Opened File /d/a  forged.c3d"},
        {"ERROR in /d/\r.c3d : bad", "ERROR in /d/ .c3d : bad"},
        {"\n", " "},
    };
    for (const auto& [message, line] : cases) {
        CTempDir dir;
        CScriptedUi ui;
        CTavix2App app(ui);
        app.m_bLog = 1;
        app.m_strLogFile = dir.File("Tavix2.log");
        app.LogMessage(message, true, true);
        EXPECT_EQ(ReadFileBytes(app.m_strLogFile), std::string(line) + "\r\n") << line;
        EXPECT_EQ(ui.calls, std::vector<std::string>{std::string("message: ") + message}) << "the box shows it as it is";
    }
}

TEST(LogMessage, UnopenableLogLosesTheLineSilently)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_bLog = 1;
    // The parent folder does not exist, so the open fails; the box must still appear.
    app.m_strLogFile = dir.File("missing/Tavix2.log");
    app.LogMessage("ERROR in x : y", true, true);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"message: ERROR in x : y"});
    app.m_strLogFile = dir.Path();  // a directory
    app.LogMessage("again", false, true);
    app.m_strLogFile = dir.File("fifo");  // nobody reads it: the line is dropped, not waited on
    ASSERT_EQ(::mkfifo(app.m_strLogFile.c_str(), 0600), 0);
    app.LogMessage("again", false, true);
    // Only the first call asked for a box, and none of the three failed opens adds a UI call or
    // waits.
    EXPECT_EQ(ui.calls.size(), 1u);
}

TEST(LogMessage, ParseCommaListIsTheCommaSplitter)
{
    // The "stale" entry checks that the output is cleared before splitting.
    std::vector<std::string> parts{"stale"};
    // Blanks are kept, two commas give an empty part, and a trailing comma gives a final empty
    // part.
    CTavix2App::ParseCommaList(" a ,,b,", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{" a ", "", "b", ""}));
}
