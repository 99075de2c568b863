/*
 * Converts a calendar date to its ordinal day by handing it to IDate.
 */
#include "tariffs/dateutil.h"

#include "platform/base/IDate.h"

int dateutil::dayOfYear(int day, int month, int year) const {
  return IDate(day, month, year).dayOfYear();
}
