/*
 * Spin button calls that write to and read from the window system's record of the field, found by
 * its handle.
 */
#include "platform/controls/ISpinButton.h"

#include "platform/window/WindowSystem.h"

IBaseSpinButton& IBaseSpinButton::setLimit(unsigned long limit) {
  WindowSystem::instance().setTextLimit(handle_, limit);
  return *this;
}

IBaseSpinButton& IBaseSpinButton::setText(const IString& text) {
  WindowSystem::instance().setText(handle_, text.str());
  return *this;
}

IString IBaseSpinButton::text() const {
  return IString(WindowSystem::instance().record(handle_).text);
}

INumericSpinButton& INumericSpinButton::setRange(const IRange& range, Boolean spinToLowerBound) {
  WindowSystem& system = WindowSystem::instance();
  system.setSpinRange(handle_, range.lowerBound(), range.upperBound());
  // The field shows the lower bound only when asked: a range of 5 to 20 shows "5". Otherwise its
  // text stays as it was.
  if (spinToLowerBound) {
    system.setText(handle_, std::to_string(range.lowerBound()));
  }
  return *this;
}
