#pragma once

#include <chrono>

// The monotonic clock that window timers run on. The program uses the real one; tests a manual one.
class IClock {
 public:
  using duration = std::chrono::milliseconds;
  using time_point = std::chrono::time_point<std::chrono::steady_clock, duration>;
  virtual ~IClock() = default;
  virtual time_point now() const = 0;
};

class SystemClock : public IClock {
 public:
  time_point now() const override;
};

// Stands still until advanced; tests move it a second at a time.
class ManualClock : public IClock {
 public:
  time_point now() const override { return now_; }
  void advance(duration step) { now_ += step; }

 private:
  time_point now_{};
};
