/*
 * Checks calendar's movable feasts and dateutil's day-of-year counting against known dates and
 * against rules that hold every year. easterSunday returns a day number within its year, so the
 * tests compare it with dateutil().dayOfYear for the same date. Both classes must therefore count
 * 1 January as day 1. The isEasterSunday style predicates take day, month and year and return 1 or
 * 0. Years before the first and impossible dates must throw IInvalidParameter.
 */
#include "tariffs/calendar.h"

#include <gtest/gtest.h>

#include "platform/base/IDate.h"
#include "platform/base/IException.h"
#include "tariffs/dateutil.h"

namespace {

// Each case gives Easter as day and month. The three fixed numbers after the loop pin the scale:
// 30 March 1997 is 31 + 28 + 30 = 89, and 23 April 2000 is 31 + 29 + 31 + 23 = 114.
TEST(EasterSunday, FallsOnTheKnownDays) {
  struct Case {
    int year;
    int day;
    int month;
  };
  // Both ends of the possible range are included: 22 March (1818, 2285) and 25 April (1943, 2038).
  constexpr Case cases[] = {
      {1997, 30, 3}, {2000, 23, 4}, {2024, 31, 3}, {2008, 23, 3}, {2038, 25, 4},
      {1818, 22, 3}, {2285, 22, 3}, {1943, 25, 4}, {2011, 24, 4}, {1961, 2, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calendar().easterSunday(c.year), dateutil().dayOfYear(c.day, c.month, c.year))
        << c.year;
  }
  EXPECT_EQ(calendar().easterSunday(1997), 89);
  EXPECT_EQ(calendar().easterSunday(2000), 114);
  EXPECT_EQ(calendar().easterSunday(2024), 91);
}

// ASSERT stops at the first failing year, so one bad year does not flood the output. IDate is
// built from a year and a day number, so easterSunday must give a valid day number for that year,
// and dayOfWeek must give 6 for it.
TEST(EasterSunday, IsASundayBetween22MarchAnd25AprilInEveryGregorianYear) {
  for (int year = 1583; year <= 4099; ++year) {
    const IDate easter(year, calendar().easterSunday(year));
    ASSERT_EQ(easter.dayOfWeek(), 6) << year;
    ASSERT_GE(easter.dayOfYear(), dateutil().dayOfYear(22, 3, year)) << year;
    ASSERT_LE(easter.dayOfYear(), dateutil().dayOfYear(25, 4, year)) << year;
  }
}

// Year 0 and a negative year both throw instead of giving a day number.
TEST(EasterSunday, RefusesYearsBeforeTheFirst) {
  EXPECT_THROW(calendar().easterSunday(0), IInvalidParameter);
  EXPECT_THROW(calendar().easterSunday(-1997), IInvalidParameter);
}

// Whit Sunday is 49 days after Easter Sunday: day 89 + 49 = 138 in 1997, which is 18 May. For
// 2038, Easter is day 115 and Whit Monday is 115 + 50 = 165, which is 14 June.
TEST(MovableFeasts, DayNumbersCountFromEasterSunday) {
  EXPECT_EQ(calendar().easterMonday(2024), 92);  // 1 April of a leap year
  EXPECT_EQ(calendar().whitSunday(1997), dateutil().dayOfYear(18, 5, 1997));
  EXPECT_EQ(calendar().whitMonday(1997), dateutil().dayOfYear(19, 5, 1997));
  EXPECT_EQ(calendar().whitMonday(2038), dateutil().dayOfYear(14, 6, 2038));
}

TEST(MovableFeasts, TestsHoldOnTheirDayOnly) {
  using Test = int (calendar::*)(int, int, int) const;
  struct Case {
    const char* what;
    Test test;
    int day;
    int month;
    int year;
    int expected;
  };
  // Each predicate is checked on its own day and on a neighbouring day. The cases include a step
  // across a month (31 March to 1 April 2024) and a date that is the feast in one year but not in
  // the next (24 March 2008 and 2009).
  const Case cases[] = {
      {"Easter Sunday", &calendar::isEasterSunday, 30, 3, 1997, 1},
      {"Easter Sunday", &calendar::isEasterSunday, 31, 3, 1997, 0},
      {"Easter Monday", &calendar::isEasterMonday, 31, 3, 1997, 1},
      {"Easter Monday", &calendar::isEasterMonday, 30, 3, 1997, 0},
      {"Easter Monday", &calendar::isEasterMonday, 1, 4, 2024, 1},  // month after Easter
      {"Easter Monday", &calendar::isEasterMonday, 31, 3, 2024, 0},
      {"Easter Monday", &calendar::isEasterMonday, 24, 3, 2008, 1},  // early Easter
      {"Easter Monday", &calendar::isEasterMonday, 24, 3, 2009, 0},
      {"Whit Sunday", &calendar::isWhitSunday, 18, 5, 1997, 1},
      {"Whit Sunday", &calendar::isWhitSunday, 19, 5, 1997, 0},
      {"Whit Monday", &calendar::isWhitMonday, 19, 5, 1997, 1},
      {"Whit Monday", &calendar::isWhitMonday, 14, 6, 2038, 1},  // late Easter
      {"Whit Monday", &calendar::isWhitMonday, 13, 6, 2038, 0},
      {"Whit Monday", &calendar::isWhitMonday, 12, 5, 2008, 1},
  };
  for (const Case& c : cases) {
    // The call goes through a pointer to a const member on a temporary calendar. It returns an int
    // flag, not a bool.
    EXPECT_EQ((calendar().*c.test)(c.day, c.month, c.year), c.expected)
        << c.what << " " << c.day << "." << c.month << "." << c.year;
  }
}

// 1 March is day 60 in 1997 and 1900 but day 61 in 2024 and 2000, so 1900 counts as a common year
// and 2000 as a leap year.
TEST(DayOfYear, CountsTheMonthsBeforeWithTheLeapDay) {
  struct Case {
    int day;
    int month;
    int year;
    int expected;
  };
  constexpr Case cases[] = {
      {1, 1, 1997, 1},     {31, 1, 1997, 31},  {1, 3, 1997, 60},  {1, 3, 2024, 61},
      {1, 3, 1900, 60},    {1, 3, 2000, 61},   {29, 2, 2000, 60}, {31, 12, 1997, 365},
      {31, 12, 2024, 366}, {3, 10, 1997, 276},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dateutil().dayOfYear(c.day, c.month, c.year), c.expected)
        << c.day << "." << c.month << "." << c.year;
  }
}

// Day 0, month 0, month 13 and 29 February of a common year are all refused, not rolled over.
TEST(DayOfYear, RefusesDatesThatDoNotExist) {
  EXPECT_THROW(dateutil().dayOfYear(29, 2, 1997), IInvalidParameter);
  EXPECT_THROW(dateutil().dayOfYear(1, 13, 1997), IInvalidParameter);
  EXPECT_THROW(dateutil().dayOfYear(1, 0, 1997), IInvalidParameter);
  EXPECT_THROW(dateutil().dayOfYear(0, 1, 1997), IInvalidParameter);
}

}  // namespace
