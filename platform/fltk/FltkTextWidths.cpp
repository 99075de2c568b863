/*
 * Supplies the real character measure, and fills the 256-entry table on the first width asked for.
 */
#include "platform/fltk/FltkTextWidths.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <string>

#include "platform/fltk/FltkText.h"

int FltkTextWidths::currentFontAdvance(unsigned char character) {
  // The byte is converted as a one-character text, so fl_width measures the glyph FLTK draws,
  // rounded to whole pixels.
  const char text[] = {static_cast<char>(character)};
  const std::string utf8 = utf8FromCodePage850(std::string_view(text, 1));
  return static_cast<int>(std::lround(fl_width(utf8.data(), static_cast<int>(utf8.size()))));
}

void FltkTextWidths::measureEveryCharacter() {
  for (std::size_t character = 0; character < advances_.size(); ++character) {
    advances_[character] = advance_(static_cast<unsigned char>(character));
  }
  measured_ = true;
}
