#pragma once

#include <FL/Fl_Box.H>

#include "platform/fltk/FltkPeer.h"

// A static text: one or more lines in the window's background, aligned as its style says, in its
// foreground colour.
class FltkStaticText : public Fl_Box, public FltkPeer {
 public:
  explicit FltkStaticText(HWND text);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
};
