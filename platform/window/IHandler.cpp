/*
 * Handlers keep the handles of the windows they serve, but attaching, detaching and default
 * processing all go through the WindowSystem. The WindowSystem is a friend of the handler and so
 * can reach windows_.
 */
#include "platform/window/IHandler.h"

#include <algorithm>

#include "platform/base/IException.h"
#include "platform/window/IWindow.h"
#include "platform/window/WindowSystem.h"

IHandler::~IHandler() {
  // Walks a copy of the list, because each detachHandler may change windows_ while the loop runs
  // over it.
  for (HWND window : std::vector<HWND>(windows_)) {
    WindowSystem::instance().detachHandler(window, this);
  }
}

IString IHandler::asString() const {
  return IString("IHandler");
}

IString IHandler::asDebugInfo() const {
  return IString("IHandler, attached to ") + IString(numberOfWindows()) + " window(s)";
}

IHandler& IHandler::enable(Boolean enabled) {
  enabled_ = enabled;
  return *this;
}

IHandler& IHandler::disable() {
  return enable(false);
}

IHandler& IHandler::handleEventsFor(IWindow* window) {
  // A null window throws at once instead of being skipped quietly.
  if (window == nullptr) {
    throw IInvalidParameter("handleEventsFor needs a window",
                            IExceptionLocation{__FILE__, "IHandler::handleEventsFor", __LINE__});
  }
  WindowSystem::instance().attachHandler(window->handle(), this);
  return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
  if (window == nullptr) {
    throw IInvalidParameter(
        "stopHandlingEventsFor needs a window",
        IExceptionLocation{__FILE__, "IHandler::stopHandlingEventsFor", __LINE__});
  }
  WindowSystem::instance().detachHandler(window->handle(), this);
  return *this;
}

void IHandler::defaultProcedure(IEvent& event) {
  WindowSystem::instance().defaultProcessing(event);
}
