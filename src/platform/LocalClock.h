#pragma once
#include "base/CalendarDate.h"

// Today's date in the local time zone.
CalendarDate LocalToday();
