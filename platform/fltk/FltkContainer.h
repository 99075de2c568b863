#pragma once

#include <FL/Fl_Table.H>

#include <string>
#include <vector>

#include "platform/fltk/FltkPeer.h"
#include "platform/fltk/FltkTextWidths.h"

// A container in details view: a read-only table with a heading per column, cells aligned and
// separator lines drawn as the column flags say, each column as wide as its widest text, and one
// selected row at most. It draws the cells and the selection straight from the core's view, which
// reads the container's objects. The mouse and the keys of any list (arrows, Page Up and Down,
// Home and End) select and scroll; the selection goes to the core.
class FltkContainer : public Fl_Table, public FltkPeer {
 public:
  explicit FltkContainer(HWND container);
  ~FltkContainer() override;

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  int handle(int event) override;

 protected:
  void draw_cell(TableContext context, int row, int column, int x, int y, int width,
                 int height) override;

 private:
  struct Column {
    std::string heading;  // UTF-8
    ULONG headingFlags;
    ULONG dataFlags;
    friend bool operator==(const Column&, const Column&) = default;
  };

  static void onViewDue(void* container);
  void showView();
  void measureColumns(const ContainerView& view, bool columnsChanged);
  void selectRowUnderPointer();
  bool takeListKey(int key);
  void scrollToRow(long row);
  void scrollSideways(int direction);
  static void scrollTo(Fl_Scrollbar& bar, long position);
  int fullyVisibleRows() const;
  void drawHeading(int column, int x, int y, int width, int height);
  void drawCell(int row, int column, int x, int y, int width, int height);
  void drawSeparatorsBelowRows();
  void drawSeparators(ULONG flags, bool heading, int x, int y, int width, int height);

  std::vector<Column> columns_;
  std::vector<int> widest_;  // per column: its widest text so far
  std::size_t rowsMeasured_ = 0;
  FltkTextWidths textWidths_;
  std::string shownText_;      // the cell being drawn, in UTF-8
  bool viewOutdated_ = false;  // the core's view has changed since the table was made
};
