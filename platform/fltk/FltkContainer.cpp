#include "platform/fltk/FltkContainer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/ICnrCtl.h"
#include "platform/IContainerColumn.h"
#include "platform/WindowSystem.h"
#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"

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

bool isSelectingEvent(int event) {
  return event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE || event == FL_KEYBOARD;
}

}  // namespace

FltkContainer::FltkContainer(HWND container) : Fl_Table_Row(0, 0, 1, 1), FltkPeer(container) {
  end();
  box(FL_DOWN_FRAME);
  color(FL_BACKGROUND2_COLOR);
  col_header_height(headingHeight);
  col_resize(0);
  row_resize(0);
  type(SELECT_SINGLE);
  when(FL_WHEN_NEVER);  // the core hears of a selection from handle()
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
      if (!viewOutdated_) {
        showSelection();
      }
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
  int used = Fl_Table_Row::handle(event);
  if (isSelectingEvent(event)) {
    long shown = selectedRowShown();
    if (shown != windowRecord().container.selectedRow) {
      WindowSystem::instance().inputSelect(hwnd(), shown);
      showSelection();  // the core may have refused
    }
  }
  return used;
}

void FltkContainer::draw_cell(TableContext context, int row, int column, int x, int y, int width,
                              int height) {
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

// Takes over the core's columns and rows; every column is as wide as its widest text.
void FltkContainer::showView() {
  const ContainerView& view = windowRecord().container;
  columns_.clear();
  for (const ContainerColumnView& column : view.columns) {
    columns_.push_back(
        Column{utf8FromCodePage850(column.heading), column.headingFlags, column.dataFlags});
  }
  rows_.clear();
  for (const std::vector<std::string>& cells : view.rows) {
    std::vector<std::string>& row = rows_.emplace_back();
    for (const std::string& cell : cells) {
      row.push_back(utf8FromCodePage850(cell));
    }
  }
  type(view.singleSelection ? SELECT_SINGLE : SELECT_MULTI);
  col_header((view.attributes & CA_DETAILSVIEWTITLES) != 0);
  cols(static_cast<int>(columns_.size()));
  if (rows() == 0 && !rows_.empty()) {
    // New rows take the height of the last one; setting each row's height would cost time
    // with the square of the number of rows.
    rows(1);
    row_height(0, rowHeight);
  }
  rows(static_cast<int>(rows_.size()));

  fl_font(textFont, textSize);
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    double widest = fl_width(columns_[c].heading.c_str());
    for (const std::vector<std::string>& row : rows_) {
      if (c < row.size()) {
        widest = std::max(widest, fl_width(row[c].c_str()));
      }
    }
    col_width(static_cast<int>(c),
              std::max(smallestColumnWidth, static_cast<int>(widest) + 2 * cellPadding));
  }
  showSelection();
  redraw();
}

void FltkContainer::showSelection() {
  long selected = windowRecord().container.selectedRow;
  if (selectedRowShown() == selected) {
    return;
  }
  select_all_rows(0);
  if (selected >= 0 && selected < rows()) {
    select_row(static_cast<int>(selected), 1);
  }
}

long FltkContainer::selectedRowShown() {
  for (int row = 0; row < rows(); ++row) {
    if (row_selected(row) == 1) {
      return row;
    }
  }
  return -1;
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
  const std::vector<std::string>& cells = rows_.at(static_cast<std::size_t>(row));
  const std::string& text = static_cast<std::size_t>(column) < cells.size()
                                ? cells[static_cast<std::size_t>(column)]
                                : std::string();
  bool selected = row_selected(row) == 1;
  fl_push_clip(x, y, width, height);
  fl_color(selected ? FL_SELECTION_COLOR : color());
  fl_rectf(x, y, width, height);
  fl_font(textFont, textSize);
  fl_color(selected ? fl_contrast(FL_FOREGROUND_COLOR, FL_SELECTION_COLOR) : FL_FOREGROUND_COLOR);
  fl_draw(text.c_str(), x + cellPadding, y + 1, width - 2 * cellPadding, height - 2,
          alignmentOf(shown.dataFlags), nullptr, 0);
  drawSeparators(shown.dataFlags, false, x, y, width, height);
  fl_pop_clip();
}

// The vertical lines go on down to the bottom of the view, also where there are no rows.
void FltkContainer::drawSeparatorsBelowRows() {
  int bottomOfRows = tiy - toprow_scrollpos + table_h;
  if (bottomOfRows >= tiy + tih) {
    return;
  }
  fl_push_clip(tix, tiy, tiw, tih);
  fl_color(separatorColour);
  for (int column = 0; column < cols(); ++column) {
    if (columns_.at(static_cast<std::size_t>(column)).dataFlags & CFA_SEPARATOR) {
      int right = tix - leftcol_scrollpos + static_cast<int>(col_scroll_position(column)) +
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
