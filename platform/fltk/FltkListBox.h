#pragma once

#include <FL/Fl_Hold_Browser.H>

#include "platform/fltk/FltkPeer.h"

// A list box with a single selection. The user's selection, the keys of a list, a typed
// character and Enter go to the core, which decides what is selected; the selected item is kept
// in view, the list moving as little as it takes. A selection made by the program shows without a
// notification. Only the list's own keys (with the focus on it), its mouse wheel and its scroll
// bar scroll it.
class FltkListBox : public Fl_Hold_Browser, public FltkPeer {
 public:
  explicit FltkListBox(HWND list);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  int handle(int event) override;

 protected:
  void draw() override;

 private:
  static void onSelect(Fl_Widget* list, void*);
  bool takeKey();
  int rowsShown() const;
  int viewHeight() const;
  int rowHeight() const;
  void showSelectedRow();
  void showItems();
  void showPendingItems();
  void showSelection();

  // The items wait until the list is first drawn or used: FLTK measures every item it takes,
  // and the first measure sets up the fonts, which would hold back the window's first showing.
  bool itemsPending_ = false;
};
