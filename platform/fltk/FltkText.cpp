/*
 * Converts the program's code page 850 text to and from FLTK's UTF-8, and escapes FLTK's label
 * marks. Bytes below 0x80 pass through unchanged, and the upper half goes through one 128-entry
 * table: by index for output, by search for typed input. Both label functions convert first, then
 * double the marks so they draw as written. mnemonicLabel also turns '~' into '&'.
 */
#include "platform/fltk/FltkText.h"

#include <FL/fl_utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0xFF of code page 850.
constexpr std::array<std::uint16_t, 128> upperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Doubling a mark makes FLTK draw it as it is.
constexpr char symbolMark = '@';
constexpr char mnemonicMark = '&';

}  // namespace

std::string utf8FromCodePage850(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
      continue;
    }
    char encoded[4];
    // A UTF-8 sequence is at most four bytes; the returned length says how many were written.
    int length = fl_utf8encode(upperHalf[byte - 0x80], encoded);
    utf8.append(encoded, static_cast<std::size_t>(length));
  }
  return utf8;
}

std::optional<char> typedCodePage850(std::string_view utf8) {
  if (utf8.empty()) {
    return std::nullopt;
  }
  int length = 0;
  const unsigned codePoint = fl_utf8decode(utf8.data(), utf8.data() + utf8.size(), &length);
  // The decoder must use up the whole text, so two characters are refused. Control characters
  // below space, and DEL, are refused too.
  if (static_cast<std::size_t>(length) != utf8.size() || codePoint < 0x20 || codePoint == 0x7F) {
    return std::nullopt;
  }
  if (codePoint < 0x80) {
    return static_cast<char>(codePoint);
  }
  // A linear search of 128 entries. The entry at position i is byte 0x80 + i, the reverse of
  // utf8FromCodePage850.
  const auto* found = std::find(upperHalf.begin(), upperHalf.end(), codePoint);
  if (found == upperHalf.end()) {
    return std::nullopt;
  }
  return static_cast<char>(0x80 + (found - upperHalf.begin()));
}

std::string plainLabel(std::string_view text) {
  std::string label;
  // Multi-byte UTF-8 sequences never contain ASCII bytes, so only a real '@' matches here; 'a@b'
  // becomes 'a@@b'.
  for (char c : utf8FromCodePage850(text)) {
    if (c == symbolMark) {
      label += c;
    }
    label += c;
  }
  return label;
}

std::string mnemonicLabel(std::string_view text) {
  std::string label;
  for (char c : utf8FromCodePage850(text)) {
    // The tilde is replaced, not kept: 'E~xit' becomes 'E&xit'. A literal '&' is doubled so it is
    // not taken as a mnemonic, and '~~' becomes '&&', drawn as one '&'.
    if (c == '~') {
      label += mnemonicMark;
      continue;
    }
    if (c == symbolMark || c == mnemonicMark) {
      label += c;
    }
    label += c;
  }
  return label;
}
