/*
 * Converts the current time to local calendar fields; if the conversion fails, it returns a
 * default date.
 */
#include "platform/LocalClock.h"

#include <ctime>

CalendarDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (!::localtime_r(&now, &local))
        return {};
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
