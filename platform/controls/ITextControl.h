#pragma once

#include "platform/base/IColor.h"
#include "platform/window/IWindow.h"

// A control with a text: static texts, buttons, check boxes.
class ITextControl : public IWindow {
 public:
  virtual ITextControl& setText(const IString& text);
  IString text() const;
  ITextControl& setForegroundColor(const IColor& colour);

 protected:
  explicit ITextControl(HWND existing) : IWindow(existing) {}
};

// A control of a template, reached by its id.
class IStaticText : public ITextControl {
 public:
  IStaticText(unsigned long id, IWindow* parent) : ITextControl(childOf(parent, id)) {}
};

class IPushButton : public ITextControl {
 public:
  IPushButton(unsigned long id, IWindow* parent) : ITextControl(childOf(parent, id)) {}
};

// A push button that shows a pointer picture.
class IGraphicPushButton : public IPushButton {
 public:
  IGraphicPushButton(unsigned long id, IWindow* parent) : IPushButton(id, parent) {}
  IGraphicPushButton& setGraphic(unsigned long pointerId);
};

class ICheckBox : public ITextControl {
 public:
  ICheckBox(unsigned long id, IWindow* parent) : ITextControl(childOf(parent, id)) {}
  ICheckBox& select(Boolean checked = true);
  ICheckBox& deselect() { return select(false); }
  Boolean isSelected() const;
};
