#pragma once

#include <FL/Fl_Group.H>

#include "platform/fltk/FltkPeer.h"

class Fl_Input;
class Fl_Repeat_Button;

// A spin field: an entry with up and down arrows at its right. What the user types and every step
// of the arrows (or of the Up and Down keys) go to the core, which decides the field's text.
class FltkSpinField : public Fl_Group, public FltkPeer {
 public:
  explicit FltkSpinField(HWND spin);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  void resize(int x, int y, int width, int height) override;

 private:
  static void onTyped(Fl_Widget* entry, void* field);
  static void onArrow(Fl_Widget* arrow, void* field);
  void step(int direction);
  void showText();

  Fl_Input* entry_;
  Fl_Repeat_Button* up_;
  Fl_Repeat_Button* down_;
};
