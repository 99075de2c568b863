/*
 * Gives the system's local time unless a FixedLocalTime is alive, in which case localNow returns
 * the moment it set. Fixed times nest: each one restores, on destruction, the one before it, so
 * they must end in the reverse order of their creation.
 */
#include "platform/LocalClock.h"

#include "platform/CivilCalendar.h"
#include "platform/IException.h"

namespace {

std::optional<std::tm>& fixedLocalTime() {
  static std::optional<std::tm> fixed;
  return fixed;
}

}  // namespace

std::tm localNow() {
  if (fixedLocalTime()) {
    return *fixedLocalTime();
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    throw IInvalidRequest("The local time is not available.",
                          IExceptionLocation{__FILE__, "localNow", __LINE__});
  }
  return local;
}

FixedLocalTime::FixedLocalTime(int day, int month, int year, int hours, int minutes, int seconds)
    : previous_(fixedLocalTime()) {
  const long serial = civil::serialDay(year, month, day);
  std::tm fixed{};
  fixed.tm_mday = day;
  fixed.tm_mon = month - 1;
  fixed.tm_year = year - 1900;
  fixed.tm_hour = hours;
  fixed.tm_min = minutes;
  fixed.tm_sec = seconds;
  // Day of the year, counted from 0. For 1 March 2000, serial 11017 minus 10957 for 1 January
  // gives 60.
  fixed.tm_yday = static_cast<int>(serial - civil::serialDay(year, 1, 1));
  // The second % 7 keeps days before 1970 within 0..6. Serial -5 gives (-1 + 7) % 7 = 6.
  fixed.tm_wday = static_cast<int>(((serial + 4) % 7 + 7) % 7);  // 1 January 1970 was a Thursday
  // Summer time is left unknown.
  fixed.tm_isdst = -1;
  fixedLocalTime() = fixed;
}

FixedLocalTime::~FixedLocalTime() {
  fixedLocalTime() = previous_;
}
