// The windows of the message thread by handle: their records, the desktop and the screen that
// shows them. Apart from the window system, so that its parts reach the windows without it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/IGeometry.h"
#include "platform/window/PmTypes.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowRecord.h"

class WindowTable {
 public:
  WindowTable();  // the desktop alone

  // The screen that shows the windows; the desktop takes its size. Null: no screen.
  void useScreen(IScreen* screen);
  IScreen* screen() const { return screen_; }
  // Forgets every window, the screen not told, and starts again with the desktop alone.
  void clear();

  // A new handle for the window, in its parent's child list, shown on the screen.
  HWND add(WindowRecord prototype);
  // Takes the window out of its parent, off the screen and out of the table.
  void remove(HWND window);

  bool exists(HWND window) const { return windows_.count(window) != 0; }
  const WindowRecord& record(HWND window) const;  // raises IInvalidParameter for no such window
  WindowRecord& edit(HWND window);                // the same, to change it; then call changed()
  // Tells the screen what of the window changed.
  void changed(HWND window, WindowAspect aspect);

  HWND childWithId(HWND parent, ULONG id) const;  // 0 when there is none
  HWND frameOf(HWND window) const;                // the top-level frame that holds the window
  std::vector<HWND> frames() const;               // top-level frames, oldest first
  ISize desktopSize() const;

 private:
  void createDesktop();

  std::map<HWND, std::unique_ptr<WindowRecord>> windows_;
  IScreen* screen_ = nullptr;
  HWND nextHandle_ = 0x100;
};
