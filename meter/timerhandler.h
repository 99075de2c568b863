#pragma once

#include "platform/window/IHandler.h"
#include "platform/window/PmTypes.h"

// Owns one window timer (id 1, every 1000 ms) on the window it handles: attaching starts it,
// detaching stops it, and each of its timer messages goes to tick.
class timerhandler : public IHandler {
 public:
  timerhandler() = default;
  ~timerhandler() override;  // does not stop the timer

  timerhandler& handleEventsFor(IWindow* window) override;
  timerhandler& stopHandlingEventsFor(IWindow* window) override;
  Boolean dispatchHandlerEvent(IEvent& event) override;
  // One timer message; not handled here, so it passes on.
  virtual Boolean tick(IEvent& event);

  ULONG timerId = 0;  // 0 until the first start, then 1 for good

 private:
  static constexpr ULONG meterTimerId = 1;
  static constexpr ULONG intervalMilliseconds = 1000;
};

// Turns every tick into one second of the meter of the main window.
class tickhandler : public timerhandler {
 public:
  ~tickhandler() override;
  Boolean tick(IEvent& event) override;
};
