/*
 * Checks the program's table of pointer pictures. The first test checks that the table holds
 * exactly the ids listed below. The second test looks up each id, parses its 32-pixel XPM and,
 * where one is listed, its 40-pixel XPM. It checks the size, a transparent colour at every corner,
 * at most 16 colours with each one drawn, and that FLTK's Fl_Pixmap loads the data at that size.
 * The last test checks that two ids share one picture. parseXpm feeds expectWellFormedPicture, and
 * findPicture searches programPointers() for each id.
 */
#include "resources/PointerPictures.h"

#include <FL/Fl_Pixmap.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// hasLargeVariant decides whether xpm40 must be a well-formed 40-pixel picture or must be null.
struct ExpectedPicture {
  unsigned long id;
  bool hasLargeVariant;
};

// Kept in ascending id order, because the first test sorts only the program's ids before comparing
// them with this list.
constexpr ExpectedPicture expectedPictures[] = {
    {100, false}, {101, true},  {102, true}, {103, false},
    {104, false}, {120, false}, {121, true}, {407, false},
};

// What the XPM header and colour table say, plus the pixel rows.
struct ParsedXpm {
  int width = 0;
  int height = 0;
  std::map<char, std::string> colours;  // pixel character -> colour value
  std::vector<std::string> rows;
};

// Reads one-character-per-pixel XPM data the way we write it; gives nothing (and a test failure
// naming the problem) when the data is malformed.
std::optional<ParsedXpm> parseXpm(const char* const* xpm) {
  ParsedXpm parsed;
  int colourCount = 0;
  int charsPerPixel = 0;
  std::istringstream header(xpm[0]);
  std::string rest;
  if (!(header >> parsed.width >> parsed.height >> colourCount >> charsPerPixel) ||
      (header >> rest)) {
    ADD_FAILURE() << "header is not \"W H NCOLORS 1\": " << xpm[0];
    return std::nullopt;
  }
  if (charsPerPixel != 1 || colourCount < 1) {
    ADD_FAILURE() << "header: " << xpm[0];
    return std::nullopt;
  }
  for (int index = 1; index <= colourCount; ++index) {
    const std::string line = xpm[index];
    std::istringstream definition(line.substr(1));
    std::string key;
    std::string value;
    if (line.size() < 5 || !(definition >> key >> value) || key != "c" ||
        !parsed.colours.emplace(line[0], value).second) {
      ADD_FAILURE() << "bad or repeated colour definition: \"" << line << "\"";
      return std::nullopt;
    }
  }
  for (int row = 0; row < parsed.height; ++row) {
    parsed.rows.emplace_back(xpm[1 + colourCount + row]);
  }
  return parsed;
}

// Linear search of programPointers() by id; gives null when no picture has that id.
const PointerPicture* findPicture(unsigned long id) {
  const auto pictures = programPointers();
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [id](const PointerPicture& picture) { return picture.id == id; });
  return found == pictures.end() ? nullptr : &*found;
}

// An ASSERT failure here returns from this helper only, so the caller still goes on to the FLTK
// load check for the same data.
void expectWellFormedPicture(const char* const* xpm, int size) {
  const std::optional<ParsedXpm> parsed = parseXpm(xpm);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->width, size);
  EXPECT_EQ(parsed->height, size);
  EXPECT_LE(parsed->colours.size(), 16u);
  const auto transparent = std::find_if(parsed->colours.begin(), parsed->colours.end(),
                                        [](const auto& colour) { return colour.second == "None"; });
  ASSERT_NE(transparent, parsed->colours.end()) << "no transparent colour";

  std::map<char, int> uses;
  for (const std::string& row : parsed->rows) {
    ASSERT_EQ(row.size(), static_cast<std::size_t>(size)) << "row \"" << row << "\"";
    for (char pixel : row) {
      ASSERT_TRUE(parsed->colours.contains(pixel)) << "undefined pixel '" << pixel << "'";
      ++uses[pixel];
    }
  }
  // Every listed colour is drawn somewhere, and the corners show the background.
  EXPECT_EQ(uses.size(), parsed->colours.size());
  for (const auto& [row, column] :
       {std::pair{0, 0}, {0, size - 1}, {size - 1, 0}, {size - 1, size - 1}}) {
    EXPECT_EQ(parsed->rows[row][column], transparent->first) << "corner " << row << "," << column;
  }
}

void expectFltkLoads(const char* const* xpm, int size) {
  Fl_Pixmap pixmap(xpm);
  // A fail() of 0 means Fl_Pixmap parsed the data; the width and height then confirm the size FLTK
  // read.
  ASSERT_EQ(pixmap.fail(), 0);
  EXPECT_EQ(pixmap.w(), size);
  EXPECT_EQ(pixmap.h(), size);
}

TEST(PointerPictures, holdExactlyTheProgramsPictures) {
  std::vector<unsigned long> ids;
  for (const PointerPicture& picture : programPointers()) {
    ids.push_back(picture.id);
  }
  std::vector<unsigned long> expectedIds;
  for (const ExpectedPicture& expected : expectedPictures) {
    expectedIds.push_back(expected.id);
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, expectedIds);
}

TEST(PointerPictures, areWellFormedXpmThatFltkLoads) {
  for (const ExpectedPicture& expected : expectedPictures) {
    SCOPED_TRACE("pointer " + std::to_string(expected.id));
    const PointerPicture* picture = findPicture(expected.id);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->xpm32, nullptr);
    expectWellFormedPicture(picture->xpm32, 32);
    expectFltkLoads(picture->xpm32, 32);
    if (expected.hasLargeVariant) {
      ASSERT_NE(picture->xpm40, nullptr);
      expectWellFormedPicture(picture->xpm40, 40);
      expectFltkLoads(picture->xpm40, 40);
    } else {
      EXPECT_EQ(picture->xpm40, nullptr);
    }
  }
}

// Compares the data pointers, so both ids must refer to the very same XPM array, not merely to
// equal pictures.
TEST(PointerPictures, productIconIsTheFrameIcon) {
  const PointerPicture* frameIcon = findPicture(100);
  const PointerPicture* productIcon = findPicture(407);
  ASSERT_NE(frameIcon, nullptr);
  ASSERT_NE(productIcon, nullptr);
  EXPECT_EQ(productIcon->xpm32, frameIcon->xpm32);
}

}  // namespace
