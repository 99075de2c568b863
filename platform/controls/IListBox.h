#pragma once

#include "platform/window/IWindow.h"

// A list of texts with one selected item.
class IBaseListBox : public IWindow {
 public:
  static constexpr unsigned long end = static_cast<unsigned long>(-1);
  static constexpr long notFound = -1;

  IBaseListBox& select(unsigned long index, Boolean selected = true);
  long selection() const;  // index of the first selected item, notFound when none
  unsigned long count() const;
  IString itemText(unsigned long index) const;

 protected:
  explicit IBaseListBox(HWND existing) : IWindow(existing) {}
};

class IListBox : public IBaseListBox {
 public:
  IListBox(unsigned long id, IWindow* parent) : IBaseListBox(childOf(parent, id)) {}
  // Inserts `text` before item `index`; `end` appends it.
  IListBox& add(unsigned long index, const char* text);
};
