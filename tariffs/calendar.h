#pragma once

// Easter Sunday and the holidays that move with it. Days are days of the year (1 January = 1);
// the tests return 1 when they hold and 0 otherwise.
class calendar {
 public:
  // Raises IInvalidParameter for a year before 1, where the computation does not hold.
  int easterSunday(int year) const;
  int easterMonday(int year) const;
  int whitSunday(int year) const;
  int whitMonday(int year) const;

  int isEasterSunday(int day, int month, int year) const;
  int isEasterMonday(int day, int month, int year) const;
  int isWhitSunday(int day, int month, int year) const;
  int isWhitMonday(int day, int month, int year) const;

 private:
  int isDaysAfterEaster(int days, int day, int month, int year) const;
};
