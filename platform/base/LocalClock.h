#pragma once

#include <ctime>
#include <optional>

// Today's local date and time of day. Read from the C runtime's local time, so that the real
// program can be pinned to a date with libfaketime; a test may fix it with FixedLocalTime.
std::tm localNow();

// While an instance lives, localNow() returns the given local date and time; with
// `secondsPerRead`, the time moves on by that much after every read, as the real clock does
// between two reads. Instances nest: the destructor brings back whatever was in force before.
class FixedLocalTime {
 public:
  FixedLocalTime(int day, int month, int year, int hours, int minutes, int seconds,
                 int secondsPerRead = 0);
  ~FixedLocalTime();
  FixedLocalTime(const FixedLocalTime&) = delete;
  FixedLocalTime& operator=(const FixedLocalTime&) = delete;

  struct Setting {
    std::tm time;
    int secondsPerRead;
  };

 private:
  std::optional<Setting> previous_;
};
