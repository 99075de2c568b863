/*
 * Chooses the length of one charge unit for a zone from the present local hour and from whether
 * today is a workday. A workday reads that zone's hourly row in workdayUnits. Saturdays, Sundays,
 * the seven fixed holidays, Easter Monday and Whit Monday read offdayUnits instead, with the hour
 * folded into a day or night band.
 */
#include "tariffs/tariff.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "platform/base/IDate.h"
#include "platform/base/IException.h"
#include "platform/base/ITime.h"
#include "platform/base/LocalClock.h"
#include "tariffs/TariffZones.h"
#include "tariffs/calendar.h"
#include "tariffs/dateutil.h"

namespace {

struct FixedHoliday {
  int day;
  int month;
};

// The holidays on the same date every year; Easter and Whit Monday come from the calendar.
constexpr FixedHoliday fixedHolidays[] = {{1, 1},   {6, 1},   {1, 5},  {3, 10},
                                          {24, 12}, {25, 12}, {26, 12}};

bool isFixedHoliday(int day, int month) {
  return std::ranges::any_of(fixedHolidays, [&](const FixedHoliday& holiday) {
    return holiday.day == day && holiday.month == month;
  });
}

constexpr int saturday = 5;
constexpr int sunday = 6;

constexpr int firstDayHour = 5;
constexpr int firstNightHour = 21;

// Hours 5 to 20 give dayBand; hour 4 or hour 21 gives nightBand.
int offdayBand(int hour) {
  return hour >= firstDayHour && hour < firstNightHour ? dayBand : nightBand;
}

void checkZone(int zone) {
  if (zone < 0 || zone >= zoneCount) {
    throw IInvalidParameter("The zone " + std::to_string(zone) + " is not one of the zones 0 to " +
                                std::to_string(zoneCount - 1) + ".",
                            IExceptionLocation{__FILE__, "tariff::unitLength", __LINE__});
  }
}

}  // namespace

int tariff::unitLength(int zone) const {
  checkZone(zone);
  // One reading of the clock for both, so that the hour and the day never come from either
  // side of midnight.
  const std::tm now = localNow();
  const int hour = ITime(now).hours();
  const IDate today(now);
  if (isWorkday(today.dayOfMonth(), today.monthOfYear(), today.year()) == 1) {
    return workdayUnits[zone][hour];
  }
  return offdayUnits[zone][offdayBand(hour)];
}

// Holidays are tested before the weekday, so a holiday that falls on a weekday still counts as an
// offday.
int tariff::isWorkday(int day, int month, int year) const {
  const calendar movable;
  if (isFixedHoliday(day, month) || movable.isEasterMonday(day, month, year) == 1 ||
      movable.isWhitMonday(day, month, year) == 1) {
    return 0;
  }
  // The weekday comes from an IDate built from the year and day of year; dateutil raises first for
  // a date that does not exist.
  const int weekday = IDate(year, dateutil().dayOfYear(day, month, year)).dayOfWeek();
  return weekday == saturday || weekday == sunday ? 0 : 1;
}
