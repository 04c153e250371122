/*
 * Checks that CTavix2App::Today follows the local date until SetClock swaps in another source of
 * dates.
 */
#include "platform/LocalClock.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

bool SameDay(const CalendarDate& a, const CalendarDate& b)
{
    return a.m_nYear == b.m_nYear && a.m_nMonth == b.m_nMonth && a.m_nDay == b.m_nDay;
}

TEST(AppClock, TodayIsTheLocalDateUntilAnotherClockIsSet)
{
    CScriptedUi ui;
    CTavix2App app(ui);
    // Reading the local date on both sides covers a midnight that passes during Today().
    const CalendarDate before = LocalToday();
    const CalendarDate today = app.Today();
    const CalendarDate after = LocalToday();
    EXPECT_TRUE(SameDay(today, before) || SameDay(today, after));
    EXPECT_GE(today.m_nYear, 2024);

    app.SetClock([] { return CalendarDate{2024, 3, 5}; });
    EXPECT_TRUE(SameDay(app.Today(), CalendarDate{2024, 3, 5}));
}

}  // namespace
