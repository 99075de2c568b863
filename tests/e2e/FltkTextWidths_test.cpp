// Widths of the container's texts from each character's advance, each character measured once.

#include "platform/fltk/FltkTextWidths.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

int measured = 0;

// Digits 7 pixels wide, the blank and the point 3, every other character 10.
int advance(unsigned char character) {
  ++measured;
  if (character >= '0' && character <= '9') {
    return 7;
  }
  return character == ' ' || character == '.' ? 3 : 10;
}

TEST(TextWidths, AddTheAdvancesOfTheCharacters) {
  FltkTextWidths widths(advance);
  EXPECT_EQ(widths.of(""), 0);
  EXPECT_EQ(widths.of("14.03.1997"), 8 * 7 + 2 * 3);
  EXPECT_EQ(widths.of("4 (0.48 DM)"), 4 * 7 + 3 * 3 + 4 * 10);
  EXPECT_EQ(widths.of(std::string_view("a\0b", 3)), 30);
  EXPECT_EQ(widths.of("\x81\xE1"), 20);  // code page 850: ü and ß
}

TEST(TextWidths, MeasureEachCharacterOnceOnly) {
  measured = 0;
  FltkTextWidths widths(advance);
  for (int row = 0; row < 1000; ++row) {
    widths.of("14.03.1997,10:15:30,Ort/City Bereich");
  }
  EXPECT_LE(measured, 256);
}

}  // namespace
