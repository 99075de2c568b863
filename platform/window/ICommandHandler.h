#pragma once

#include "platform/window/IHandler.h"

// Hands WM_COMMAND to onCommand and WM_SYSCOMMAND to onSystemCommand; neither is handled unless
// overridden.
class ICommandHandler : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override;

 protected:
  virtual Boolean onCommand(ICommandEvent& event);
  virtual Boolean onSystemCommand(ICommandEvent& event);
};
