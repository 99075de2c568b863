#pragma once

#include <FL/Fl_Box.H>

#include <string>

#include "platform/fltk/FltkPeer.h"

// A group box: an engraved frame around other controls, its text (if any) set into the top line.
// It paints nothing inside, so the controls it frames stay visible whatever the drawing order.
class FltkGroupBox : public Fl_Box, public FltkPeer {
 public:
  explicit FltkGroupBox(HWND group);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  void draw() override;

 private:
  std::string text_;  // UTF-8
};
