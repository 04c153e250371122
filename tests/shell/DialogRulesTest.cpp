/*
 * Exercises the checks and texts behind the program's dialogs as plain functions: the frame range,
 * unsigned and ranged numeric fields, the logging file requirement and the rows and prompts of the
 * Pellion table. Each check takes the dialog's inputs and returns whether it would accept them, so
 * no UI is involved.
 */
#include "shell/DialogRules.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogRulesTest, FramesRange)
{
    // Every case checks against the range 1..100; the first and last frame must both lie inside
    // it, with first no greater than last (60..50 fails).
    struct Case {
        uint32_t first, last;
        bool ok;
    };
    const Case cases[] = {{1, 100, true}, {50, 50, true}, {0, 100, false}, {1, 101, false}, {60, 50, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FramesDlgAccepts(1, 100, c.first, c.last), c.ok) << c.first << ".." << c.last;
    // The range need not start at 1: 1166..1266 accepts 1166..1200.
    EXPECT_TRUE(FramesDlgAccepts(1166, 1166 + 100, 1166, 1200));
    EXPECT_EQ(FirstFrameLabel(1), "First Frame : 1");
    // 65535 is the largest value the label cases cover.
    EXPECT_EQ(LastFrameLabel(65535), "Last Frame : 65535");
}

TEST(DialogRulesTest, UnsignedFieldAcceptsOnlyWholeNonNegativeNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    // Surrounding spaces are accepted. A sign, a fraction, trailing text, an empty field and
    // anything past 4294967295, the largest uint32_t, are refused.
    const Case cases[] = {
        {"42", true, 42}, {"  7 ", true, 7}, {"0", true, 0}, {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"-1", false, 0}, {"", false, 0}, {"12abc", false, 0}, {"1.5", false, 0},
        {"+3", false, 0},
    };
    for (const Case& c : cases) {
        // Seeded with 99 so a parse that skips the assignment shows; the value is only compared
        // when the parse succeeds.
        uint32_t v = 99;
        EXPECT_EQ(ParseUnsignedField(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(DialogRulesTest, EnterValueRange)
{
    struct Case {
        bool check;
        const char* text;
        bool ok;
    };
    // With checking on, the value must be a whole number in 0..8: 8.5 and -1 fail. Text that is
    // not a number reads as 0 and passes, " 3x" reads as 3, and "nan" fails. With checking off,
    // any text passes.
    const Case cases[] = {
        {true, "8", true},  {true, "0", true},   {true, "8.5", false}, {true, "-1", false},
        {true, "abc", true},  // not a number reads as 0
        {true, "nan", false}, {true, " 3x", true}, {false, "8.5", true}, {false, "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnterValueAccepts(c.check, 0.0f, 8.0f, c.text), c.ok) << c.text;
}

TEST(DialogRulesTest, LoggingNeedsAFileOnlyWhenEnabled)
{
    // The error is returned as text, and the empty string means the dialog may close.
    EXPECT_EQ(LoggingDlgError(true, ""), "You need to enter a file name, if logging is enabled");
    EXPECT_EQ(LoggingDlgError(false, ""), "");
    EXPECT_EQ(LoggingDlgError(true, "/tmp/Tavix2.log"), "");
}

TEST(DialogRulesTest, PellionRowsAndPrompt)
{
    // Rows are indexed by position, so reordering the table changes what rows 1 and 2 are.
    const auto& rows = PellionRows();
    EXPECT_STREQ(rows[1].m_pszKey, "Serial");
    // The prompt joins "Enter value for" straight to a per-row text. For row 2 that text is
    // shorter than the row's label, so the prompt is not built from the label alone.
    EXPECT_EQ(PellionPrompt(rows[1]), "Enter value forSerial Number");
    EXPECT_EQ(PellionPrompt(rows[2]), "Enter value forEquipment");
    EXPECT_STREQ(rows[2].m_pszLabel, "Equipment Under Test");
}

}  // namespace
