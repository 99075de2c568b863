#pragma once

#include <FL/Fl_Hold_Browser.H>

#include "platform/fltk/FltkPeer.h"

// A list box with a single selection. The user's selection and Enter go to the core, which decides
// what is selected; a selection made by the program shows without a notification.
class FltkListBox : public Fl_Hold_Browser, public FltkPeer {
 public:
  explicit FltkListBox(HWND list);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  int handle(int event) override;

 private:
  static void onSelect(Fl_Widget* list, void*);
  void showItems();
  void showSelection();
};
