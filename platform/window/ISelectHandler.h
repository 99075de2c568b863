#pragma once

#include "platform/window/IHandler.h"

// Turns the notifications of a window's controls into two operations: a list box's LN_ENTER goes
// to onEnter, its LN_SELECT (and a button's click) to onSelect. Neither is handled unless
// overridden.
class ISelectHandler : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override;

 protected:
  virtual Boolean onEnter(IControlEvent& event);
  virtual Boolean onSelect(IControlEvent& event);
};
