// The keys of a list with one selected row: where each takes the selection.

#include "platform/fltk/FltkListKeys.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ListKeys, MoveTheSelectionAsInAnyList) {
  struct Case {
    const char* what;
    int key;
    long selected;
    long expected;
  };
  constexpr long rows = 100;
  constexpr long pageRows = 17;  // a page moves by 16 rows
  constexpr Case cases[] = {
      {"Down from none selects the first", FL_Down, -1, 0},
      {"Up from none selects the first", FL_Up, -1, 0},
      {"Down", FL_Down, 5, 6},
      {"Up", FL_Up, 5, 4},
      {"Up stays on the first", FL_Up, 0, 0},
      {"Down stays on the last", FL_Down, 99, 99},
      {"Page Down", FL_Page_Down, 5, 21},
      {"Page Down again", FL_Page_Down, 21, 37},
      {"Page Down stops at the last", FL_Page_Down, 90, 99},
      {"Page Up", FL_Page_Up, 37, 21},
      {"Page Up stops at the first", FL_Page_Up, 10, 0},
      {"Home", FL_Home, 50, 0},
      {"End", FL_End, 50, 99},
      {"End from none", FL_End, -1, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowAfterKey(c.key, c.selected, rows, pageRows), std::optional<long>(c.expected))
        << c.what;
  }
}

TEST(ListKeys, APageOfOneRowStillMoves) {
  EXPECT_EQ(rowAfterKey(FL_Page_Down, 3, 10, 1), std::optional<long>(4));
  EXPECT_EQ(rowAfterKey(FL_Page_Up, 3, 10, 0), std::optional<long>(2));
}

TEST(ListKeys, OtherKeysAndEmptyListsMoveNothing) {
  for (int key : {FL_Enter, FL_Tab, FL_Escape, static_cast<int>('a'), FL_Left, FL_Right}) {
    EXPECT_EQ(rowAfterKey(key, 3, 10, 5), std::nullopt) << key;
  }
  for (int key : {FL_Down, FL_End, FL_Home}) {
    EXPECT_EQ(rowAfterKey(key, -1, 0, 5), std::nullopt) << key;
  }
}

}  // namespace
