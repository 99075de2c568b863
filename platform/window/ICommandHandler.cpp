/*
 * Splits command messages by id into the two overridable hooks. The base hooks and any other
 * message return false, which leaves the message to later handlers or the default.
 */
#include "platform/window/ICommandHandler.h"

IBase::Boolean ICommandHandler::dispatchHandlerEvent(IEvent& event) {
  if (event.eventId() == WM_COMMAND) {
    ICommandEvent command(event);
    return onCommand(command);
  }
  if (event.eventId() == WM_SYSCOMMAND) {
    ICommandEvent command(event);
    return onSystemCommand(command);
  }
  return false;
}

IBase::Boolean ICommandHandler::onCommand(ICommandEvent&) {
  return false;
}

IBase::Boolean ICommandHandler::onSystemCommand(ICommandEvent&) {
  return false;
}
