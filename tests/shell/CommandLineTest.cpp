/*
 * Checks ParseCommandLine, which picks the program's mode from its arguments, and RunsOnDesktop,
 * which says whether a mode may run with or without a display. Plain arguments are joined with
 * single blanks and split at commas, with empty fields skipped. One field opens the UI with only
 * the first argument as its file. Two fields convert, with the data name trimmed. More than two
 * fields mean Quit. --convert takes exactly two arguments verbatim, and --open takes every
 * remaining non-empty argument as a file.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;
using Mode = CCommandLine::Mode;

TEST(CommandLine, ArgumentsChooseTheMode)
{
    struct Case {
        Args args;
        Mode mode;
        const char* data;
        const char* output;
        Args files;
    };
    // "a.c3d," plus "b.txt" is joined to "a.c3d, b.txt", so the output keeps its leading blank
    // while the data name is trimmed. A lone "," has no non-empty field, so it is a UI file name.
    // After "--", or when the argument is "-", the name is a file and not an option.
    const Case cases[] = {
        {{}, Mode::Ui, "", "", {}},
        {{"a.c3d"}, Mode::Ui, "", "", {"a.c3d"}},
        {{"/data/my trial.c3d"}, Mode::Ui, "", "", {"/data/my trial.c3d"}},
        {{"a.c3d", "b.c3d"}, Mode::Ui, "", "", {"a.c3d"}},
        {{","}, Mode::Ui, "", "", {","}},
        {{"a.c3d,b.dst"}, Mode::Convert, "a.c3d", "b.dst", {}},
        {{"a.c3d,,b.txt"}, Mode::Convert, "a.c3d", "b.txt", {}},
        {{",a.c3d,b.txt,"}, Mode::Convert, "a.c3d", "b.txt", {}},
        {{"a.c3d,", "b.txt"}, Mode::Convert, "a.c3d", " b.txt", {}},
        {{"a.c3d", ",b.txt"}, Mode::Convert, "a.c3d", "b.txt", {}},
        {{" \ta.c3d \t,b.txt"}, Mode::Convert, "a.c3d", "b.txt", {}},
        {{"/d/my", "file.c3d,/o/out", "file.dst"}, Mode::Convert, "/d/my file.c3d", "/o/out file.dst", {}},
        {{"x.vad,y.c3d"}, Mode::Convert, "x.vad", "y.c3d", {}},
        {{"a.c3d,b.txt,c.txt"}, Mode::Quit, "", "", {}},
        {{"a,b,c"}, Mode::Quit, "", "", {}},
        {{"--convert", "a b,c.c3d", " out, 1.txt"}, Mode::Convert, "a b,c.c3d", " out, 1.txt", {}},
        {{"--convert", "a.c3d"}, Mode::BadOption, "", "", {}},
        {{"--convert", "a.c3d", "b", "c"}, Mode::BadOption, "", "", {}},
        {{"--frobnicate"}, Mode::BadOption, "", "", {}},
        {{"--help"}, Mode::Help, "", "", {}},
        {{"--open", "walk 1, left.c3d"}, Mode::Ui, "", "", {"walk 1, left.c3d"}},
        {{"--open", "a,b.c3d", "", "-x.c3d", "--convert", "c d.c3d"},
         Mode::Ui, "", "", {"a,b.c3d", "-x.c3d", "--convert", "c d.c3d"}},
        {{"--open"}, Mode::Ui, "", "", {}},
        {{"--", "-odd.c3d"}, Mode::Ui, "", "", {"-odd.c3d"}},
        {{"-"}, Mode::Ui, "", "", {"-"}},
    };
    for (const Case& c : cases) {
        // Each case is parsed afresh, and the bracketed argument list is printed on failure so
        // blanks and empty arguments are visible.
        const CCommandLine cmd = ParseCommandLine(c.args);
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        EXPECT_EQ(cmd.m_mode, c.mode) << shown;
        EXPECT_EQ(cmd.m_strDataPath, c.data) << shown;
        EXPECT_EQ(cmd.m_strOutputPath, c.output) << shown;
        EXPECT_EQ(cmd.m_arrFiles, c.files) << shown;
    }
}

// A data name of only blanks, or either --convert argument empty, gives the Usage mode with this
// message instead of a conversion.
TEST(CommandLine, AnEmptyNameAsksForBoth)
{
    const Args cases[] = {{" ,b.txt"}, {" \t ,b.txt"}, {"--convert", "", "b.txt"}, {"--convert", "a.c3d", ""}};
    for (const Args& args : cases) {
        const CCommandLine cmd = ParseCommandLine(args);
        EXPECT_EQ(cmd.m_mode, Mode::Usage) << args[0];
        EXPECT_EQ(cmd.m_strMessage, "You need to specify the Data File and the Output File");
    }
}

TEST(CommandLine, OnlyModesThatMayShowWindowsRunOnTheDesktop)
{
    struct Case {
        Mode mode;
        bool withDisplay;
        bool withoutDisplay;
    };
    // The UI may run anywhere. Convert and Usage need a display, and BadOption, Quit and Help
    // never run on the desktop.
    const Case cases[] = {
        {Mode::Ui, true, true},         {Mode::Convert, true, false}, {Mode::Usage, true, false},
        {Mode::BadOption, false, false}, {Mode::Quit, false, false},   {Mode::Help, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunsOnDesktop(c.mode, true), c.withDisplay) << static_cast<int>(c.mode);
        EXPECT_EQ(RunsOnDesktop(c.mode, false), c.withoutDisplay) << static_cast<int>(c.mode);
    }
}
