#pragma once

#include <FL/Fl_Table_Row.H>

#include <string>
#include <vector>

#include "platform/fltk/FltkPeer.h"

// A container in details view: a read-only table with a heading per column, cells aligned and
// separator lines drawn as the column flags say, each column as wide as its widest text, and one
// selected row at most. The user's selection goes to the core.
class FltkContainer : public Fl_Table_Row, public FltkPeer {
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
  };

  static void onViewDue(void* container);
  void showView();
  void showSelection();
  long selectedRowShown();
  void drawHeading(int column, int x, int y, int width, int height);
  void drawCell(int row, int column, int x, int y, int width, int height);
  void drawSeparatorsBelowRows();
  void drawSeparators(ULONG flags, bool heading, int x, int y, int width, int height);

  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;  // UTF-8
  bool viewOutdated_ = false;  // the core's view has changed since the table was made
};
