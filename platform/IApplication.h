#pragma once

#include "platform/PmTypes.h"

// The application of this thread and its message loop.
class ICurrentApplication {
 public:
  // Dispatches the thread's messages until a quit message that names no window arrives; the
  // window system posts one when the last frame is destroyed.
  void run();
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
