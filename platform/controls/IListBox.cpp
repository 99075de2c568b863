/*
 * List box calls forwarded to the window system by the list's handle; reads come from the system's
 * record of the list.
 */
#include "platform/controls/IListBox.h"

#include "platform/window/WindowSystem.h"

IBaseListBox& IBaseListBox::select(unsigned long index, Boolean selected) {
  WindowSystem& system = WindowSystem::instance();
  if (selected) {
    system.selectItem(handle_, static_cast<long>(index));
  }
  return *this;
}

long IBaseListBox::selection() const {
  return WindowSystem::instance().record(handle_).selection;
}

unsigned long IBaseListBox::count() const {
  return WindowSystem::instance().record(handle_).items.size();
}

IString IBaseListBox::itemText(unsigned long index) const {
  const auto& items = WindowSystem::instance().record(handle_).items;
  // An index past the last item gives an empty text rather than failing.
  return index < items.size() ? IString(items[index]) : IString();
}

IListBox& IListBox::add(unsigned long index, const char* text) {
  // end, the largest unsigned long, goes to the system as position -1; other indexes are passed as
  // they stand.
  long position = index == end ? -1 : static_cast<long>(index);
  WindowSystem::instance().addItem(handle_, position, text != nullptr ? text : "");
  return *this;
}
