// The window timers of the thread: each posts WM_TIMER to its window once a period. Apart from
// the windows: the schedule is a rule of its own, and the meter's count of seconds rests on it.
#include "platform/window/WindowTimers.h"

#include <algorithm>

#include "platform/window/MessageQueue.h"

WindowTimers::WindowTimers(MessageQueue& queue) : queue_(queue) {
  useClock(nullptr);
}

void WindowTimers::useClock(IClock* clock) {
  static SystemClock systemClock;
  clock_ = clock != nullptr ? clock : &systemClock;
}

bool WindowTimers::start(HWND window, ULONG timerId, ULONG milliseconds) {
  if (milliseconds == 0) {
    return false;
  }
  stop(window, timerId);
  timers_.push_back(Timer{window, timerId, IClock::duration(milliseconds), clock_->now(), 0});
  return true;
}

// A stopped timer delivers nothing more, not even the periods already posted.
bool WindowTimers::stop(HWND window, ULONG timerId) {
  queue_.discard(window, WM_TIMER, timerId);
  return std::erase_if(timers_, [&](const Timer& timer) {
           return timer.window == window && timer.id == timerId;
         }) != 0;
}

bool WindowTimers::running(HWND window, ULONG timerId) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
    return timer.window == window && timer.id == timerId;
  });
}

void WindowTimers::forget(HWND window) {
  std::erase_if(timers_, [window](const Timer& timer) { return timer.window == window; });
}

void WindowTimers::clear() {
  timers_.clear();
}

// A timer is due at start + k x interval, so the schedule does not drift. When the thread comes
// late (busy, stopped), every period it missed is still posted, one message each: the meter
// counts messages, and a busy thread must not cost the user seconds.
void WindowTimers::postDue() {
  IClock::time_point now = clock_->now();
  for (Timer& timer : timers_) {
    const long long periodsDue = (now - timer.start) / timer.interval;
    for (; timer.periodsPosted < periodsDue; ++timer.periodsPosted) {
      queue_.post(timer.window, WM_TIMER, timer.id, 0);
    }
  }
}

std::optional<IClock::time_point> WindowTimers::nextDue() const {
  std::optional<IClock::time_point> next;
  for (const Timer& timer : timers_) {
    IClock::time_point due = timer.start + (timer.periodsPosted + 1) * timer.interval;
    if (!next || due < *next) {
      next = due;
    }
  }
  return next;
}
