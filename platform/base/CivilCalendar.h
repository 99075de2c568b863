#pragma once

// Gregorian calendar arithmetic over plain integers, without loops over days or months.
// Serial days count from 1 January 1970 (day 0) and are negative before it.
namespace civil {

struct Date {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

constexpr bool isLeapYear(long year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int daysInYear(long year) {
  return isLeapYear(year) ? 366 : 365;
}

// 0 for a month outside 1..12, so that no day of it is ever valid.
constexpr int daysInMonth(long year, int month) {
  constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) {
    return 0;
  }
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

constexpr bool isValidDate(long year, int month, int day) {
  return day >= 1 && day <= daysInMonth(year, month);
}

// The year is counted from March, so that the leap day falls last; eras are 400-year cycles.
constexpr long serialDay(long year, int month, int day) {
  const long marchYear = year - (month <= 2 ? 1 : 0);
  const long era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
  const long yearOfEra = marchYear - era * 400;
  const long dayOfMarchYear = (153L * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfMarchYear;
  return era * 146097 + dayOfEra - 719468;
}

constexpr Date dateOfSerialDay(long serial) {
  const long shifted = serial + 719468;
  const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long dayOfEra = shifted - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthFromMarch = (5 * dayOfMarchYear + 2) / 153;
  const int day = static_cast<int>(dayOfMarchYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return Date{static_cast<int>(year), month, day};
}

// Julian day number of 1 January 1970.
constexpr long julianDayOfSerialZero = 2440588;

static_assert(serialDay(1970, 1, 1) == 0);
static_assert(serialDay(2000, 3, 1) == 11017);
static_assert(dateOfSerialDay(11016).month == 2 && dateOfSerialDay(11016).day == 29);
static_assert(serialDay(2000, 1, 1) + julianDayOfSerialZero == 2451545);

}  // namespace civil
