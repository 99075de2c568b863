/*
 * Supplies the local date and time either from the C runtime or from a process-wide setting that
 * FixedLocalTime installs and restores. When a setting is in force, localNow() returns it and
 * then, if secondsPerRead is not 0, advances it by that many seconds, carrying over into days,
 * months and years through serial-day arithmetic.
 */
#include "platform/base/LocalClock.h"

#include "platform/base/CivilCalendar.h"
#include "platform/base/IException.h"

namespace {

std::optional<FixedLocalTime::Setting>& fixedLocalTime() {
  static std::optional<FixedLocalTime::Setting> fixed;
  return fixed;
}

constexpr long secondsPerDay = 86400;

std::tm localTimeOf(long serialDay, long secondOfDay) {
  const civil::Date date = civil::dateOfSerialDay(serialDay);
  std::tm local{};
  local.tm_mday = date.day;
  local.tm_mon = date.month - 1;
  local.tm_year = date.year - 1900;
  local.tm_hour = static_cast<int>(secondOfDay / 3600);
  local.tm_min = static_cast<int>(secondOfDay / 60 % 60);
  local.tm_sec = static_cast<int>(secondOfDay % 60);
  // The distance in serial days from 1 January, so 1 January gives 0.
  local.tm_yday = static_cast<int>(serialDay - civil::serialDay(date.year, 1, 1));
  local.tm_wday = static_cast<int>(((serialDay + 4) % 7 + 7) % 7);  // 1 January 1970: a Thursday
  local.tm_isdst = -1;
  return local;
}

std::tm movedOn(const std::tm& local, int seconds) {
  const long serial = civil::serialDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const long total =
      serial * secondsPerDay + local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec + seconds;
  // Floor division puts negative totals on the previous day: a total of -1 gives day -1 and second
  // 86399.
  const long day = total >= 0 ? total / secondsPerDay : (total + 1) / secondsPerDay - 1;
  return localTimeOf(day, total - day * secondsPerDay);
}

}  // namespace

std::tm localNow() {
  if (std::optional<FixedLocalTime::Setting>& fixed = fixedLocalTime()) {
    const std::tm now = fixed->time;
    // The value is read before advancing, so the first read shows the fixed time exactly.
    if (fixed->secondsPerRead != 0) {
      fixed->time = movedOn(now, fixed->secondsPerRead);
    }
    return now;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // time() returns -1 when no time is available, and localtime_r returns null when it cannot
  // convert; both raise.
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    throw IInvalidRequest("The local time is not available.",
                          IExceptionLocation{__FILE__, "localNow", __LINE__});
  }
  return local;
}

FixedLocalTime::FixedLocalTime(int day, int month, int year, int hours, int minutes, int seconds,
                               int secondsPerRead)
    : previous_(fixedLocalTime()) {
  // Taken as given, so that a leap second (:60) can be fixed too.
  std::tm fixed = localTimeOf(civil::serialDay(year, month, day), 0);
  // Only the date fields come from localTimeOf; the time fields are stored as given, and movedOn
  // later folds any out-of-range value into the date.
  fixed.tm_hour = hours;
  fixed.tm_min = minutes;
  fixed.tm_sec = seconds;
  fixedLocalTime() = Setting{fixed, secondsPerRead};
}

FixedLocalTime::~FixedLocalTime() {
  // Restoring the saved setting, rather than clearing it, is what lets instances nest; they must
  // end in reverse order of creation.
  fixedLocalTime() = previous_;
}
