#pragma once

#include "platform/base/IString.h"
#include "platform/controls/ICnrObj.h"

// One logged call, one row of the call-log window.
class logentry : public ICnrObj {
 public:
  logentry(const IString& date, const IString& beginTime, const IString& endTime,
           const IString& durationSeconds, const IString& unitsAndCost, const IString& zone);
  ~logentry() override;

  IString date;
  IString beginTime;
  IString endTime;
  IString durationSeconds;
  IString unitsAndCost;  // units " (" cost " DM)"
  IString zone;
};
