/*
 * Builds and checks Gregorian dates and derives their day of year, Julian day number, weekday and
 * strftime text. Validation and day counting come from the civil calendar helpers: each derived
 * value is a difference of serial days, and the Julian day adds a fixed offset to the serial day.
 * Local dates come from localNow(), so a FixedLocalTime in force also decides today().
 */
#include "platform/base/IDate.h"

#include <ctime>
#include <string>

#include "platform/base/CivilCalendar.h"
#include "platform/base/IException.h"
#include "platform/base/LocalClock.h"
#include "platform/base/TimeFormat.h"

namespace {

civil::Date dateOfDayOfYear(int year, int dayOfYear) {
  if (dayOfYear < 1 || dayOfYear > civil::daysInYear(year)) {
    throw IInvalidParameter("The day of the year " + std::to_string(dayOfYear) +
                                " is not a day of the year " + std::to_string(year) + ".",
                            IExceptionLocation{__FILE__, "IDate::IDate", __LINE__});
  }
  // Counts forward from 1 January: day 32 of any year is serial(1 January) + 31, which falls on 1
  // February.
  return civil::dateOfSerialDay(civil::serialDay(year, 1, 1) + dayOfYear - 1);
}

}  // namespace

IDate::IDate(int day, int month, int year) : day_(day), month_(month), year_(year) {
  if (!civil::isValidDate(year, month, day)) {
    throw IInvalidParameter("The date " + std::to_string(day) + "." + std::to_string(month) + "." +
                                std::to_string(year) + " does not exist.",
                            IExceptionLocation{__FILE__, "IDate::IDate", __LINE__});
  }
}

IDate::IDate(int year, int dayOfYear) {
  const civil::Date date = dateOfDayOfYear(year, dayOfYear);
  day_ = date.day;
  month_ = date.month;
  year_ = date.year;
}

// struct tm counts months from 0 and years from 1900, so tm_mon 0 becomes month 1.
IDate::IDate(const std::tm& local) : IDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900) {}

IDate IDate::today() {
  return IDate(localNow());
}

int IDate::dayOfYear() const {
  return static_cast<int>(civil::serialDay(year_, month_, day_) - civil::serialDay(year_, 1, 1)) +
         1;
}

long IDate::julianDate() const {
  return civil::serialDay(year_, month_, day_) + civil::julianDayOfSerialZero;
}

int IDate::dayOfWeek() const {
  // Julian day 0 was a Monday; the double modulo keeps days before it in 0..6 too.
  return static_cast<int>((julianDate() % 7 + 7) % 7);
}

IString IDate::asString(const char* pattern) const {
  std::tm fields{};
  fields.tm_mday = day_;
  fields.tm_mon = month_ - 1;
  fields.tm_year = year_ - 1900;
  // tm_yday counts from 0, so 1 January gives 0 where dayOfYear() gives 1.
  fields.tm_yday = dayOfYear() - 1;
  fields.tm_wday = (dayOfWeek() + 1) % 7;  // the C runtime counts from Sunday
  fields.tm_isdst = -1;
  return formatTimeFields(pattern, fields);
}
