/*
 * Checks how ITime splits seconds since midnight into hours, minutes and seconds, how it wraps any
 * count into one day, and its strftime formatting.
 */
#include "platform/base/ITime.h"

#include <gtest/gtest.h>

namespace {

TEST(ITime, SplitsSecondsSinceMidnight) {
  const ITime time(10, 15, 30);
  // 10 × 3600 + 15 × 60 + 30 = 36930.
  EXPECT_EQ(time.asSeconds(), 36930);
  EXPECT_EQ(time.hours(), 10);
  EXPECT_EQ(time.minutes(), 15);
  EXPECT_EQ(time.seconds(), 30);
  EXPECT_EQ(ITime(36930L), time);
  EXPECT_EQ(ITime(23, 59, 59).asSeconds(), 86399);
}

// The hour indexes the unit tables, so a time of day must never reach 24:00.
TEST(ITime, WrapsRoundMidnight) {
  struct Case {
    long given;
    long asSeconds;
  };
  constexpr Case cases[] = {
      {0, 0}, {86399, 86399}, {86400, 0}, {86401, 1}, {-1, 86399}, {-86400, 0}, {3 * 86400 + 5, 5},
  };
  for (const Case& c : cases) {
    const ITime time(c.given);
    EXPECT_EQ(time.asSeconds(), c.asSeconds) << c.given;
    EXPECT_LT(time.hours(), 24) << c.given;
  }
  EXPECT_EQ(ITime(24, 0, 0).asSeconds(), 0);
}

TEST(ITime, FormatsAsStrftime) {
  EXPECT_EQ(ITime(10, 15, 30).asString("%T"), "10:15:30");
  EXPECT_EQ(ITime(0, 0, 0).asString("%T"), "00:00:00");
  EXPECT_EQ(ITime(23, 59, 59).asString("%T"), "23:59:59");
  EXPECT_EQ(ITime(9, 5, 7).asString("%H.%M"), "09.05");
  EXPECT_EQ(ITime(9, 5, 7).asString(""), "");
}

}  // namespace
