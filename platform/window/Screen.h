#pragma once

#include <optional>

#include "platform/base/Clock.h"
#include "platform/base/IGeometry.h"
#include "platform/window/PmTypes.h"

// What of a window changed, so that a screen can bring its peer up to date.
enum class WindowAspect {
  text,  // title of a frame, label of a control, text of a spin field
  enabled,
  visible,
  foreground,
  picture,  // button picture, frame icon, static icon
  checked,
  items,      // list box items
  selection,  // list box or container selection
  spinRange,  // spin range and text limit
  container,  // container columns, rows or view
  focus,
  windowList,  // the frame's entry in the window list came or went
  bounds,
  client,  // a frame's client window
};

// A screen shows the windows of the core and turns the user's input into posted messages
// (through the input operations of WindowSystem). It never dispatches messages itself.
class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual void windowCreated(HWND window) = 0;
  virtual void windowChanged(HWND window, WindowAspect aspect) = 0;
  virtual void windowDestroyed(HWND window) = 0;
  // Waits until input arrives or the deadline passes (no deadline: until input arrives).
  virtual void waitForInput(std::optional<IClock::time_point> deadline) = 0;
  virtual ISize desktopSize() const = 0;
  // Where the mouse pointer is now, in pixels from the desktop's top left.
  virtual IPoint pointerPosition() const = 0;
};
