#include "tariffs/dateutil.h"

#include "platform/IDate.h"

int dateutil::dayOfYear(int day, int month, int year) const {
  return IDate(day, month, year).dayOfYear();
}
