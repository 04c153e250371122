/*
 * Checks the console questioner. Without a terminal it prints each message and question with a
 * "tavix2: " prefix and answers No without reading input. On a terminal each question takes one
 * typed line, and exhausted input counts as No.
 */
#include "platform/ConsoleUi.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ConsoleUi, WithoutATerminalEveryQuestionIsAnsweredNo)
{
    // Some input is available here, so the No answers show it is never read without a terminal.
    std::istringstream in("y\na\n");
    std::ostringstream out;
    CConsoleUi ui(in, out, false);
    ui.ShowMessage("ERROR in x.c3d : bad");
    EXPECT_FALSE(ui.AskYesNo("Overwrite?"));
    EXPECT_EQ(ui.AskYesNoAll("Overwrite all?"), Ui::Answer::No);
    EXPECT_EQ(out.str(),
              "tavix2: ERROR in x.c3d : bad\n"
              "tavix2: Overwrite? (answered No: no terminal)\n"
              "tavix2: Overwrite all? (answered No: no terminal)\n");
}

TEST(ConsoleUi, OnATerminalTheTypedAnswerCounts)
{
    // Each question takes one line: "y" and "Yes" give yes, "  n" and "" give no, "a" gives
    // YesToAll, "C" gives Cancel and "x" gives No.
    std::istringstream in("y\nYes\n  n\n\na\nC\nx\n");
    std::ostringstream out;
    CConsoleUi ui(in, out, true);
    EXPECT_TRUE(ui.AskYesNo("q1"));
    EXPECT_TRUE(ui.AskYesNo("q2"));
    EXPECT_FALSE(ui.AskYesNo("q3"));
    EXPECT_FALSE(ui.AskYesNo("q4"));
    EXPECT_EQ(ui.AskYesNoAll("q5"), Ui::Answer::YesToAll);
    EXPECT_EQ(ui.AskYesNoAll("q6"), Ui::Answer::Cancel);
    EXPECT_EQ(ui.AskYesNoAll("q7"), Ui::Answer::No);
    EXPECT_EQ(ui.AskYesNoAll("at end of input"), Ui::Answer::No);
    EXPECT_FALSE(ui.AskYesNo("at end of input"));
}
