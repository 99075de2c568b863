// The window timers of the thread: each posts WM_TIMER to its window once a period. Apart from
// the windows: the schedule is a rule of its own, and the meter's count of seconds rests on it.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/window/PmTypes.h"

class MessageQueue;

class WindowTimers {
 public:
  // Posts the timer messages to `queue`; runs on the real clock until told otherwise.
  explicit WindowTimers(MessageQueue& queue);
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  void useClock(IClock* clock);  // null: the real clock
  IClock& clock() const { return *clock_; }

  // Starts the timer afresh (a running one with the same id is stopped first); false for 0 ms.
  bool start(HWND window, ULONG timerId, ULONG milliseconds);
  bool stop(HWND window, ULONG timerId);  // false when it was not running
  bool running(HWND window, ULONG timerId) const;
  void forget(HWND window);  // the window is gone: its timers end
  void clear();

  // Posts one WM_TIMER for every period that has come due since the last call.
  void postDue();
  // When the next period comes due; none while no timer runs.
  std::optional<IClock::time_point> nextDue() const;

 private:
  struct Timer {
    HWND window;
    ULONG id;
    IClock::duration interval;
    IClock::time_point start;
    long long periodsPosted;
  };

  MessageQueue& queue_;
  IClock* clock_ = nullptr;
  std::vector<Timer> timers_;
};
