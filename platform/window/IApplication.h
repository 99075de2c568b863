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
  // True once such a signal has come: nobody may be there to answer a box.
  bool sessionEnding() const;

  // What the program's end reports to whoever started it; 0 unless set.
  int exitCode() const { return exitCode_; }
  void setExitCode(int code) { exitCode_ = code; }

  // `lastWords` runs when the screen is lost for good (its server has gone), just before the
  // program ends; nothing on the screen can be used by then.
  void whenScreenLost(std::function<void()> lastWords);
  // The screen's report that it has been lost; runs the last words once.
  void screenLost();

 private:
  std::function<void()> lastWords_;
  int exitCode_ = 0;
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
