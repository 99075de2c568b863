/*
 * Text, colour, picture and check state of template controls, each forwarded to the window system
 * by the control's handle; getters read the system's record for that handle.
 */
#include "platform/controls/ITextControl.h"

#include "platform/window/WindowSystem.h"

ITextControl& ITextControl::setText(const IString& text) {
  WindowSystem::instance().setText(handle_, text.str());
  return *this;
}

IString ITextControl::text() const {
  return IString(WindowSystem::instance().record(handle_).text);
}

ITextControl& ITextControl::setForegroundColor(const IColor& colour) {
  WindowSystem::instance().setForeground(handle_, colour);
  return *this;
}

IGraphicPushButton& IGraphicPushButton::setGraphic(unsigned long pointerId) {
  WindowSystem::instance().setPicture(handle_, pointerId);
  return *this;
}

// Returns the box itself so calls can be chained; deselect is select(false).
ICheckBox& ICheckBox::select(Boolean checked) {
  WindowSystem::instance().setChecked(handle_, checked);
  return *this;
}

IBase::Boolean ICheckBox::isSelected() const {
  return WindowSystem::instance().record(handle_).checked;
}
