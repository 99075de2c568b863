#pragma once

#include <FL/Fl_Box.H>

#include "platform/fltk/FltkPeer.h"

// A static icon: a pointer picture of the program, or the information or error sign of a
// message box.
class FltkStaticIcon : public Fl_Box, public FltkPeer {
 public:
  explicit FltkStaticIcon(HWND icon);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  void draw() override;

 private:
  void drawSign(Fl_Color colour, const char* mark);

  ULONG picture_ = 0;
};
