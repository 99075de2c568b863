#pragma once

#include <cstdint>

#include "platform/base/IString.h"

// The text forms of the meter's five value fields, as pure functions of the meter state.
class displayform {
 public:
  // A text that is not exactly two characters long gets one "0" in front: 7 -> 07, 100 -> 0100.
  static IString twoDigits(long value);
  // hours ":" minutes ":" seconds, each through the two-digit rule: 3661 -> 01:01:01.
  static IString duration(std::int32_t elapsedSeconds);
  // minutes ":" seconds, each through the two-digit rule: 90 -> 01:30.
  static IString unitRest(std::int32_t unitSecondsLeft);
  // marks "." Pfennig, Pfennig through the two-digit rule: 108 -> 1.08.
  static IString cost(std::int32_t costPfennig);
  // Seconds per unit at 15 significant digits: 215 -> 21.5.
  static IString secondsPerUnit(std::uint32_t unitTenths);
  // Marks per minute at 15 significant digits, cut (not rounded) to 5 characters: 128 -> 0.562.
  static IString pricePerMinute(std::uint32_t unitTenths);
};
