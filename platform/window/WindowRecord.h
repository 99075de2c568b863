#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/IColor.h"
#include "platform/base/IGeometry.h"
#include "platform/window/PmTypes.h"
#include "platform/window/Resources.h"

class IHandler;
class IWindow;

// One column of a container as the screen shows it.
struct ContainerColumnView {
  std::string heading;
  ULONG headingFlags = 0;  // CFA_* of the heading
  ULONG dataFlags = 0;     // CFA_* of the cells: separators and alignment
};

// The rows of a container as a screen reads them: straight from the container's objects, which
// are neither copied nor converted (a call log can have a million rows).
class IContainerRows {
 public:
  virtual std::size_t rowCount() const = 0;
  // The text of one cell (code page 850): valid until the rows change. Empty past the last column.
  virtual std::string_view cellText(std::size_t row, std::size_t column) const = 0;
  // The texts of one row, column by column, as many as `texts` has room for.
  virtual void rowTexts(std::size_t row, std::span<std::string_view> texts) const = 0;

 protected:
  ~IContainerRows() = default;
};

// What a container shows: its columns, its rows, the selection and the view.
struct ContainerView {
  std::vector<ContainerColumnView> columns;
  const IContainerRows* rows = nullptr;  // null while the container has none
  long selectedRow = -1;
  bool singleSelection = true;
  ULONG attributes = 0;  // CA_* view and heading flags

  std::size_t rowCount() const { return rows != nullptr ? rows->rowCount() : 0; }
  std::string_view cell(std::size_t row, std::size_t column) const {
    return row < rowCount() ? rows->cellText(row, column) : std::string_view();
  }
};

// The core's record of one window. Positions are pixels with a top-left origin: a frame's from the
// desktop's top left, a child's from its frame's top left.
struct WindowRecord {
  HWND handle = 0;
  ULONG id = 0;
  WindowKind kind = WindowKind::frame;
  HWND parent = 0;
  HWND owner = 0;
  ULONG style = 0;
  ULONG frameFlags = 0;    // frames: FCF_* creation flags
  ULONG messageStyle = 0;  // message boxes: MB_* style; 0 for other frames
  IRectangle bounds;
  std::string text;
  bool enabled = true;
  bool visible = false;
  std::optional<IColor> foreground;
  ULONG picture = 0;  // pointer resource of a button, a static icon or a frame's icon
  bool checked = false;
  std::vector<std::string> items;  // list box
  long selection = -1;             // list box: index of the selected item, -1 for none
  long spinLower = 0;
  long spinUpper = 0;
  ULONG textLimit = 0;  // spin field: most characters the user can type; 0 for no limit
  ContainerView container;
  HWND client = 0;  // frames: the client window
  HWND focus = 0;   // frames: the child that has the keyboard focus
  // frames: the user put the focus there (Tab, an arrow or the mouse), not the program or toolkit
  bool focusChosenByUser = false;
  bool inWindowList = false;
  // frames: shown, yet the window manager has taken it off the screen (minimised it)
  bool minimised = false;
  std::vector<HWND> children;       // in creation (tab) order
  std::vector<IHandler*> handlers;  // in attach order; the last is asked first
  IWindow* object = nullptr;        // the window object that stands for this window, if any

  bool isDefaultButton() const { return kind == WindowKind::pushButton && (style & BS_DEFAULT); }
};
