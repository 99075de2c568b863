#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's texts are code page 850; FLTK draws UTF-8 and reads marks of its own in labels:
// '@' starts a symbol in any label, '&' underlines the next character in the labels of buttons.

std::string utf8FromCodePage850(std::string_view text);

// The text of a typed key (UTF-8, as FLTK gives it) as one printable character of code page 850;
// nothing for a control character, for more than one character and for one that code page 850
// does not have.
std::optional<char> typedCodePage850(std::string_view utf8);

// A label that FLTK draws exactly as the text reads, for a control without mnemonics.
std::string plainLabel(std::string_view text);

// A button's label whose "~x" marks the mnemonic x: FLTK underlines it and Alt+x presses the
// button.
std::string mnemonicLabel(std::string_view text);
