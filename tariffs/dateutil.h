#pragma once

// Ordinal days of the year.
class dateutil {
 public:
  // 1 for 1 January up to 365, or 366 in a leap year. Raises IInvalidParameter for a date that
  // does not exist.
  int dayOfYear(int day, int month, int year) const;
};
