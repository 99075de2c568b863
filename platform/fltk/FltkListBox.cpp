#include "platform/fltk/FltkListBox.h"

#include <FL/Fl.H>

#include <algorithm>
#include <optional>

#include "platform/fltk/FltkListKeys.h"
#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/ListKeys.h"
#include "platform/window/WindowSystem.h"

FltkListBox::FltkListBox(HWND list) : Fl_Hold_Browser(0, 0, 1, 1), FltkPeer(list) {
  textfont(textFont);
  textsize(textSize);
  format_char(0);  // item texts are shown as they are
  when(FL_WHEN_CHANGED);
  callback(onSelect);
  // The keys stay with the list when the user has used a scroll bar.
  scrollbar.visible_focus(0);
  hscrollbar.visible_focus(0);
}

void FltkListBox::refresh(WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::items:
      itemsPending_ = true;
      redraw();
      break;
    case WindowAspect::selection:
      showSelection();
      break;
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

int FltkListBox::handle(int event) {
  // A key that no control took comes to every control as a shortcut, and the scroll bar would
  // scroll the list away from its selection for it. The list has no shortcuts: its keys are its
  // own only while it has the focus.
  if (event == FL_SHORTCUT) {
    return 0;
  }
  // The same for the mouse wheel, which FLTK offers to every control when the one under the
  // pointer does not take it: the list's wheel is the one turned over it.
  if (event == FL_MOUSEWHEEL && !Fl::event_inside(this)) {
    return 0;
  }
  // The focus given as the window comes up does not need the items yet.
  if (event != FL_FOCUS && event != FL_UNFOCUS && event != FL_SHOW && event != FL_HIDE) {
    showPendingItems();
  }
  if (event == FL_KEYBOARD && takeKey()) {
    return 1;
  }
  if (event == FL_PUSH && Fl::focus() != this) {
    take_focus();  // a click on an item or a scroll bar leaves the keys with the list
  }
  const int used = Fl_Hold_Browser::handle(event);
  // A mouse move makes a scroll bar under the pointer the control below the mouse, and FLTK asks
  // that one first for a key the focused control left: the list stays below the mouse instead.
  if (Fl::belowmouse() == &scrollbar || Fl::belowmouse() == &hscrollbar) {
    Fl::belowmouse(this);
  }
  return used;
}

// Enter, the keys of a list and a typed character (without Ctrl or Alt) go to the core; any other
// key (Tab among them) is left to the toolkit.
bool FltkListBox::takeKey() {
  WindowSystem& system = WindowSystem::instance();
  const int key = Fl::event_key();
  if (key == FL_Enter || key == FL_KP_Enter) {
    system.setFocus(hwnd());
    system.inputListEnter(hwnd());
    return true;
  }
  if (const std::optional<ListKey> listKey = listKeyOf(key)) {
    system.inputListKey(hwnd(), *listKey, rowsShown());
  } else if (const std::optional<char> typed = typedCodePage850(Fl::event_text());
             typed && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
    system.inputListCharacter(hwnd(), *typed);
  } else {
    return false;
  }
  // Also when the selection stayed: the user may have scrolled it away.
  showSelectedRow();
  return true;
}

// Whole items only.
int FltkListBox::rowsShown() const {
  return std::max(1, viewHeight() / rowHeight());
}

int FltkListBox::viewHeight() const {
  int x, y, width, height;
  bbox(x, y, width, height);
  return height;
}

// Every item has the one font of the list, so every row is as high as the first.
int FltkListBox::rowHeight() const {
  void* first = item_first();
  return std::max(1, first != nullptr ? item_height(first) : incr_height());
}

// Scrolls as little as it takes to show the selected item whole, onto a row's edge.
void FltkListBox::showSelectedRow() {
  if (value() > 0) {
    position(static_cast<int>(
        topShowingRow(value() - 1, position(), rowHeight(), viewHeight(), size())));
  }
}

void FltkListBox::onSelect(Fl_Widget* widget, void*) {
  auto* list = static_cast<FltkListBox*>(widget);
  if (list->value() > 0) {
    WindowSystem::instance().inputSelect(list->hwnd(), list->value() - 1);
  }
  // The core may have refused (or FLTK cleared the selection): show what the core holds.
  list->showSelection();
}

void FltkListBox::draw() {
  showPendingItems();
  Fl_Hold_Browser::draw();
}

void FltkListBox::showPendingItems() {
  if (itemsPending_) {
    itemsPending_ = false;
    showItems();
  }
}

void FltkListBox::showItems() {
  clear();
  for (const std::string& item : windowRecord().items) {
    add(utf8FromCodePage850(item).c_str());
  }
  showSelection();
}

void FltkListBox::showSelection() {
  if (itemsPending_) {
    return;  // shown with the items
  }
  long selection = windowRecord().selection;
  int line = selection >= 0 && selection < size() ? static_cast<int>(selection) + 1 : 0;
  if (line == value()) {
    return;
  }
  if (line == 0) {
    deselect();
    return;
  }
  // FLTK centres the item it selects; the list moves only as far as the item needs.
  const int top = position();
  select(line);
  position(top);
  showSelectedRow();
}
