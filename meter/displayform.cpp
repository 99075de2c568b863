/*
 * Turns the meter's counters into display text with integer division and remainder, padding each
 * part through twoDigits. The two per-unit texts divide the unit length in tenths of a second as
 * doubles. Every function is pure, so formatDisplay may call them in any order.
 */
#include "meter/displayform.h"

namespace {

constexpr long secondsPerMinute = 60;
constexpr long secondsPerHour = 3600;
constexpr long pfennigPerMark = 100;
constexpr double tenthsPerSecond = 10.0;
constexpr double tenthsPerMinute = 600.0;
constexpr double marksPerUnit = 0.12;
constexpr std::size_t pricePerMinuteLength = 5;

}  // namespace

IString displayform::twoDigits(long value) {
  IString text(value);
  return text.length() == 2 ? text : IString("0") + text;
}

IString displayform::duration(std::int32_t elapsedSeconds) {
  long hours = elapsedSeconds / secondsPerHour;
  // Example: 3725 seconds gives 1 hour and a rest of 125, which splits into 2 minutes and 5
  // seconds, shown as 01:02:05.
  long rest = elapsedSeconds % secondsPerHour;
  return twoDigits(hours) + ":" + twoDigits(rest / secondsPerMinute) + ":" +
         twoDigits(rest % secondsPerMinute);
}

IString displayform::unitRest(std::int32_t unitSecondsLeft) {
  return twoDigits(unitSecondsLeft / secondsPerMinute) + ":" +
         twoDigits(unitSecondsLeft % secondsPerMinute);
}

IString displayform::cost(std::int32_t costPfennig) {
  return IString(static_cast<long>(costPfennig / pfennigPerMark)) + "." +
         twoDigits(costPfennig % pfennigPerMark);
}

IString displayform::secondsPerUnit(std::uint32_t unitTenths) {
  return IString(static_cast<double>(unitTenths) / tenthsPerSecond);
}

IString displayform::pricePerMinute(std::uint32_t unitTenths) {
  // Dividing 600 tenths per minute by the unit length gives units per minute, and each unit costs
  // 0.12 marks: 128 gives 4.6875 × 0.12 = 0.5625.
  IString full(tenthsPerMinute / static_cast<double>(unitTenths) * marksPerUnit);
  // subString counts from 1, so this keeps the first five characters: 0.5625 becomes 0.562.
  return full.length() > pricePerMinuteLength ? full.subString(1, pricePerMinuteLength) : full;
}
