#pragma once

#include "platform/base/IString.h"

// What logCall records: the start of a call or its end.
constexpr int callStart = 0;
constexpr int callStop = 1;

// Positions of the call in progress; 4 and 5 stay empty.
enum callfield { startDate = 0, beginTime = 1, endTime = 2, durationSeconds = 3, zoneName = 6 };

// The call in progress, all empty at start; kept until the next Start or Stop overwrites it.
extern IString callrecord[7];
