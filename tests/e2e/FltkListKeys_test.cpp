// The toolkit's keys that move the selection of a list.

#include "platform/fltk/FltkListKeys.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Each of the six navigation keys must map to its own ListKey; a failure prints the key's code.
TEST(FltkListKeys, TheKeysOfAList) {
  struct Case {
    int key;
    ListKey listKey;
  };
  constexpr Case cases[] = {
      {FL_Up, ListKey::up},          {FL_Down, ListKey::down},
      {FL_Page_Up, ListKey::pageUp}, {FL_Page_Down, ListKey::pageDown},
      {FL_Home, ListKey::home},      {FL_End, ListKey::end},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listKeyOf(c.key), std::optional<ListKey>(c.listKey)) << c.key;
  }
}

// Enter and keypad Enter, Tab, Escape, a letter, the left and right arrows and a keypad digit must
// all map to no list key.
TEST(FltkListKeys, OtherKeysAreNone) {
  for (int key : {FL_Enter, FL_KP_Enter, FL_Tab, FL_Escape, static_cast<int>('a'), FL_Left,
                  FL_Right, FL_KP + '7'}) {
    EXPECT_EQ(listKeyOf(key), std::nullopt) << key;
  }
}

}  // namespace
