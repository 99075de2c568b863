/*
 * Reads the steady clock and truncates it to whole milliseconds, the IClock duration.
 */
#include "platform/base/Clock.h"

IClock::time_point SystemClock::now() const {
  return std::chrono::time_point_cast<duration>(std::chrono::steady_clock::now());
}
