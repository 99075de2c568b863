/*
 * Checks tariff's workday calendar and unitLength, which picks a value from the zone, whether the
 * day is a workday, and the local time of day. A FixedLocalTime object sets the local clock while
 * it lives, and unitLength takes no date or time arguments, so each call sees the clock object
 * that is alive at that moment. Parameterised suites probe zone 0 at its hour edges, other zones
 * at single hours, holidays and extremes. Further tests check that the clock is read on every call
 * and that the day and the hour come from one reading. Unknown zones and impossible dates throw
 * IInvalidParameter.
 */
#include "tariffs/tariff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/IException.h"
#include "platform/base/LocalClock.h"

namespace {

// Holds a date in the day, month, year order that isWorkday and FixedLocalTime take.
struct Day {
  int day;
  int month;
  int year;
};

// These names fix the kind of each day used below: workdays on Friday and Monday, a weekend, and a
// Thursday workday just before the Friday holiday.
constexpr Day friday7March1997{7, 3, 1997};
constexpr Day saturday8March1997{8, 3, 1997};
constexpr Day sunday9March1997{9, 3, 1997};
constexpr Day monday10March1997{10, 3, 1997};
constexpr Day thursday2October1997{2, 10, 1997};
constexpr Day friday3October1997{3, 10, 1997};  // holiday

// The table defines the holidays by example. The fixed days 1 and 6 January, 1 May, 3 October and
// 24 to 26 December are off, and so are Easter Monday and Whit Monday. Good Friday, Ascension,
// Corpus Christi and 31 December are workdays. A holiday that falls on a Saturday gets no
// replacement day.
TEST(IsWorkday, KnowsHolidaysWeekendsAndTheWorkdaysBetween) {
  struct Case {
    const char* what;
    Day date;
    int expected;
  };
  constexpr Case cases[] = {
      {"1 January, Wednesday", {1, 1, 1997}, 0},
      {"6 January, Monday", {6, 1, 1997}, 0},
      {"1 May, Thursday", {1, 5, 1997}, 0},
      {"3 October, Friday", {3, 10, 1997}, 0},
      {"24 December, Wednesday", {24, 12, 1997}, 0},
      {"25 December, Thursday", {25, 12, 1997}, 0},
      {"26 December, Friday", {26, 12, 1997}, 0},
      {"Easter Monday", {31, 3, 1997}, 0},
      {"Whit Monday", {19, 5, 1997}, 0},
      {"Easter Monday in April", {1, 4, 2024}, 0},
      {"Easter Monday of an early Easter", {24, 3, 2008}, 0},
      {"Whit Monday of a late Easter", {14, 6, 2038}, 0},
      {"Good Friday", {28, 3, 1997}, 1},
      {"Ascension Day", {8, 5, 1997}, 1},
      {"Corpus Christi", {29, 5, 1997}, 1},
      {"31 December, Wednesday", {31, 12, 1997}, 1},
      {"Tuesday after Easter Monday", {1, 4, 1997}, 1},
      {"Tuesday after Whit Monday", {20, 5, 1997}, 1},
      {"2 January, Thursday", {2, 1, 1997}, 1},
      {"23 December, Tuesday", {23, 12, 1997}, 1},
      {"Saturday", {8, 3, 1997}, 0},
      {"Sunday", {9, 3, 1997}, 0},
      {"Monday", {10, 3, 1997}, 1},
      {"Friday", {7, 3, 1997}, 1},
      {"leap day, Thursday", {29, 2, 2024}, 1},
      {"3 October on a Saturday", {3, 10, 1998}, 0},
      {"Monday after it, no day in its place", {5, 10, 1998}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tariff().isWorkday(c.date.day, c.date.month, c.date.year), c.expected) << c.what;
  }
}

// An impossible date is refused, not treated as a day off.
TEST(IsWorkday, RefusesDatesThatDoNotExist) {
  EXPECT_THROW(tariff().isWorkday(30, 2, 1997), IInvalidParameter);
  EXPECT_THROW(tariff().isWorkday(1, 13, 1997), IInvalidParameter);
}

// Each row holds the moment to fix on the clock, the zone, and the expected unitLength.
struct UnitLengthCase {
  Day date;
  int hours;
  int minutes;
  int seconds;
  int zone;
  int expected;
};

class UnitLength : public testing::TestWithParam<UnitLengthCase> {};

// The clock must stay alive for the call, because the tariff reads the time from it and not from
// arguments.
TEST_P(UnitLength, FollowsTheZoneTheDayAndTheHour) {
  const UnitLengthCase& c = GetParam();
  const FixedLocalTime clock(c.date.day, c.date.month, c.date.year, c.hours, c.minutes, c.seconds);
  EXPECT_EQ(tariff().unitLength(c.zone), c.expected);
}

// Zone 0 on a workday changes at 05:00, 09:00, 18:00 and 21:00. Each edge is probed at its last
// second and at the first second of the next band; for example, 4:59:59 gives 2400 and 5:00:00
// gives 1500.
INSTANTIATE_TEST_SUITE_P(LocalZoneOnAWorkday, UnitLength,
                         testing::Values(UnitLengthCase{monday10March1997, 4, 59, 59, 0, 2400},
                                         UnitLengthCase{monday10March1997, 5, 0, 0, 0, 1500},
                                         UnitLengthCase{monday10March1997, 8, 59, 59, 0, 1500},
                                         UnitLengthCase{monday10March1997, 9, 0, 0, 0, 900},
                                         UnitLengthCase{monday10March1997, 17, 59, 59, 0, 900},
                                         UnitLengthCase{monday10March1997, 18, 0, 0, 0, 1500},
                                         UnitLengthCase{monday10March1997, 20, 59, 59, 0, 1500},
                                         UnitLengthCase{monday10March1997, 21, 0, 0, 0, 2400}));

// On a Saturday zone 0 has only two bands: 2400 up to 04:59:59 and again from 21:00, and 1500 in
// between. There is no 900 band at 10:00.
INSTANTIATE_TEST_SUITE_P(LocalZoneOnASaturday, UnitLength,
                         testing::Values(UnitLengthCase{saturday8March1997, 0, 0, 0, 0, 2400},
                                         UnitLengthCase{saturday8March1997, 4, 59, 59, 0, 2400},
                                         UnitLengthCase{saturday8March1997, 5, 0, 0, 0, 1500},
                                         UnitLengthCase{saturday8March1997, 10, 0, 0, 0, 1500},
                                         UnitLengthCase{saturday8March1997, 20, 59, 59, 0, 1500},
                                         UnitLengthCase{saturday8March1997, 21, 0, 0, 0, 2400},
                                         UnitLengthCase{saturday8March1997, 23, 59, 59, 0, 2400}));

// The off-day night is not the workday's small hours: 1200 on a workday at 03:00.
INSTANTIATE_TEST_SUITE_P(RegionsAtThreeInTheMorning, UnitLength,
                         testing::Values(UnitLengthCase{monday10March1997, 3, 0, 0, 1, 1200},
                                         UnitLengthCase{saturday8March1997, 3, 0, 0, 1, 600},
                                         UnitLengthCase{sunday9March1997, 3, 0, 0, 1, 600},
                                         UnitLengthCase{friday3October1997, 3, 0, 0, 1, 600},
                                         UnitLengthCase{monday10March1997, 3, 0, 0, 2, 1200},
                                         UnitLengthCase{saturday8March1997, 3, 0, 0, 2, 300},
                                         UnitLengthCase{sunday9March1997, 3, 0, 0, 2, 300},
                                         UnitLengthCase{friday3October1997, 3, 0, 0, 2, 300}));

// In zone 3 at 10:00, the Friday holiday gives 200 and the workday before it gives 115, so a
// holiday takes the off-day value even on a weekday.
INSTANTIATE_TEST_SUITE_P(HolidayTakesTheOffdayTable, UnitLength,
                         testing::Values(UnitLengthCase{friday3October1997, 10, 0, 0, 3, 200},
                                         UnitLengthCase{thursday2October1997, 10, 0, 0, 3, 115}));

// Zone 11 is dearer at night than by day on off-days, the other way round on workdays.
INSTANTIATE_TEST_SUITE_P(WorldZoneOne, UnitLength,
                         testing::Values(UnitLengthCase{saturday8March1997, 22, 0, 0, 11, 54},
                                         UnitLengthCase{saturday8March1997, 12, 0, 0, 11, 50},
                                         UnitLengthCase{monday10March1997, 22, 0, 0, 11, 50},
                                         UnitLengthCase{monday10March1997, 12, 0, 0, 11, 54}));

// Zone 20 gives 20 both at noon on a workday and at 02:00 on a Sunday. Zone 0 still gives 2400 at
// the last second of a Sunday.
INSTANTIATE_TEST_SUITE_P(Extremes, UnitLength,
                         testing::Values(UnitLengthCase{monday10March1997, 12, 0, 0, 20, 20},
                                         UnitLengthCase{sunday9March1997, 2, 0, 0, 20, 20},
                                         UnitLengthCase{sunday9March1997, 23, 59, 59, 0, 2400}));

// A single tariff object serves every step, so a value kept from an earlier read would show at the
// change from Friday to Saturday, where 50 must become 54 at midnight.
TEST(UnitLengthOverTime, ReadsTheClockAgainOnEveryCall) {
  const tariff rates;
  struct Step {
    Day date;
    int hours;
    int minutes;
    int seconds;
    int expected;
  };
  // Zone 11 from an ordinary Friday night into the Saturday.
  constexpr Step steps[] = {
      {friday7March1997, 23, 59, 59, 50},
      {saturday8March1997, 0, 0, 0, 54},
      {saturday8March1997, 4, 59, 59, 54},
      {saturday8March1997, 5, 0, 0, 50},
  };
  for (const Step& step : steps) {
    // Each loop pass makes a fresh clock, and that clock ends with the pass, so the next step
    // starts from its own moment.
    const FixedLocalTime clock(step.date.day, step.date.month, step.date.year, step.hours,
                               step.minutes, step.seconds);
    EXPECT_EQ(rates.unitLength(11), step.expected)
        << step.date.day << "." << step.date.month << " " << step.hours << ":" << step.minutes;
  }
}

// The clock moves on between any two reads: at the last second of a day the hour and the day
// must still come from the same moment.
TEST(UnitLengthOverTime, TakesTheHourAndTheDayFromOneMoment) {
  struct Case {
    Day date;
    int expected;
  };
  // Zone 11 at 23:59:59: 50 on a workday night, 54 on an off-day night.
  const Case cases[] = {{friday7March1997, 50}, {sunday9March1997, 54}};
  for (const Case& c : cases) {
    // With the extra argument the clock does not stand still between reads. If the day came from a
    // later read than the hour, 23:59:59 would be paired with the following day and give the other
    // value.
    const FixedLocalTime clock(c.date.day, c.date.month, c.date.year, 23, 59, 59, 1);
    EXPECT_EQ(tariff().unitLength(11), c.expected) << c.date.day << ".3.1997 23:59:59";
  }
}

// The zones tried sit just outside 0 and 20, which other tests accept, plus one far away.
TEST(UnitLengthOfAnUnknownZone, IsRefusedNamingTheZone) {
  const FixedLocalTime clock(10, 3, 1997, 12, 0, 0);
  for (int zone : {-1, 21, 1000}) {
    try {
      tariff().unitLength(zone);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining zones are still
      // tried.
      ADD_FAILURE() << "zone " << zone << " was accepted";
    } catch (const IInvalidParameter& error) {
      // The message must contain "zone " followed by the number, so -1 must appear as "zone -1".
      EXPECT_THAT(error.text(), testing::HasSubstr("zone " + std::to_string(zone)));
    }
  }
}

}  // namespace
