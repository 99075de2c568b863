/*
 * Checks IString's number formatting, its one-based substring and search, and the sharing of its
 * character storage. Numbers are written as printf would write them. subString pads with blanks
 * past the end, and indexOf gives 0 when nothing is found. Constructors given a count keep
 * embedded NULs. Copies, and parts closed by a NUL, point at the same characters as their source,
 * and such a part stays readable after its source is gone.
 */
#include "platform/base/IString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace {

TEST(IStringFromNumber, WritesIntegersAsLdAndLu) {
  EXPECT_EQ(IString(0), "0");
  EXPECT_EQ(IString(-12), "-12");
  EXPECT_EQ(IString(INT_MIN), "-2147483648");
  EXPECT_EQ(IString(LONG_MIN), "-9223372036854775808");
  EXPECT_EQ(IString(4294967295u), "4294967295");
  EXPECT_EQ(IString(ULONG_MAX), "18446744073709551615");
}

// The per-minute price and the seconds per unit as the meter computes them from a unit length.
TEST(IStringFromNumber, WritesDoublesWithFifteenSignificantDigits) {
  struct Case {
    int unitTenths;
    const char* pricePerMinute;
    const char* secondsPerUnit;
  };
  constexpr Case cases[] = {
      {20, "3.6", "2"},
      {53, "1.35849056603774", "5.3"},
      {72, "1", "7.2"},
      {128, "0.5625", "12.8"},
      {167, "0.431137724550898", "16.7"},
      {215, "0.334883720930233", "21.5"},
      {260, "0.276923076923077", "26"},
      {900, "0.08", "90"},
      {2400, "0.03", "240"},
  };
  for (const Case& c : cases) {
    // Fifteen significant digits hide binary rounding: 600 / 20 × 0.12 is 3.5999999999999996 as a
    // double, yet it reads as 3.6, while 1.358490566037736 rounds to 1.35849056603774.
    EXPECT_EQ(IString(600.0 / c.unitTenths * 0.12), c.pricePerMinute) << c.unitTenths;
    EXPECT_EQ(IString(c.unitTenths / 10.0), c.secondsPerUnit) << c.unitTenths;
  }
}

TEST(IStringSubString, CountsFromOneAndPadsWithBlanksPastTheEnd) {
  const IString text("Tarvolo");
  EXPECT_EQ(text.subString(1, 3), "Tar");
  EXPECT_EQ(text.subString(5), "olo");
  EXPECT_EQ(text.subString(7, 1), "o");
  // Start 6 takes "lo", the last two of seven characters, and the three positions past the end get
  // the pad character, a blank unless a third argument names another.
  EXPECT_EQ(text.subString(6, 5), "lo   ");
  EXPECT_EQ(text.subString(8, 2), "  ");
  EXPECT_EQ(text.subString(8), "");
  EXPECT_EQ(text.subString(3, 0), "");
  EXPECT_EQ(text.subString(6, 4, '0'), "lo00");
}

TEST(IStringIndexOf, GivesTheOneBasedPositionOrZero) {
  const IString line("10.03.1997,10:15:30");
  EXPECT_EQ(line.indexOf(','), 11u);
  EXPECT_EQ(line.indexOf('.'), 3u);
  // The start position is one-based and is itself searched, so searching from 3 finds the '.' at
  // 3.
  EXPECT_EQ(line.indexOf('.', 3), 3u);
  EXPECT_EQ(line.indexOf('.', 4), 6u);
  EXPECT_EQ(line.indexOf('x'), 0u);
  // The line is nineteen characters long, so 19 is its last position and a start of 20 lies past
  // the end and finds nothing.
  EXPECT_EQ(line.indexOf('0', 19), 19u);
  EXPECT_EQ(line.indexOf('0', 20), 0u);
  EXPECT_EQ(IString().indexOf(','), 0u);
}

TEST(IStringAsInt, ReadsTheLeadingNumberAsStrtol) {
  struct Case {
    const char* text;
    long expected;
  };
  constexpr Case cases[] = {
      {"007", 7}, {"", 0}, {"  -5x", -5}, {"+12", 12}, {"abc", 0}, {"3.6", 3}, {"86399", 86399},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IString(c.text).asInt(), c.expected) << '"' << c.text << '"';
  }
}

TEST(IStringBytes, KeepsAnEmbeddedNulOnlyWhenGivenACount) {
  const char bytes[] = {'a', '\0', 'b'};
  const IString counted(bytes, sizeof bytes);
  ASSERT_EQ(counted.length(), 3u);
  EXPECT_EQ(counted[1], '\0');
  EXPECT_EQ(counted[2], 'b');
  // Without a count, construction from a char pointer stops at the first NUL, so only "a" remains.
  EXPECT_EQ(IString(bytes).length(), 1u);
  EXPECT_EQ(IString(static_cast<const char*>(nullptr)), "");
  EXPECT_NE(counted, IString("a"));
}

TEST(IStringConcatenation, JoinsInOrder) {
  IString title = "Tarvolo 2.0 [" + IString(0.12) + " DM" + "]";
  EXPECT_EQ(title, "Tarvolo 2.0 [0.12 DM]");
  title += IString("!");
  EXPECT_EQ(title, "Tarvolo 2.0 [0.12 DM]!");
}

// The characters are stored once: copies share them, and so does a part that a NUL already ends
// (a suffix always is); any other part is a copy of its own.
TEST(IStringSharing, CopiesAndClosedPartsShareTheCharacters) {
  constexpr std::string_view end("\0", 1);
  // Joining the pieces puts the NUL at zero-based index 10, which closes the date and starts the
  // zone at offset 11.
  const IString texts{"14.03.1997", end, "Ort/City Bereich"};
  const IString copy = texts;
  EXPECT_EQ(copy.c_str(), texts.c_str());

  const IString date = texts.subString(1, 10);
  EXPECT_EQ(date, "14.03.1997");
  EXPECT_EQ(date.c_str(), texts.c_str());
  const IString zone = texts.subString(12);
  EXPECT_EQ(zone, "Ort/City Bereich");
  EXPECT_EQ(zone.c_str(), texts.c_str() + 11);

  const IString day = texts.subString(1, 2);  // "03" follows it: not closed
  EXPECT_EQ(day, "14");
  EXPECT_NE(day.c_str(), texts.c_str());
  EXPECT_EQ(day.c_str()[2], '\0');
}

TEST(IStringSharing, APartOutlivesTheStringItWasTakenFrom) {
  IString zone;
  {
    const IString line = IString("14.03.1997,") + "Ort/City Bereich";
    // The part shares line's characters and must still read correctly after line is destroyed at
    // the closing brace.
    zone = line.subString(12);
  }
  EXPECT_EQ(zone, "Ort/City Bereich");
  EXPECT_EQ(IString(zone), "Ort/City Bereich");
}

// A length that does not fit beside the address is kept with the characters.
TEST(IStringLong, KeepsItsLengthPastSixtyFiveThousandCharacters) {
  const std::string text(70000, 'x');
  const IString big(text);
  ASSERT_EQ(big.length(), 70000u);
  EXPECT_EQ(big.view(), text);
  const IString bigger = big + IString("y");
  EXPECT_EQ(bigger.length(), 70001u);
  EXPECT_EQ(bigger[70000], 'y');
  EXPECT_EQ(bigger.subString(69999).view(), "xxy");
  EXPECT_EQ(bigger.subString(3, 65535).length(), 65535u);
  EXPECT_EQ(bigger.indexOf('y'), 70001u);
  const IString justFits(std::string(65534, 'z'));
  EXPECT_EQ(justFits.length(), 65534u);
}

TEST(IStringPieces, JoinsThePiecesOrFillsWhatItIsGiven) {
  EXPECT_EQ(IString({"4", " (", "0.48 DM", ")"}), "4 (0.48 DM)");
  EXPECT_TRUE(IString({"", ""}).empty());
  // filled hands the callback exactly the given number of characters to write, and the result
  // keeps all of them, a NUL included.
  const IString filled = IString::filled(3, [](char* place) {
    place[0] = 'a';
    place[1] = '\0';
    place[2] = 'c';
  });
  EXPECT_EQ(filled.view(), std::string_view("a\0c", 3));
  // With a count of zero the callback must never run; the FAIL inside it would fail the test.
  EXPECT_TRUE(IString::filled(0, [](char*) { FAIL() << "nothing to fill"; }).empty());
}

}  // namespace
