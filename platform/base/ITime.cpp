/*
 * Keeps a time of day as seconds since midnight, wrapped into one day, read from localNow() and
 * written with strftime.
 */
#include "platform/base/ITime.h"

#include <algorithm>
#include <ctime>

#include "platform/base/LocalClock.h"
#include "platform/base/TimeFormat.h"

namespace {

constexpr long secondsPerDay = 86400;

}  // namespace

ITime::ITime(int hours, int minutes, int seconds)
    : ITime(3600L * hours + 60L * minutes + seconds) {}

ITime::ITime(long secondsSinceMidnight)
    : seconds_((secondsSinceMidnight % secondsPerDay + secondsPerDay) % secondsPerDay) {}

// A leap second (:60) counts as the last second of its minute, not as the next day.
ITime::ITime(const std::tm& local)
    : ITime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)) {}

ITime ITime::now() {
  return ITime(localNow());
}

IString ITime::asString(const char* pattern) const {
  std::tm fields{};
  fields.tm_hour = hours();
  fields.tm_min = minutes();
  fields.tm_sec = seconds();
  // The date fields are set to one consistent day so that any date conversion in the pattern
  // prints a valid date rather than zeros.
  fields.tm_mday = 1;
  fields.tm_year = 70;
  fields.tm_wday = 4;
  fields.tm_isdst = -1;
  return formatTimeFields(pattern, fields);
}
