#pragma once

#include <ctime>

#include "platform/base/IString.h"

// The class library's time of day, to the second. Times run round a 24-hour dial: whatever is
// given is taken modulo one day, so that asSeconds() always lies in 0..86399.
class ITime {
 public:
  ITime(int hours, int minutes, int seconds);
  explicit ITime(long secondsSinceMidnight);

  // The time of day of a local time as the C runtime breaks it down (localNow()).
  explicit ITime(const std::tm& local);

  // The local time of day now.
  static ITime now();

  long asSeconds() const { return seconds_; }  // 0..86399
  int hours() const { return static_cast<int>(seconds_ / 3600); }
  int minutes() const { return static_cast<int>(seconds_ / 60 % 60); }
  int seconds() const { return static_cast<int>(seconds_ % 60); }

  // The time as strftime writes it for `pattern`, e.g. "%T".
  IString asString(const char* pattern) const;

  friend bool operator==(const ITime& left, const ITime& right) = default;

 private:
  long seconds_;
};
