/*
 * Declines every container notification, so it reaches default handling.
 */
#include "platform/window/ICnrHandler.h"

IBase::Boolean ICnrHandler::dispatchHandlerEvent(IEvent&) {
  return false;
}
