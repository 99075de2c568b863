/*
 * FLTK check box that mirrors the core's record of the box: refresh copies its text or checked
 * state, and a click is passed to the core instead of changing the box.
 */
#include "platform/fltk/FltkCheckBox.h"

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/WindowSystem.h"

FltkCheckBox::FltkCheckBox(HWND box) : Fl_Check_Button(0, 0, 1, 1), FltkPeer(box) {
  labelfont(textFont);
  labelsize(textSize);
  callback(onToggle);
}

void FltkCheckBox::refresh(WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::text:
      // copy_label keeps FLTK's own copy of the label, so the temporary string may go right after.
      copy_label(mnemonicLabel(windowRecord().text).c_str());
      redraw();
      break;
    case WindowAspect::checked:
      showChecked();
      break;
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

void FltkCheckBox::onToggle(Fl_Widget* widget, void*) {
  auto* box = static_cast<FltkCheckBox*>(widget);
  // FLTK has toggled the box already; undo that and let the core toggle it.
  box->showChecked();
  WindowSystem::instance().inputClick(box->hwnd());
}

void FltkCheckBox::showChecked() {
  value(windowRecord().checked ? 1 : 0);
}
