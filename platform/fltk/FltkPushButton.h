#pragma once

#include <FL/Fl_Button.H>

#include "platform/fltk/FltkPeer.h"

// A push button: its pointer picture, or its text with the "~" mnemonic. The default push button
// of a dialog has a darker border.
class FltkPushButton : public Fl_Button, public FltkPeer {
 public:
  explicit FltkPushButton(HWND button);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  void draw() override;

 private:
  static void onPress(Fl_Widget* button, void*);
  void showFace();

  const bool isDefault_;
};
