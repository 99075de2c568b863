// The real screen's texts: code page 850 becomes UTF-8 and a typed key the other way, and FLTK's
// own label marks are escaped so that a label reads as the program wrote it ('&' only where FLTK
// reads it: in buttons).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/fltk/FltkText.h"

namespace {

// One conversion case; name becomes the test's suffix through the name generator of the
// instantiation below.
struct TextCase {
  const char* name;
  std::string text;  // code page 850
  std::string utf8;
};

class CodePage850Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(CodePage850Test, BecomesUtf8) {
  EXPECT_EQ(utf8FromCodePage850(GetParam().text), GetParam().utf8);
}

// Covers plain ASCII, empty input, the lowest and highest bytes above 0x7F, letters, box drawing,
// symbols and text that mixes both kinds of bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePage850Test,
    ::testing::Values(TextCase{"Ascii", "Tarvolo 2.0 [0.48 DM]", "Tarvolo 2.0 [0.48 DM]"},
                      TextCase{"Empty", "", ""},
                      TextCase{"Umlauts", "\x84\x94\x81\x8E\x99\x9A\xE1", "äöüÄÖÜß"},
                      TextCase{"FirstAndLast", "\x80\xFF", "Ç\u00A0"},
                      TextCase{"BoxDrawing", "\xC9\xCD\xBB", "╔═╗"},
                      TextCase{"PoundAndSection", "\x9C\xF5", "£§"},
                      TextCase{"MixedWithAscii", "Gr\x81\xE1 Gott", "Grüß Gott"}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks the 128 bytes from 0x80 to 0xFF one at a time. Each must give a lead byte followed by
// continuation bytes whose top two bits are 10. The result is two bytes when the lead is below
// 0xE0 and three otherwise, so no byte turns into ASCII or into a four-byte character.
TEST(CodePage850, EveryByteGivesValidUtf8OfOneCharacter) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    std::string utf8 = utf8FromCodePage850(std::string(1, static_cast<char>(byte)));
    ASSERT_GE(utf8.size(), 2u) << byte;
    ASSERT_LE(utf8.size(), 3u) << byte;
    auto lead = static_cast<unsigned char>(utf8[0]);
    std::size_t expected = lead >= 0xE0 ? 3 : 2;
    EXPECT_EQ(utf8.size(), expected) << byte;
    for (std::size_t i = 1; i < utf8.size(); ++i) {
      EXPECT_EQ(static_cast<unsigned char>(utf8[i]) & 0xC0, 0x80) << byte;
    }
  }
}

TEST(CodePage850, ATypedKeyIsOnePrintableCharacter) {
  struct Case {
    const char* what;
    std::string typed;  // UTF-8
    std::optional<char> expected;
  };
  // Only a single typed character that the code page contains maps back to a byte. Empty input,
  // the control characters Tab, Escape and Delete, two characters, and a character outside the
  // code page all give nullopt.
  const Case cases[] = {
      {"a letter", "e", 'e'},
      {"a capital", "W", 'W'},
      {"a digit", "0", '0'},
      {"a blank", " ", ' '},
      {"an umlaut", "\u00E4", '\x84'},
      {"a capital umlaut", "\u00D6", '\x99'},
      {"the last byte", "\u00A0", '\xFF'},
      {"nothing typed", "", std::nullopt},
      {"Tab", "\t", std::nullopt},
      {"Escape", "\x1B", std::nullopt},
      {"Delete", "\x7F", std::nullopt},
      {"two characters", "ab", std::nullopt},
      {"not in the code page", "\u20AC", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typedCodePage850(c.typed), c.expected) << c.what;
  }
}

// plain is what plainLabel must return and mnemonic what mnemonicLabel must return.
struct LabelCase {
  const char* name;
  std::string text;
  std::string plain;
  std::string mnemonic;
};

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

// A plain label keeps '~' and '&' as they are but doubles each '@', so the sign shows literally.
TEST_P(LabelTest, PlainLabelShowsTheTextAsItIs) {
  EXPECT_EQ(plainLabel(GetParam().text), GetParam().plain);
}

// The tilde turns into '&', a literal '&' is doubled, and '@' is doubled as in a plain label.
TEST_P(LabelTest, MnemonicLabelMarksTheLetterAfterTheTilde) {
  EXPECT_EQ(mnemonicLabel(GetParam().text), GetParam().mnemonic);
}

// The UmlautMnemonic case shows that labels are also converted from code page 850 to UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelTest,
    ::testing::Values(LabelCase{"Ok", "~Ok", "~Ok", "&Ok"},
                      LabelCase{"NoMnemonic", "Abbruch", "Abbruch", "Abbruch"},
                      LabelCase{"MnemonicInside", "Sto~p", "Sto~p", "Sto&p"},
                      LabelCase{"Ampersand", "A & B", "A & B", "A && B"},
                      LabelCase{"AtSign", "@home", "@@home", "@@home"},
                      LabelCase{"AtSignInside", "mail@x.de", "mail@@x.de", "mail@@x.de"},
                      LabelCase{"MnemonicAndAmpersand", "~Save & quit", "~Save & quit",
                                "&Save && quit"},
                      LabelCase{"UmlautMnemonic", "~\x84nderung", "~änderung", "&änderung"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
