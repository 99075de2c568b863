#pragma once

#include "platform/window/IHandler.h"

// The notifications of container controls. This program reacts to none of them, so every one
// passes on to the window's default handling.
class ICnrHandler : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override;
};
