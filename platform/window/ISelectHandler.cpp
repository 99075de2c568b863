/*
 * Maps WM_CONTROL notifications to onEnter and onSelect, by the kind of control that sent them.
 */
#include "platform/window/ISelectHandler.h"

#include "platform/window/WindowSystem.h"

IBase::Boolean ISelectHandler::dispatchHandlerEvent(IEvent& event) {
  if (event.eventId() != WM_CONTROL) {
    return false;
  }
  IControlEvent control(event);
  WindowSystem& system = WindowSystem::instance();
  // The sender is found among the window's children by control id; an unknown id is left
  // unhandled.
  HWND source = system.childWithId(event.handle(), control.controlId());
  if (source == 0) {
    return false;
  }
  switch (system.record(source).kind) {
    case WindowKind::listBox:
      if (control.notificationId() == LN_ENTER) {
        return onEnter(control);
      }
      if (control.notificationId() == LN_SELECT) {
        return onSelect(control);
      }
      return false;
    case WindowKind::checkBox:
    case WindowKind::pushButton:
      // Check boxes and push buttons use only BN_CLICKED, which goes to onSelect.
      return control.notificationId() == BN_CLICKED ? onSelect(control) : false;
    default:
      return false;
  }
}

IBase::Boolean ISelectHandler::onEnter(IControlEvent&) {
  return false;
}

IBase::Boolean ISelectHandler::onSelect(IControlEvent&) {
  return false;
}
