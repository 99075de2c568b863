/*
 * Checks IDate's calendar arithmetic against fixed facts. Each date maps to a Julian day number,
 * and the weekday and day of the year are read from that date. A date can be built from a year and
 * a day of the year and turned back again. Days that do not exist throw IInvalidParameter, and
 * asString formats through strftime patterns.
 */
#include "platform/base/IDate.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/IException.h"

namespace {

TEST(IDateWeekday, CountsFromMondayAsTheJulianDayModuloSeven) {
  struct Case {
    int day;
    int month;
    int year;
    long julianDate;
    int dayOfWeek;
  };
  // The day of the week is the Julian day modulo 7, with Monday as 0: 2450518 is 7 × 350074, so 10
  // March 1997 gives 0, and 2440588 leaves 3, a Thursday.
  constexpr Case cases[] = {
      {10, 3, 1997, 2450518, 0},   // Monday
      {8, 3, 1997, 2450516, 5},    // Saturday
      {9, 3, 1997, 2450517, 6},    // Sunday
      {1, 1, 1970, 2440588, 3},    // Thursday
      {1, 1, 2000, 2451545, 5},    // Saturday
      {29, 2, 2024, 2460370, 3},   // Thursday
      {15, 10, 1582, 2299161, 4},  // Friday, the first Gregorian day
      {24, 11, -4713, 0, 0},       // Julian day 0, a Monday
  };
  for (const Case& c : cases) {
    const IDate date(c.day, c.month, c.year);
    EXPECT_EQ(date.julianDate(), c.julianDate) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(date.dayOfWeek(), c.dayOfWeek) << c.day << "." << c.month << "." << c.year;
  }
}

TEST(IDateDayOfYear, CountsTheLeapDayInLeapYearsOnly) {
  struct Case {
    int day;
    int month;
    int year;
    int dayOfYear;
  };
  // 1 March is day 60 in a common year and day 61 in a leap year; 1900 and 2100 are century years
  // not divisible by 400, so they count as common.
  constexpr Case cases[] = {
      {1, 1, 1997, 1},     {28, 2, 1997, 59},   {1, 3, 1997, 60}, {29, 2, 2024, 60},
      {1, 3, 2024, 61},    {1, 3, 1900, 60},    {1, 3, 2000, 61}, {31, 12, 1997, 365},
      {31, 12, 2024, 366}, {31, 12, 2100, 365},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IDate(c.day, c.month, c.year).dayOfYear(), c.dayOfYear)
        << c.day << "." << c.month << "." << c.year;
  }
}

TEST(IDateFromDayOfYear, RoundTripsEveryDayOfTheYear) {
  for (int year : {1900, 1997, 2000, 2024, 2100}) {
    const int daysInYear = IDate(31, 12, year).dayOfYear();
    long expectedJulian = IDate(1, 1, year).julianDate();
    // Each day of the year must land on the Julian day one past the day before it and survive the
    // round trip through day, month and year.
    for (int day = 1; day <= daysInYear; ++day, ++expectedJulian) {
      // The two-argument constructor takes the year first, then the one-based day of the year.
      const IDate date(year, day);
      ASSERT_EQ(date.year(), year) << day;
      ASSERT_EQ(date.dayOfYear(), day) << year;
      ASSERT_EQ(date.julianDate(), expectedJulian) << year << " day " << day;
      ASSERT_EQ(IDate(date.dayOfMonth(), date.monthOfYear(), date.year()), date);
    }
  }
  EXPECT_EQ(IDate(2024, 60), IDate(29, 2, 2024));
  EXPECT_EQ(IDate(1997, 60), IDate(1, 3, 1997));
}

TEST(IDateConstruction, RefusesDaysThatDoNotExist) {
  EXPECT_THROW(IDate(29, 2, 1997), IInvalidParameter);
  EXPECT_THROW(IDate(29, 2, 1900), IInvalidParameter);
  EXPECT_THROW(IDate(31, 4, 1997), IInvalidParameter);
  EXPECT_THROW(IDate(0, 1, 1997), IInvalidParameter);
  EXPECT_THROW(IDate(1, 0, 1997), IInvalidParameter);
  EXPECT_THROW(IDate(1, 13, 1997), IInvalidParameter);
  EXPECT_THROW(IDate(1997, 0), IInvalidParameter);
  EXPECT_THROW(IDate(1997, 366), IInvalidParameter);
  EXPECT_NO_THROW(IDate(2024, 366));
}

TEST(IDateAsString, FormatsAsStrftime) {
  const IDate date(14, 3, 1997);  // a Friday
  EXPECT_EQ(date.asString("%d.%m.%Y"), "14.03.1997");
  EXPECT_EQ(IDate(1, 1, 2000).asString("%d.%m.%Y"), "01.01.2000");
  // %j pads the day of the year to three digits: 31 + 28 + 14 gives 073.
  EXPECT_EQ(date.asString("%a %j"), "Fri 073");
  EXPECT_EQ(date.asString(""), "");
  EXPECT_EQ(date.asString(nullptr), "");

  // Twenty repeats of an eleven-character date make 220 characters of output, and all of them must
  // come back.
  std::string longPattern;
  std::string longText;
  for (int i = 0; i < 20; ++i) {
    longPattern += "%d.%m.%Y ";
    longText += "14.03.1997 ";
  }
  EXPECT_EQ(date.asString(longPattern.c_str()), longText.c_str());
}

}  // namespace
