/*
 * Checks FixedLocalTime, which makes IDate::today, ITime::now and localNow report a given local
 * time while it lives. An inner clock brings back the outer time when it ends. An optional step
 * moves the time on at each read, across the end of a day and a year.
 */
#include "platform/base/LocalClock.h"

#include <gtest/gtest.h>

#include "platform/base/IDate.h"
#include "platform/base/ITime.h"

namespace {

TEST(FixedLocalTime, IsWhatTodayAndNowRead) {
  const FixedLocalTime clock(14, 3, 1997, 10, 15, 30);
  EXPECT_EQ(IDate::today(), IDate(14, 3, 1997));
  EXPECT_EQ(ITime::now(), ITime(10, 15, 30));
  EXPECT_EQ(localNow().tm_wday, 5);  // Friday, counted from Sunday as the C runtime does
  // tm_yday counts from 0: 31 + 28 + 13 gives 72 for 14 March, one less than IDate's day of the
  // year.
  EXPECT_EQ(localNow().tm_yday, 72);
}

TEST(FixedLocalTime, BringsBackTheOuterTimeWhenItEnds) {
  const FixedLocalTime outer(7, 3, 1997, 23, 59, 59);
  {
    const FixedLocalTime inner(8, 3, 1997, 0, 0, 0);
    EXPECT_EQ(IDate::today(), IDate(8, 3, 1997));
  }
  EXPECT_EQ(IDate::today(), IDate(7, 3, 1997));
  EXPECT_EQ(ITime::now(), ITime(23, 59, 59));
}

TEST(FixedLocalTime, CanMoveOnAtEveryReadIntoTheNextDayAndYear) {
  // The last argument moves the clock on one second per read: now reads 23:59:58, today reads
  // 23:59:59, and localNow reads midnight on 1 January 1998.
  const FixedLocalTime clock(31, 12, 1997, 23, 59, 58, 1);
  EXPECT_EQ(ITime::now(), ITime(23, 59, 58));
  EXPECT_EQ(IDate::today(), IDate(31, 12, 1997));  // read at 23:59:59
  const std::tm newYear = localNow();
  EXPECT_EQ(IDate(newYear), IDate(1, 1, 1998));
  EXPECT_EQ(ITime(newYear), ITime(0, 0, 0));
  EXPECT_EQ(newYear.tm_wday, 4);  // a Thursday
  EXPECT_EQ(newYear.tm_yday, 0);
}

TEST(FixedLocalTime, ALeapSecondStaysInItsDay) {
  const FixedLocalTime clock(31, 12, 2016, 23, 59, 60);
  // Second 60 reads as 86399, the day's last second, and not as 86400, which ITime would wrap to
  // 0.
  EXPECT_EQ(ITime::now().asSeconds(), 86399);
  EXPECT_EQ(ITime::now().hours(), 23);
}

}  // namespace
