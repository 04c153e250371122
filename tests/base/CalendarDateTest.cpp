/*
 * EnglishMonthAbbreviation maps 1 to 12 to Jan to Dec and gives empty text for 0, 13 and
 * negatives; joining the results with dots checks every month at once.
 */
#include "base/CalendarDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CalendarDate, MonthAbbreviationsAreEnglishAndEmptyOutsideTheYear)
{
    std::string all;
    for (int month = 0; month <= 13; ++month)
        all += std::string(EnglishMonthAbbreviation(month)) + ".";
    EXPECT_EQ(all, ".Jan.Feb.Mar.Apr.May.Jun.Jul.Aug.Sep.Oct.Nov.Dec..");
    EXPECT_EQ(EnglishMonthAbbreviation(-3), "");
}

}  // namespace
