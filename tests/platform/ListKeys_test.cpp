// The keys of a list with one selected row, and the characters typed into a list box: where each
// takes the selection.

#include "platform/window/ListKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ListKeys, MoveTheSelectionAsInAnyList) {
  struct Case {
    const char* what;
    ListKey key;
    long selected;
    long expected;
  };
  constexpr long rows = 100;
  constexpr long pageRows = 17;  // a page moves by 16 rows
  // Page Down from 5 gives 5 + 16 = 21, then 37; from 90 it would pass row 99, so it stops there.
  constexpr Case cases[] = {
      {"Down from none selects the first", ListKey::down, -1, 0},
      {"Up from none selects the first", ListKey::up, -1, 0},
      {"Down", ListKey::down, 5, 6},
      {"Up", ListKey::up, 5, 4},
      {"Up stays on the first", ListKey::up, 0, 0},
      {"Down stays on the last", ListKey::down, 99, 99},
      {"Page Down", ListKey::pageDown, 5, 21},
      {"Page Down again", ListKey::pageDown, 21, 37},
      {"Page Down stops at the last", ListKey::pageDown, 90, 99},
      {"Page Up", ListKey::pageUp, 37, 21},
      {"Page Up stops at the first", ListKey::pageUp, 10, 0},
      {"Home", ListKey::home, 50, 0},
      {"End", ListKey::end, 50, 99},
      {"End from none", ListKey::end, -1, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowAfterKey(c.key, c.selected, rows, pageRows), std::optional<long>(c.expected))
        << c.what;
  }
}

TEST(ListKeys, APageOfOneRowStillMoves) {
  // A page of 1 row, or even 0, still moves by one row.
  EXPECT_EQ(rowAfterKey(ListKey::pageDown, 3, 10, 1), std::optional<long>(4));
  EXPECT_EQ(rowAfterKey(ListKey::pageUp, 3, 10, 0), std::optional<long>(2));
}

TEST(ListKeys, AnEmptyListMovesNothing) {
  for (ListKey key : {ListKey::down, ListKey::end, ListKey::home, ListKey::pageDown}) {
    EXPECT_EQ(rowAfterKey(key, -1, 0, 5), std::nullopt);
  }
}

// The zone list: 21 rows of 15 pixels in a view of 92, which holds six whole rows; the last
// view shows rows 15 to 20 from 225 down.
constexpr long rowHeight = 15;
constexpr long viewHeight = 92;
constexpr long zones = 21;
// Six rows take 90 of the 92 pixels; 225 is row 15's top, and rows 15 to 20 end at 315, two pixels
// short of the view's bottom at 317.
constexpr long lastTop = 225;

TEST(ListKeys, TheSelectedRowComesIntoViewScrollingAsLittleAsItTakes) {
  struct Case {
    const char* what;
    long row;
    long top;
    long expected;
  };
  // Results are the new top in pixels. A row below the view becomes the bottom whole row, with top
  // = (row − 5) × 15, so row 12 gives 105, and a row above becomes the top row, so row 3 gives 45.
  // Top 223 is 315 − 92, where the view ends at the last row's bottom. Row 16 from 262 would go to
  // 240, but that lies past the last top, so it comes back to 225.
  constexpr Case cases[] = {
      {"the top row stays", 0, 0, 0},
      {"the bottom row stays", 5, 0, 0},
      {"a row cut at the bottom comes onto the bottom row", 6, 0, 15},
      {"a row far below comes onto the bottom row", 12, 0, 105},
      {"the last row from the top: on the bottom row, no empty rows", 20, 0, lastTop},
      {"a row cut at the top comes onto the top row", 6, 100, 90},
      {"a row far above comes onto the top row", 3, 105, 45},
      {"the first row from the end", 0, lastTop, 0},
      {"between rows, a row wholly shown stays", 7, 100, 100},
      {"between rows, the last row wholly shown stays", 11, 88, 88},
      {"between rows, a row cut at the bottom: onto a row's edge", 12, 100, 105},
      {"the end as the scroll bar leaves it: the last row stays", 20, 223, 223},
      {"the end as the scroll bar leaves it: the row cut at the top", 14, 223, 210},
      {"a list scrolled past its end comes back to the end", 16, 262, lastTop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(topShowingRow(c.row, c.top, rowHeight, viewHeight, zones), c.expected) << c.what;
  }
}

TEST(ListKeys, AListThatHoldsAllItsRowsStaysAtItsStart) {
  for (long row = 0; row < 6; ++row) {
    // Six rows of 15 pixels fit in 92, so every row is already shown from the top and nothing
    // scrolls.
    EXPECT_EQ(topShowingRow(row, 0, rowHeight, viewHeight, 6), 0) << row;
  }
  EXPECT_EQ(topShowingRow(5, 0, rowHeight, 90, 6), 0) << "six rows that fill the view exactly";
  // Four rows fit, so the only valid top is 0, and from 20 the list returns there.
  EXPECT_EQ(topShowingRow(0, 20, rowHeight, viewHeight, 4), 0)
      << "scrolled away: back to the start";
}

TEST(ListKeys, NoRowSelectedMovesNothing) {
  // A row of −1, a row one past the last, or an empty list leaves the top as it is.
  EXPECT_EQ(topShowingRow(-1, 40, rowHeight, viewHeight, zones), 40);
  EXPECT_EQ(topShowingRow(zones, 40, rowHeight, viewHeight, zones), 40);
  EXPECT_EQ(topShowingRow(0, 40, rowHeight, viewHeight, 0), 40);
}

TEST(ListKeys, AViewLowerThanARowShowsTheRowsTopAndStaysThere) {
  // The 10-pixel view cannot hold row 3, which spans 45 to 60, so it shows the row's top; the
  // second call checks that this result is stable and does not move again.
  const long top = topShowingRow(3, 0, rowHeight, 10, zones);
  EXPECT_EQ(top, 45);
  EXPECT_EQ(topShowingRow(3, top, rowHeight, 10, zones), top);
}

// From every place the list may stand, for every row: the row ends wholly shown, the list stays
// within its rows, and a list that moved stands on a row's edge as near to where it was as that
// allows.
TEST(ListKeys, FromAnyPlaceTheRowEndsWhollyShownAndTheListMovesTheLeast) {
  // A row is wholly shown when its top edge is at or below the view's top and its bottom edge is
  // at or above the view's bottom.
  const auto wholly = [](long row, long top) {
    return row * rowHeight >= top && (row + 1) * rowHeight <= top + viewHeight;
  };
  // Tops run two rows past the last top, to 255, so places beyond the end are tried too.
  for (long top = 0; top <= lastTop + 2 * rowHeight; ++top) {
    for (long row = 0; row < zones; ++row) {
      const long shown = topShowingRow(row, top, rowHeight, viewHeight, zones);
      ASSERT_TRUE(wholly(row, shown)) << "row " << row << " from " << top;
      if (shown == top) {
        continue;
      }
      ASSERT_FALSE(wholly(row, top)) << "row " << row << " from " << top << " moved";
      ASSERT_EQ(shown % rowHeight, 0) << "row " << row << " from " << top;
      ASSERT_LE(shown, lastTop) << "row " << row << " from " << top;
      // Every row-edge top in range that is strictly nearer the old top must fail to show the row,
      // so no smaller scroll would have done.
      for (long nearer = 0; nearer <= lastTop; nearer += rowHeight) {
        if (std::abs(nearer - top) < std::abs(shown - top)) {
          ASSERT_FALSE(wholly(row, nearer)) << "row " << row << " from " << top;
        }
      }
    }
  }
}

TEST(ListKeys, ATypedCharacterSelectsTheNextItemStartingWithItRoundToTheFirst) {
  const std::vector<std::string> items = {"Ort",    "Region 50km", "Region 200km", "D1",
                                          "Euro I", "Welt I",      "Welt II",      "euro II",
                                          "",       "01803-xxx"};
  struct Case {
    const char* what;
    long selected;
    char typed;
    std::optional<long> expected;
  };
  // The search starts after the selected item and wraps round, ending on the selected item itself,
  // so a sole match keeps its selection; first letters compare without regard to case. Typing 'e'
  // from 7 passes "", "01803-xxx", "Ort" and the three items after it before reaching "Euro I" at
  // 4.
  const Case cases[] = {
      {"the first after the selection", 0, 'R', 1},
      {"the same again: the next such", 1, 'R', 2},
      {"again from the last such: round to the first", 2, 'R', 1},
      {"whatever the case of the letter typed", 0, 'w', 5},
      {"whatever the case of the item", 4, 'E', 7},
      {"round past the end", 7, 'e', 4},
      {"the only one stays selected", 3, 'd', 3},
      {"a digit", 0, '0', 9},
      {"from no selection: the first such", -1, 'W', 5},
      {"no item starts with it", 2, 'x', std::nullopt},
      {"nor with a blank", 2, ' ', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemAfterCharacter(items, c.selected, c.typed), c.expected) << c.what;
  }
  EXPECT_EQ(itemAfterCharacter({}, -1, 'a'), std::nullopt);
}

}  // namespace
