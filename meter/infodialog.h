#pragma once

#include "platform/controls/ITextControl.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"

// The product-information dialog: the product's name in red beside its icon, and OK.
// Runs modally inside its constructor.
class infodialog : public IFrameWindow, public ICommandHandler {
 public:
  explicit infodialog(IWindow* owner);
  ~infodialog() override;

 protected:
  Boolean onCommand(ICommandEvent& event) override;

 private:
  IStaticText productText;
  IPushButton okButton;
};
