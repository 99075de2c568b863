#include "platform/fltk/FltkContainer.h"

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <optional>

#include "platform/controls/ICnrCtl.h"
#include "platform/controls/IContainerColumn.h"
#include "platform/fltk/FltkListKeys.h"
#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int rowHeight = 18;
constexpr int headingHeight = 22;
constexpr int cellPadding = 6;
constexpr int smallestColumnWidth = 24;
constexpr Fl_Color separatorColour = FL_DARK3;

// Where a text stands in its cell, from the column's alignment flags.
Fl_Align alignmentOf(ULONG flags) {
  Fl_Align alignment = FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
  if (flags & CFA_RIGHT) {
    alignment |= FL_ALIGN_RIGHT;
  } else if ((flags & CFA_CENTER) == 0) {
    alignment |= FL_ALIGN_LEFT;
  }
  if (flags & CFA_TOP) {
    alignment |= FL_ALIGN_TOP;
  } else if (flags & CFA_BOTTOM) {
    alignment |= FL_ALIGN_BOTTOM;
  }
  return alignment;
}

}  // namespace

FltkContainer::FltkContainer(HWND container) : Fl_Table(0, 0, 1, 1), FltkPeer(container) {
  end();
  box(FL_DOWN_FRAME);
  color(FL_BACKGROUND2_COLOR);
  col_header_height(headingHeight);
  col_resize(0);
  row_resize(0);
  when(FL_WHEN_NEVER);  // the core hears of a selection from handle()
  // The keys stay with the table when the user has used a scroll bar.
  vscrollbar->visible_focus(0);
  hscrollbar->visible_focus(0);
}

FltkContainer::~FltkContainer() {
  if (viewOutdated_) {
    Fl::remove_check(onViewDue, this);
  }
}

void FltkContainer::refresh(WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::container:
      // The program adds its rows one by one; the table is made once they are all there.
      if (!viewOutdated_) {
        viewOutdated_ = true;
        Fl::add_check(onViewDue, this);
      }
      break;
    case WindowAspect::selection:
      redraw();
      break;
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

int FltkContainer::handle(int event) {
  if (viewOutdated_) {
    onViewDue(this);
  }
  if (event == FL_KEYBOARD && takeListKey(Fl::event_key())) {
    return 1;
  }
  if (event == FL_PUSH && Fl::focus() != this) {
    take_focus();  // a click on a row or a scroll bar leaves the keys with the list
  }
  const int used = Fl_Table::handle(event);
  // A press on a row selects it, and so does dragging onto another (also while the table scrolls
  // on its own because the pointer has left it).
  if ((event == FL_PUSH || event == FL_DRAG) && Fl::event_button() == FL_LEFT_MOUSE) {
    selectRowUnderPointer();
    return 1;
  }
  return used;
}

void FltkContainer::selectRowUnderPointer() {
  int row;
  int column;
  ResizeFlag resizing;
  if (cursor2rowcol(row, column, resizing) == CONTEXT_CELL &&
      row != windowRecord().container.selectedRow) {
    WindowSystem::instance().inputSelect(hwnd(), row);
  }
}

void FltkContainer::draw_cell(TableContext context, int row, int column, int x, int y, int width,
                              int height) {
  // FLTK deletes the widget a little after the window has gone.
  if (!WindowSystem::instance().exists(hwnd())) {
    return;
  }
  switch (context) {
    case CONTEXT_COL_HEADER:
      drawHeading(column, x, y, width, height);
      break;
    case CONTEXT_CELL:
      drawCell(row, column, x, y, width, height);
      break;
    case CONTEXT_ENDPAGE:
      drawSeparatorsBelowRows();
      break;
    default:
      break;
  }
}

// Called by FLTK before it draws and waits.
void FltkContainer::onViewDue(void* container) {
  auto* due = static_cast<FltkContainer*>(container);
  Fl::remove_check(onViewDue, due);
  due->viewOutdated_ = false;
  // The window may have gone since; FLTK deletes its widget a little later.
  if (WindowSystem::instance().exists(due->hwnd())) {
    due->showView();
  }
}

// Takes over the core's columns and the number of its rows; the cells stay with the container.
void FltkContainer::showView() {
  const ContainerView& view = windowRecord().container;
  std::vector<Column> columns;
  for (const ContainerColumnView& column : view.columns) {
    columns.push_back(
        Column{utf8FromCodePage850(column.heading), column.headingFlags, column.dataFlags});
  }
  const bool columnsChanged = columns != columns_;
  columns_ = std::move(columns);
  col_header((view.attributes & CA_DETAILSVIEWTITLES) != 0);
  cols(static_cast<int>(columns_.size()));
  const auto rowCount = static_cast<int>(view.rowCount());
  if (rows() == 0 && rowCount > 0) {
    // New rows take the height of the last one; setting each row's height would cost time
    // with the square of the number of rows.
    rows(1);
    row_height(0, rowHeight);
  }
  rows(rowCount);
  measureColumns(view, columnsChanged);
  redraw();
}

// Every column is as wide as its widest text: the heading or a cell. Only rows not measured
// before are measured, unless the columns have changed.
void FltkContainer::measureColumns(const ContainerView& view, bool columnsChanged) {
  fl_font(textFont, textSize);
  const std::size_t rowCount = view.rowCount();
  if (columnsChanged || rowsMeasured_ > rowCount) {
    widest_.clear();
    for (const Column& column : columns_) {
      widest_.push_back(static_cast<int>(fl_width(column.heading.c_str())));
    }
    rowsMeasured_ = 0;
  }
  std::vector<std::string_view> texts(columns_.size());
  for (std::size_t row = rowsMeasured_; row < rowCount; ++row) {
    view.rows->rowTexts(row, texts);
    for (std::size_t c = 0; c < texts.size(); ++c) {
      widest_[c] = std::max(widest_[c], textWidths_.of(texts[c]));
    }
  }
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    col_width(static_cast<int>(c), std::max(smallestColumnWidth, widest_[c] + 2 * cellPadding));
  }
  rowsMeasured_ = rowCount;
}

// The keys of a list: the core moves the selection, the table brings it into view. Left and Right
// scroll sideways.
bool FltkContainer::takeListKey(int key) {
  if (key == FL_Left || key == FL_Right) {
    scrollSideways(key == FL_Right ? 1 : -1);
    return true;
  }
  const std::optional<ListKey> listKey = listKeyOf(key);
  if (!listKey) {
    return false;
  }
  WindowSystem::instance().inputListKey(hwnd(), *listKey, fullyVisibleRows());
  scrollToRow(windowRecord().container.selectedRow);
  return true;
}

// Scrolls as little as it takes to show the whole row.
void FltkContainer::scrollToRow(long row) {
  if (row < 0 || row >= rows()) {
    return;
  }
  const long top = row * rowHeight;
  const int shownTop = vscrollbar->value();
  long wanted = shownTop;
  if (top < shownTop) {
    wanted = top;
  } else if (top + rowHeight > shownTop + tih) {
    wanted = top + rowHeight - tih;
  }
  scrollTo(*vscrollbar, wanted);
}

// To the start of the next column on the right, or of the column on the left.
void FltkContainer::scrollSideways(int direction) {
  const int shownLeft = hscrollbar->value();
  long wanted = direction > 0 ? static_cast<long>(hscrollbar->maximum()) : 0;
  long start = 0;
  for (int column = 0; column < cols(); ++column) {
    if (direction > 0 && start > shownLeft) {
      wanted = start;
      break;
    }
    if (direction < 0 && start < shownLeft) {
      wanted = start;
    }
    start += col_width(column);
  }
  scrollTo(*hscrollbar, wanted);
}

// Moves a scroll bar as the user would, within its range.
void FltkContainer::scrollTo(Fl_Scrollbar& bar, long position) {
  const long last = std::max(0L, static_cast<long>(bar.maximum()));
  const auto wanted = static_cast<int>(std::clamp(position, 0L, last));
  if (wanted != bar.value()) {
    bar.value(wanted);
    bar.do_callback();
  }
}

int FltkContainer::fullyVisibleRows() const {
  return std::max(1, tih / rowHeight);
}

void FltkContainer::drawHeading(int column, int x, int y, int width, int height) {
  const Column& shown = columns_.at(static_cast<std::size_t>(column));
  fl_push_clip(x, y, width, height);
  // Headings stand on the view's own background; the separator lines set them apart.
  fl_color(color());
  fl_rectf(x, y, width, height);
  fl_font(textFont, textSize);
  fl_color(FL_FOREGROUND_COLOR);
  fl_draw(shown.heading.c_str(), x + cellPadding, y, width - 2 * cellPadding, height,
          alignmentOf(shown.headingFlags), nullptr, 0);
  drawSeparators(shown.dataFlags | shown.headingFlags, true, x, y, width, height);
  fl_pop_clip();
}

void FltkContainer::drawCell(int row, int column, int x, int y, int width, int height) {
  const Column& shown = columns_.at(static_cast<std::size_t>(column));
  const ContainerView& view = windowRecord().container;
  shownText_ = utf8FromCodePage850(
      view.cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column)));
  const bool selected = row == view.selectedRow;
  fl_push_clip(x, y, width, height);
  fl_color(selected ? FL_SELECTION_COLOR : color());
  fl_rectf(x, y, width, height);
  fl_font(textFont, textSize);
  fl_color(selected ? fl_contrast(FL_FOREGROUND_COLOR, FL_SELECTION_COLOR) : FL_FOREGROUND_COLOR);
  fl_draw(shownText_.c_str(), x + cellPadding, y + 1, width - 2 * cellPadding, height - 2,
          alignmentOf(shown.dataFlags), nullptr, 0);
  drawSeparators(shown.dataFlags, false, x, y, width, height);
  fl_pop_clip();
}

// The vertical lines go on down to the bottom of the view, also where there are no rows. The
// table's inside is scrolled by the scroll bars' values, in pixels.
void FltkContainer::drawSeparatorsBelowRows() {
  const int scrolledDown = vscrollbar->value();
  const int scrolledRight = hscrollbar->value();
  int bottomOfRows = tiy - scrolledDown + table_h;
  if (bottomOfRows >= tiy + tih) {
    return;
  }
  fl_push_clip(tix, tiy, tiw, tih);
  fl_color(separatorColour);
  for (int column = 0; column < cols(); ++column) {
    if (columns_.at(static_cast<std::size_t>(column)).dataFlags & CFA_SEPARATOR) {
      int right = tix - scrolledRight + static_cast<int>(col_scroll_position(column)) +
                  col_width(column) - 1;
      fl_yxline(right, std::max(bottomOfRows, tiy), tiy + tih - 1);
    }
  }
  fl_pop_clip();
}

// The vertical line stands at the column's right edge from the heading down through the cells;
// the horizontal one under the heading.
void FltkContainer::drawSeparators(ULONG flags, bool heading, int x, int y, int width, int height) {
  fl_color(separatorColour);
  if (flags & CFA_SEPARATOR) {
    fl_yxline(x + width - 1, y, y + height - 1);
  }
  if (heading && (flags & CFA_HORZSEPARATOR)) {
    fl_xyline(x, y + height - 1, x + width - 1);
  }
}
