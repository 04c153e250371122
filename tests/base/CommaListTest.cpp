/*
 * Checks the comma and text helpers: SplitCommaList keeps every part, empty or padded, while
 * SplitAtCommaRuns drops empty parts. TrimWhiteSpace removes blanks at both ends, and EqualsNoCase
 * ignores letter case.
 */
#include "base/CommaList.h"


#include <gtest/gtest.h>

using Parts = std::vector<std::string>;

TEST(CommaList, EveryCommaSplitsAndEmptyPartsStay)
{
    struct Case {
        const char* text;
        Parts parts;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {",", {"", ""}},
        {" a , b ", {" a ", " b "}},
        {"$Var,Value", {"$Var", "Value"}},
        {"no comma", {"no comma"}},
    };
    for (const Case& c : cases) {
        // The stale entry shows that SplitCommaList replaces the vector's contents rather than
        // appending; an empty text still gives one empty part.
        Parts parts{"stale"};
        SplitCommaList(c.text, parts);
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(CommaList, RunsOfCommasCountAsOne)
{
    EXPECT_EQ(SplitAtCommaRuns("a.c3d,,b.txt"), (Parts{"a.c3d", "b.txt"}));
    EXPECT_EQ(SplitAtCommaRuns(",a,b,"), (Parts{"a", "b"}));
    EXPECT_EQ(SplitAtCommaRuns(" , b"), (Parts{" ", " b"}));
    EXPECT_EQ(SplitAtCommaRuns(",,,"), Parts{});
    EXPECT_EQ(SplitAtCommaRuns(""), Parts{});
}

TEST(CommaList, TrimAndCaseBlindCompare)
{
    EXPECT_EQ(TrimWhiteSpace(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimWhiteSpace("   "), "");
    EXPECT_TRUE(EqualsNoCase("CoMmA", "comma"));
    EXPECT_FALSE(EqualsNoCase("comma", "commas"));
    // A length difference and these two high bytes both compare unequal.
    EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));
}
