#pragma once

#include "platform/controls/ISpinButton.h"
#include "platform/controls/ITextControl.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"

// The Setup dialog: the alarm minute and the four switches. OK stores all five settings at once,
// Abbruch none. Runs modally inside its constructor.
class setupdialog : public IFrameWindow, public ICommandHandler {
 public:
  explicit setupdialog(IWindow* owner);
  ~setupdialog() override;

 protected:
  Boolean onCommand(ICommandEvent& event) override;

 private:
  IPushButton okButton;
  ICheckBox acousticAlarmCheck;
  ICheckBox alarmMessageCheck;
  ICheckBox tonePerUnitCheck;
  ICheckBox logEnabledCheck;
  INumericSpinButton alarmMinutesSpin;
};
