/*
 * Frame windows are created through the WindowSystem singleton and registered as the object for
 * their handle. Every other operation passes the frame's handle on to the window system.
 */
#include "platform/window/IFrameWindow.h"

#include <string>

#include "platform/base/IException.h"
#include "platform/window/WindowSystem.h"

IFrameWindow::IFrameWindow(unsigned long id, IWindow* parent, IWindow* owner, FrameSource source) {
  WindowSystem& system = WindowSystem::instance();
  // A null parent places the frame on the desktop; a null owner leaves it unowned (handle 0).
  HWND parentHandle = parent != nullptr ? parent->handle() : HWND_DESKTOP;
  HWND ownerHandle = owner != nullptr ? owner->handle() : 0;
  HWND frame = 0;
  if (source != noDialogResource) {
    frame = system.createFrameFromTemplate(id, parentHandle, ownerHandle);
  }
  // Only dialogResource insists on a template. With tryDialogResource a missing template falls
  // through to the standard frame below, and noDialogResource never looks for one.
  if (frame == 0 && source == dialogResource) {
    throw IInvalidParameter("no dialog template " + std::to_string(id),
                            IExceptionLocation{__FILE__, "IFrameWindow::IFrameWindow", __LINE__});
  }
  if (frame == 0) {
    frame = system.createStandardFrame(id, parentHandle, ownerHandle);
  }
  // Registering this object for the handle lets events and windowWithHandle find it.
  startHandling(frame);
}

IFrameWindow::~IFrameWindow() {
  WindowSystem& system = WindowSystem::instance();
  // Destroys the frame only while it exists and this object still stands for it, so a frame
  // already closed, or taken over by another object, is left alone.
  if (system.exists(handle_) && system.objectFor(handle_) == this) {
    system.destroyWindow(handle_);
  }
}

IFrameWindow& IFrameWindow::setIcon(unsigned long pointerId) {
  WindowSystem::instance().setPicture(handle_, pointerId);
  return *this;
}

IFrameWindow& IFrameWindow::addToWindowList() {
  WindowSystem::instance().addToWindowList(handle_);
  return *this;
}

IFrameWindow& IFrameWindow::removeFromWindowList() {
  WindowSystem::instance().removeFromWindowList(handle_);
  return *this;
}

IFrameWindow& IFrameWindow::setClient(IWindow* client) {
  WindowSystem::instance().setClient(handle_, client != nullptr ? client->handle() : 0);
  return *this;
}

IWindow* IFrameWindow::client() const {
  return windowWithHandle(WindowSystem::instance().record(handle_).client);
}

unsigned long IFrameWindow::showModally() {
  return WindowSystem::instance().runModal(handle_);
}

IFrameWindow& IFrameWindow::dismiss(unsigned long result) {
  WindowSystem::instance().dismiss(handle_, result);
  return *this;
}

IBase::Boolean IFrameWindow::isModal() const {
  return WindowSystem::instance().isModal(handle_);
}

IFrameWindow& IFrameWindow::close() {
  WindowSystem::instance().sendMessage(handle_, WM_CLOSE);
  return *this;
}

IRectangle IFrameWindow::nextShellRect() {
  return WindowSystem::instance().nextShellRect();
}
