#pragma once

#include <string>
#include <string_view>

// The program's texts are code page 850; FLTK draws UTF-8 and reads marks of its own in labels:
// '@' starts a symbol in any label, '&' underlines the next character in the labels of buttons.

std::string utf8FromCodePage850(std::string_view text);

// A label that FLTK draws exactly as the text reads, for a control without mnemonics.
std::string plainLabel(std::string_view text);

// A button's label whose "~x" marks the mnemonic x: FLTK underlines it and Alt+x presses the
// button.
std::string mnemonicLabel(std::string_view text);
