#pragma once

// The charge rule: how long one unit lasts for a zone, now.
class tariff {
 public:
  // Tenths of a second per unit for `zone` (0 to 20) at the present local date and hour.
  // Raises IInvalidParameter for any other zone.
  int unitLength(int zone) const;

  // 1 for Monday to Friday unless a holiday, 0 for Saturdays, Sundays and holidays.
  int isWorkday(int day, int month, int year) const;
};
