#pragma once

#include <functional>

#include "platform/window/PmTypes.h"

class IWindow;

// The application of this thread and its message loop.
class ICurrentApplication {
 public:
  // Dispatches the thread's messages until a quit message that names no window arrives; the
  // window system posts one when the last frame is destroyed.
  void run();

  // When the session ends the program (SIGTERM, SIGHUP, SIGINT), `frame` is closed as the
  // window manager's close does, its modal windows first.
  void closeOnTermination(const IWindow& frame);

  // `lastWords` runs when the screen is lost for good (its server has gone), just before the
  // program ends; nothing on the screen can be used by then.
  void whenScreenLost(std::function<void()> lastWords);
  // The screen's report that it has been lost; runs the last words once.
  void screenLost();

 private:
  std::function<void()> lastWords_;
};

class IApplication {
 public:
  static ICurrentApplication& current();
};

class ICurrentThread {
 public:
  HAB anchorBlock() const { return 1; }
};

class IThread {
 public:
  static ICurrentThread& current();
};
