/*
 * Stores one call's six display texts as a container row; the date is also handed to the ICnrObj
 * base.
 */
#include "meter/logentry.h"

logentry::logentry(const IString& date, const IString& beginTime, const IString& endTime,
                   const IString& durationSeconds, const IString& unitsAndCost, const IString& zone)
    : ICnrObj(date),
      date(date),
      beginTime(beginTime),
      endTime(endTime),
      durationSeconds(durationSeconds),
      unitsAndCost(unitsAndCost),
      zone(zone) {}

logentry::~logentry() = default;
