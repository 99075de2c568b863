#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Widths of texts in one font as the sum of their characters' advances, each character measured
// once: a font call per text is far too slow for a view of a million rows. The sum is the text's
// width, since the toolkit's fonts set characters one after another, without kerning, each a whole
// number of pixels wide. The font is the caller's: it stays the same for the life of the table.
class FltkTextWidths {
 public:
  // The advance of one character of code page 850, in pixels.
  using Advance = int (*)(unsigned char character);
  // The real advance: the current FLTK font's width of the character.
  static int currentFontAdvance(unsigned char character);

  explicit FltkTextWidths(Advance advance = currentFontAdvance) : advance_(advance) {}

  // The width of a code page 850 text.
  int of(std::string_view text) {
    if (!measured_) {
      measureEveryCharacter();
    }
    // Four sums side by side, so that the additions need not wait for one another.
    int sums[4] = {0, 0, 0, 0};
    const auto* characters = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t at = 0;
    for (; at + 4 <= text.size(); at += 4) {
      sums[0] += advances_[characters[at]];
      sums[1] += advances_[characters[at + 1]];
      sums[2] += advances_[characters[at + 2]];
      sums[3] += advances_[characters[at + 3]];
    }
    for (; at < text.size(); ++at) {
      sums[0] += advances_[characters[at]];
    }
    return sums[0] + sums[1] + sums[2] + sums[3];
  }

 private:
  void measureEveryCharacter();

  Advance advance_;
  bool measured_ = false;
  std::array<int, 256> advances_{};
};
