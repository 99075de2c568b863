#pragma once

#include <FL/Fl_Check_Button.H>

#include "platform/fltk/FltkPeer.h"

// A check box whose state is the core's: a click asks the core, which toggles the box and tells.
class FltkCheckBox : public Fl_Check_Button, public FltkPeer {
 public:
  explicit FltkCheckBox(HWND box);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;

 private:
  static void onToggle(Fl_Widget* box, void*);
  void showChecked();
};
