#pragma once
#include <string_view>

// A day of the calendar, as a clock gives it: year, month 1 .. 12, day 1 .. 31.
struct CalendarDate {
    int m_nYear = 1970;
    int m_nMonth = 1;
    int m_nDay = 1;
};

// "Jan" .. "Dec" whatever the process locale says; empty outside 1 .. 12.
std::string_view EnglishMonthAbbreviation(int month);
