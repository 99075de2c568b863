#pragma once

#include "platform/base/IGeometry.h"
#include "platform/window/IWindow.h"

// A spin field: a text field with arrows. The user can type at most `limit` characters.
class IBaseSpinButton : public IWindow {
 public:
  IBaseSpinButton& setLimit(unsigned long limit);
  IBaseSpinButton& setText(const IString& text);  // written as it stands, whatever the limit
  IString text() const;

 protected:
  explicit IBaseSpinButton(HWND existing) : IWindow(existing) {}
};

// A spin field of numbers within a range.
class INumericSpinButton : public IBaseSpinButton {
 public:
  INumericSpinButton(unsigned long id, IWindow* parent) : IBaseSpinButton(childOf(parent, id)) {}
  INumericSpinButton& setRange(const IRange& range, Boolean spinToLowerBound = false);
};
