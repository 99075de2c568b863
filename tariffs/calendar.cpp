/*
 * Computes Easter Sunday as a day of the year and derives Easter Monday, Whit Sunday and Whit
 * Monday from it by fixed day offsets. Each test turns its calendar date into a day of the year
 * through dateutil and compares that with Easter Sunday plus the offset. So every answer rests on
 * one easterSunday computation for the year asked.
 */
#include "tariffs/calendar.h"

#include <string>

#include "platform/base/IException.h"
#include "tariffs/dateutil.h"

namespace {

// Offsets in days from Easter Sunday; Whit Sunday comes seven weeks after it.
constexpr int daysToEasterMonday = 1;
constexpr int daysToWhitSunday = 49;
constexpr int daysToWhitMonday = 50;

}  // namespace

// The anonymous Gregorian computation (Meeus/Jones/Butcher) in integer arithmetic.
int calendar::easterSunday(int year) const {
  if (year < 1) {
    throw IInvalidParameter(
        "There is no Easter Sunday computed for the year " + std::to_string(year) + ".",
        IExceptionLocation{__FILE__, "calendar::easterSunday", __LINE__});
  }
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  // n / 31 is the month and n % 31 + 1 the day: for 2024, a = 10, h = 4 and l = 5 give n = 123,
  // which is month 3, day 31, 31 March.
  return dateutil().dayOfYear(n % 31 + 1, n / 31, year);
}

int calendar::easterMonday(int year) const {
  return easterSunday(year) + daysToEasterMonday;
}

int calendar::whitSunday(int year) const {
  return easterSunday(year) + daysToWhitSunday;
}

int calendar::whitMonday(int year) const {
  return easterSunday(year) + daysToWhitMonday;
}

int calendar::isEasterSunday(int day, int month, int year) const {
  return isDaysAfterEaster(0, day, month, year);
}

int calendar::isEasterMonday(int day, int month, int year) const {
  return isDaysAfterEaster(daysToEasterMonday, day, month, year);
}

int calendar::isWhitSunday(int day, int month, int year) const {
  return isDaysAfterEaster(daysToWhitSunday, day, month, year);
}

int calendar::isWhitMonday(int day, int month, int year) const {
  return isDaysAfterEaster(daysToWhitMonday, day, month, year);
}

// Easter Sunday lies between 22 March and 25 April, so these days never leave its year.
int calendar::isDaysAfterEaster(int days, int day, int month, int year) const {
  // Compares days of the year, so an offset needs no month arithmetic. A date that does not exist
  // raises IInvalidParameter through dateutil.
  return dateutil().dayOfYear(day, month, year) == easterSunday(year) + days ? 1 : 0;
}
