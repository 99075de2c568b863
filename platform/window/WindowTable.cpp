// The windows of the message thread by handle: their records, the desktop and the screen that
// shows them. Apart from the window system, so that its parts reach the windows without it.
#include "platform/window/WindowTable.h"

#include <string>
#include <utility>

#include "platform/base/IException.h"

namespace {

// Shared by record() and edit(); the message gives the handle in decimal, and the location names
// record() for both.
IInvalidParameter noSuchWindow(HWND window) {
  return IInvalidParameter("no window with handle " + std::to_string(window),
                           IExceptionLocation{__FILE__, "WindowTable::record", __LINE__});
}

}  // namespace

// The desktop exists from construction on, so desktopSize() and exists(HWND_DESKTOP) work before
// any screen is set.
WindowTable::WindowTable() {
  createDesktop();
}

void WindowTable::useScreen(IScreen* screen) {
  screen_ = screen;
  // A null screen leaves the desktop's bounds as they were: 1024 x 768 after createDesktop(), or
  // the size of the last screen.
  if (screen_ != nullptr) {
    edit(HWND_DESKTOP).bounds =
        IRectangle{0, 0, screen_->desktopSize().width, screen_->desktopSize().height};
  }
}

// The order matters: createDesktop() makes a fresh 1024 x 768 desktop, and only the closing
// useScreen(screen_) gives it the current screen's size again.
void WindowTable::clear() {
  windows_.clear();
  // Handles restart here, so a handle kept from before the clear can name a new window (the first
  // new one is 0x100 again).
  nextHandle_ = 0x100;
  createDesktop();
  useScreen(screen_);
}

void WindowTable::createDesktop() {
  auto desktop = std::make_unique<WindowRecord>();
  desktop->handle = HWND_DESKTOP;
  desktop->kind = WindowKind::desktop;
  desktop->visible = true;
  desktop->bounds = IRectangle{0, 0, 1024, 768};
  windows_[HWND_DESKTOP] = std::move(desktop);
}

// Handles come from a counter that only clear() resets: after construction the first window gets
// 0x100 and the next 0x101.
HWND WindowTable::add(WindowRecord prototype) {
  HWND handle = nextHandle_++;
  prototype.handle = handle;
  HWND parent = prototype.parent;
  windows_[handle] = std::make_unique<WindowRecord>(std::move(prototype));
  // A parent of 0 or an unknown handle adds the window to no child list.
  if (parent != 0 && exists(parent)) {
    edit(parent).children.push_back(handle);
  }
  // The record is in the table before the screen hears of it, so the screen can read it.
  if (screen_ != nullptr) {
    screen_->windowCreated(handle);
  }
  return handle;
}

void WindowTable::remove(HWND window) {
  // Raises IInvalidParameter for an unknown window before anything is changed.
  const WindowRecord& doomed = record(window);
  if (exists(doomed.parent)) {
    WindowRecord& parent = edit(doomed.parent);
    std::erase(parent.children, window);
    // The parent keeps no client or focus handle that names a window no longer in the table.
    if (parent.client == window) {
      parent.client = 0;
    }
    if (parent.focus == window) {
      parent.focus = 0;
    }
  }
  // The screen is told while the record still exists, so it can still read it.
  if (screen_ != nullptr) {
    screen_->windowDestroyed(window);
  }
  windows_.erase(window);
}

const WindowRecord& WindowTable::record(HWND window) const {
  auto found = windows_.find(window);
  if (found == windows_.end()) {
    throw noSuchWindow(window);
  }
  return *found->second;
}

WindowRecord& WindowTable::edit(HWND window) {
  auto found = windows_.find(window);
  if (found == windows_.end()) {
    throw noSuchWindow(window);
  }
  return *found->second;
}

void WindowTable::changed(HWND window, WindowAspect aspect) {
  if (screen_ != nullptr) {
    screen_->windowChanged(window, aspect);
  }
}

// Children are searched in child-list order, which is their order of creation, so the first child
// with the id wins.
HWND WindowTable::childWithId(HWND parent, ULONG id) const {
  if (!exists(parent)) {
    return 0;
  }
  for (HWND child : record(parent).children) {
    if (record(child).id == id) {
      return child;
    }
  }
  return 0;
}

// Walks up through the parents; a top-level frame is a frame whose parent is the desktop, and such
// a frame yields itself; 0 when the walk reaches a handle not in the table.
HWND WindowTable::frameOf(HWND window) const {
  while (exists(window)) {
    const WindowRecord& current = record(window);
    if (current.kind == WindowKind::frame && current.parent == HWND_DESKTOP) {
      return window;
    }
    window = current.parent;
  }
  return 0;
}

// The map orders by handle and handles rise with creation, so frames come oldest first.
std::vector<HWND> WindowTable::frames() const {
  std::vector<HWND> result;
  for (const auto& [handle, window] : windows_) {
    if (window->kind == WindowKind::frame && window->parent == HWND_DESKTOP) {
      result.push_back(handle);
    }
  }
  return result;
}

ISize WindowTable::desktopSize() const {
  const IRectangle& bounds = record(HWND_DESKTOP).bounds;
  return ISize{bounds.width, bounds.height};
}
