#pragma once

#include <vector>

#include "platform/base/IBase.h"
#include "platform/base/IString.h"
#include "platform/window/IEvent.h"
#include "platform/window/PmTypes.h"

class IWindow;

// A handler attached to windows: a window offers each message to its handlers, the one attached
// last first; a handler that returns true ends the handling of that message.
class IHandler : public IBase {
 public:
  IHandler() = default;
  IHandler(const IHandler&) = delete;
  IHandler& operator=(const IHandler&) = delete;
  virtual ~IHandler();  // detaches from every window still attached

  virtual IString asString() const;
  virtual IString asDebugInfo() const;
  virtual IHandler& enable(Boolean enabled = true);
  virtual IHandler& disable();
  Boolean isEnabled() const { return enabled_; }

  // Both raise IInvalidParameter for a null window.
  virtual IHandler& handleEventsFor(IWindow* window);
  virtual IHandler& stopHandlingEventsFor(IWindow* window);

  virtual Boolean dispatchHandlerEvent(IEvent& event) = 0;
  // What the window does with an event no handler took (used by handlers that pass events on).
  virtual void defaultProcedure(IEvent& event);

  unsigned long numberOfWindows() const { return windows_.size(); }

 private:
  friend class WindowSystem;
  std::vector<HWND> windows_;
  Boolean enabled_ = true;
};
