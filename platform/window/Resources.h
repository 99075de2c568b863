#pragma once

#include <cstddef>
#include <span>

// The program's bound-in resources: dialog templates and pointer pictures, looked up by id.
// The program hands its tables to IResourceLibrary once at start; nothing here knows the program.

enum class WindowKind {
  desktop,
  frame,
  staticText,
  groupBox,
  staticIcon,
  pushButton,
  checkBox,
  listBox,
  spinButton,
  container,
};

// One window of a dialog template. Position and size are dialog units from the lower left of the
// parent. `picture` is the pointer resource a static icon shows (0 for none).
struct DialogItem {
  unsigned long id;
  WindowKind kind;
  int x, y, cx, cy;
  unsigned long style;
  const char* text;  // code page 850 as bound in; all of today's texts are ASCII
  unsigned long picture = 0;
};

// A dialog template: its frame, then the children in template (and tab) order.
struct DialogTemplate {
  DialogItem frame;
  unsigned long frameFlags;  // FCF_* creation flags of the frame
  std::span<const DialogItem> children;
};

// A pointer picture: a 32 x 32 image and an optional 40 x 40 one for screens of 1024 x 768 and
// more. Both are XPM data (16 colours, "None" for the transparent background).
struct PointerPicture {
  unsigned long id;
  const char* const* xpm32;
  const char* const* xpm40 = nullptr;
};

struct ResourceTable {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const PointerPicture> pointers;
};

class IResourceLibrary {
 public:
  // Makes `table` the program's resources; it must outlive every window.
  static void use(const ResourceTable& table);
  static const DialogTemplate* dialog(unsigned long id);   // null when there is none
  static const PointerPicture* pointer(unsigned long id);  // null when there is none
};
