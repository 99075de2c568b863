// The keys of a list with one selected row, and the characters typed into a list box: where each
// takes the selection.

#include "platform/window/ListKeys.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(rowAfterKey(ListKey::pageDown, 3, 10, 1), std::optional<long>(4));
  EXPECT_EQ(rowAfterKey(ListKey::pageUp, 3, 10, 0), std::optional<long>(2));
}

TEST(ListKeys, AnEmptyListMovesNothing) {
  for (ListKey key : {ListKey::down, ListKey::end, ListKey::home, ListKey::pageDown}) {
    EXPECT_EQ(rowAfterKey(key, -1, 0, 5), std::nullopt);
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
