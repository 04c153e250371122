/*
 * Returns a fixed English three-letter month name from a table, whatever the locale; month 1 maps
 * to index 0.
 */
#include "base/CalendarDate.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string_view EnglishMonthAbbreviation(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kEnglishMonths[static_cast<std::size_t>(month - 1)];
}
