/*
 * Checks how a row's start and end texts narrow a document's frame range. ParseBatchFrame reads a
 * text like atoi, with leading blanks, a sign and a numeric prefix; letters or an empty text read
 * as 0, and overflow saturates. NarrowFrameRange then replaces the first or last frame only with
 * values that fall inside the range. "-1" and other negatives become huge unsigned values, so they
 * leave a bound unchanged.
 */
#include "shell/BatchRange.h"

#include <gtest/gtest.h>

namespace {

// The start and end texts of one case, and the frames expected after narrowing 1..100.
struct RangeCase {
    const char* name;
    const char* start;
    const char* end;
    uint32_t first;
    uint32_t last;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every case narrows the range 1..100.
const RangeCase kRangeCases[] = {
    {"InsideBoth", "10", "20", 10, 20},
    {"WholeRangeInclusive", "1", "100", 1, 100},
    {"SingleFrame", "50", "50", 50, 50},
    {"StartAtLastFrame", "100", "-1", 100, 100},
    {"EndAtFirstFrame", "-1", "1", 1, 1},
    {"MinusOneKeepsBoth", "-1", "-1", 1, 100},
    {"ZeroBelowRange", "0", "0", 1, 100},
    {"AboveRange", "101", "101", 1, 100},
    {"EndBeforeNewStartKept", "50", "20", 50, 100},
    {"NegativeIsHugeUnsigned", "-5", "-99", 1, 100},
    {"LettersReadAsZero", "abc", "xyz", 1, 100},
    {"AtoiPrefix", " 12abc", "+30.9", 12, 30},
    {"OverflowSaturatesOutOfRange", "99999999999999999999", "-99999999999999999999", 1, 100},
    {"EmptyFieldsReadAsZero", "", "", 1, 100},
};

// The table rows above are the parameters, each given its own test name through PrintTo.
class BatchRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BatchRangeTest, NarrowsOneToHundred)
{
    const RangeCase& c = GetParam();
    // The start is applied before the end, and an end below the new first frame is dropped. For
    // example, start 50 and end 20 give 50..100, not 50..20.
    const BatchFrameRange got =
        NarrowFrameRange({1, 100}, ParseBatchFrame(c.start), ParseBatchFrame(c.end));
    EXPECT_EQ(got.m_nFirstFrame, c.first);
    EXPECT_EQ(got.m_nLastFrame, c.last);
}

INSTANTIATE_TEST_SUITE_P(Ranges, BatchRangeTest, ::testing::ValuesIn(kRangeCases),
                         testing::PrintToStringParamName());

// Both the range and the frames are 32-bit, so values past 65535 are neither truncated nor
// wrapped.
TEST(BatchRangeWidthTest, FrameZeroAndWideRanges)
{
    // A document whose first frame is 0 takes the 0 of a letters-only field.
    const BatchFrameRange zero = NarrowFrameRange({0, 10}, ParseBatchFrame("abc"), 5);
    EXPECT_EQ(zero.m_nFirstFrame, 0u);
    EXPECT_EQ(zero.m_nLastFrame, 5u);
    // 32-bit ranges take frames beyond 65535; the last frame 65535 of a 16-bit range is reachable.
    const BatchFrameRange wide = NarrowFrameRange({1, 144000}, 70000, 143999);
    EXPECT_EQ(wide.m_nFirstFrame, 70000u);
    EXPECT_EQ(wide.m_nLastFrame, 143999u);
    const BatchFrameRange top = NarrowFrameRange({1, 65535}, 65535, 65535);
    EXPECT_EQ(top.m_nFirstFrame, 65535u);
    EXPECT_EQ(top.m_nLastFrame, 65535u);
}

}  // namespace
