/*
 * Window objects store only a handle. Every state query and change goes to the WindowSystem record
 * for that handle. The system holds the link from handle to object, which startHandling sets and
 * the destructor removes.
 */
#include "platform/window/IWindow.h"

#include <string>

#include "platform/base/IException.h"
#include "platform/window/WindowSystem.h"

namespace {

class DesktopWindow : public IWindow {
 public:
  // The shared desktop object wraps HWND_DESKTOP without registering; windowWithHandle answers for
  // it directly.
  DesktopWindow() : IWindow(HWND_DESKTOP) {}
};

}  // namespace

IWindow::~IWindow() {
  WindowSystem::instance().unregisterObject(handle_, this);
}

unsigned long IWindow::id() const {
  return WindowSystem::instance().record(handle_).id;
}

bool IWindow::isValid() const {
  return WindowSystem::instance().exists(handle_);
}

IWindow& IWindow::enable(Boolean enabled) {
  WindowSystem::instance().setEnabled(handle_, enabled);
  return *this;
}

IBase::Boolean IWindow::isEnabled() const {
  return WindowSystem::instance().record(handle_).enabled;
}

IWindow& IWindow::show(Boolean visible) {
  WindowSystem::instance().setVisible(handle_, visible);
  return *this;
}

IBase::Boolean IWindow::isVisible() const {
  return WindowSystem::instance().record(handle_).visible;
}

IWindow& IWindow::setFocus() {
  WindowSystem::instance().setFocus(handle_);
  return *this;
}

IRectangle IWindow::rect() const {
  return WindowSystem::instance().record(handle_).bounds;
}

IWindow* IWindow::desktopWindow() {
  static DesktopWindow desktop;
  return &desktop;
}

IWindow* IWindow::windowWithHandle(HWND handle) {
  if (handle == HWND_DESKTOP) {
    return desktopWindow();
  }
  // Handles other than the desktop are looked up among the registered objects.
  return WindowSystem::instance().objectFor(handle);
}

void IWindow::startHandling(HWND window) {
  handle_ = window;
  WindowSystem::instance().registerObject(window, this);
}

HWND IWindow::childOf(IWindow* parent, unsigned long id) {
  // A null parent counts as having no such child and throws the same way.
  HWND child = parent != nullptr ? WindowSystem::instance().childWithId(parent->handle(), id) : 0;
  if (child == 0) {
    throw IInvalidParameter("no control with id " + std::to_string(id),
                            IExceptionLocation{__FILE__, "IWindow::childOf", __LINE__});
  }
  return child;
}
