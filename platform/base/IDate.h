#pragma once

#include <ctime>

#include "platform/base/IString.h"

// The class library's date: a day of the Gregorian calendar.
class IDate {
 public:
  // Raises IInvalidParameter for a month outside 1..12 or a day that the month does not have.
  IDate(int day, int month, int year);
  // Day `dayOfYear` of `year`, counted from 1 January = 1; raises IInvalidParameter outside
  // 1..365 (366 in a leap year).
  IDate(int year, int dayOfYear);

  // The date of a local time as the C runtime breaks it down (localNow()).
  explicit IDate(const std::tm& local);

  // Today's local date.
  static IDate today();

  int dayOfMonth() const { return day_; }
  int monthOfYear() const { return month_; }  // 1..12
  int year() const { return year_; }
  int dayOfYear() const;  // 1..366
  long julianDate() const;
  // The Julian day number modulo 7: 0 Monday, 1 Tuesday, ... 5 Saturday, 6 Sunday.
  int dayOfWeek() const;

  // The date as strftime writes it for `pattern`, e.g. "%d.%m.%Y".
  IString asString(const char* pattern) const;

  friend bool operator==(const IDate& left, const IDate& right) = default;

 private:
  int day_;
  int month_;
  int year_;
};
