#include "platform/fltk/FltkListBox.h"

#include <FL/Fl.H>

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/WindowSystem.h"

FltkListBox::FltkListBox(HWND list) : Fl_Hold_Browser(0, 0, 1, 1), FltkPeer(list) {
  textfont(textFont);
  textsize(textSize);
  format_char(0);  // item texts are shown as they are
  when(FL_WHEN_CHANGED);
  callback(onSelect);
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
  // The focus given as the window comes up does not need the items yet.
  if (event != FL_FOCUS && event != FL_UNFOCUS && event != FL_SHOW && event != FL_HIDE) {
    showPendingItems();
  }
  if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
    WindowSystem::instance().setFocus(hwnd());
    WindowSystem::instance().inputListEnter(hwnd());
    return 1;
  }
  return Fl_Hold_Browser::handle(event);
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
  select(line);
  if (!displayed(line)) {
    middleline(line);
  }
}
