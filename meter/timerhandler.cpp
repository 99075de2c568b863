/*
 * Ties one window timer to the handler's attachment. Attaching starts the timer on the window,
 * detaching stops it, and dispatch passes only that timer's messages to tick. The base tick
 * declines them, while tickhandler hands each one to the main window's onTimer.
 */
#include "meter/timerhandler.h"

#include "meter/meterwindow.h"
#include "platform/window/IApplication.h"
#include "platform/window/IWindow.h"

timerhandler::~timerhandler() = default;

timerhandler& timerhandler::handleEventsFor(IWindow* window) {
  if (window == nullptr) {
    IHandler::handleEventsFor(window);  // raises IInvalidParameter
  }
  // The id is set before the timer starts, so dispatch recognises the first message.
  timerId = meterTimerId;
  WinStartTimer(IThread::current().anchorBlock(), window->handle(), timerId, intervalMilliseconds);
  IHandler::handleEventsFor(window);
  return *this;
}

timerhandler& timerhandler::stopHandlingEventsFor(IWindow* window) {
  if (window == nullptr) {
    IHandler::stopHandlingEventsFor(window);  // raises IInvalidParameter
  }
  WinStopTimer(IThread::current().anchorBlock(), window->handle(), timerId);
  IHandler::stopHandlingEventsFor(window);
  return *this;
}

IBase::Boolean timerhandler::dispatchHandlerEvent(IEvent& event) {
  // Another timer on the same window carries a different id in parameter1, and its messages are
  // passed on.
  if (event.eventId() == WM_TIMER && event.parameter1() == timerId) {
    return tick(event);
  }
  return false;
}

IBase::Boolean timerhandler::tick(IEvent&) {
  return false;
}

tickhandler::~tickhandler() = default;

IBase::Boolean tickhandler::tick(IEvent& event) {
  // A timer message on any other kind of window is left unhandled.
  auto* window = dynamic_cast<meterwindow*>(event.window());
  if (window == nullptr) {
    return false;
  }
  window->onTimer();
  return true;
}
