/*
 * Checks the classic stream classes against fixed expectations. It covers which open modes create,
 * keep, empty or refuse a file, where reads and writes land, how eofbit, failbit and hardfail are
 * set and cleared, and how text mode handles CR LF and a trailing Ctrl-Z. Each test works inside a
 * scratchdirectory fixture and inspects the file through writeFile, readFile, exists and
 * permissions. A stream must therefore be closed or destroyed before its file is read back.
 * fulldisk and nonRegularFiles provide the failing environments.
 */
#include "platform/streams/ClassicStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/files/fulldisk.h"
#include "tests/files/nonregularfiles.h"
#include "tests/files/scratchdirectory.h"

using classic::ios;

namespace {

constexpr const char* fileName = "DATA.BIN";

// One open-mode expectation: the mode tried, whether the file exists beforehand, whether the open
// succeeds, and what the file holds afterwards.
struct openCase {
  const char* what;
  int mode;
  bool existsBefore;  // holding "old"
  bool opens;
  const char* contentAfter;  // nullptr: the file does not exist afterwards
};

// Cases are named by index, so inserting or reordering rows renames the generated tests.
const openCase openCases[] = {
    {"in|out creates a missing file", ios::in | ios::out | ios::binary, false, true, ""},
    {"in|out keeps an existing file", ios::in | ios::out | ios::binary, true, true, "old"},
    {"in|out|trunc empties", ios::in | ios::out | ios::trunc | ios::binary, true, true, ""},
    {"in|out|nocreate refuses a missing file", ios::in | ios::out | ios::nocreate, false, false,
     nullptr},
    {"in|out|nocreate opens an existing file", ios::in | ios::out | ios::nocreate, true, true,
     "old"},
    {"out|noreplace refuses an existing file", ios::out | ios::noreplace, true, false, "old"},
    {"out|noreplace creates a missing file", ios::out | ios::noreplace, false, true, ""},
    {"out alone empties", ios::out | ios::binary, true, true, ""},
    {"out|ate keeps", ios::out | ios::ate | ios::binary, true, true, "old"},
    {"out|app keeps", ios::out | ios::app | ios::binary, true, true, "old"},
    {"app alone implies out", ios::app | ios::binary, false, true, ""},
    {"in alone never creates", ios::in | ios::binary, false, false, nullptr},
    {"in alone opens an existing file", ios::in | ios::binary, true, true, "old"},
    {"in|trunc alone leaves the file as it is", ios::in | ios::trunc, true, true, "old"},
    {"no direction opens nothing", ios::binary, true, false, "old"},
};

class openFlags : public scratchdirectory, public ::testing::WithParamInterface<openCase> {};

TEST_P(openFlags, OpenAsTheFlagsSay) {
  const openCase& c = GetParam();
  if (c.existsBefore) {
    writeFile(fileName, "old");
  }
  {
    classic::fstream stream(fileName, c.mode);
    EXPECT_EQ(stream.is_open(), c.opens);
    // A failed open is expected to leave exactly failbit, and a successful one no bit at all.
    EXPECT_EQ(stream.rdstate(), c.opens ? ios::goodbit : ios::failbit);
  }
  // ASSERT stops here when the file's presence is wrong, so readFile never runs on a missing file.
  ASSERT_EQ(exists(fileName), c.contentAfter != nullptr);
  if (c.contentAfter != nullptr) {
    EXPECT_EQ(readFile(fileName), c.contentAfter);
  }
}

// The descriptions contain spaces and '|', which gtest does not accept in test names, so the index
// is used instead.
INSTANTIATE_TEST_SUITE_P(classicStream, openFlags, ::testing::ValuesIn(openCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using classicStream = scratchdirectory;

TEST_F(classicStream, WritesGoWhereThePositionIs) {
  struct positionCase {
    int mode;
    const char* expected;
  };
  // The file starts as "old". With in|out the position is 0, so "XY" overwrites "ol" and gives
  // "XYd". With ate or app it starts at the end, giving "oldXY".
  const positionCase cases[] = {
      {ios::in | ios::out | ios::binary, "XYd"},
      {ios::out | ios::ate | ios::binary, "oldXY"},
      {ios::out | ios::app | ios::binary, "oldXY"},
  };
  for (const positionCase& c : cases) {
    // Rewriting the file on each pass makes every mode start from the same three bytes.
    writeFile(fileName, "old");
    classic::fstream stream(fileName, c.mode);
    stream.write("XY", 2).close();
    // good() after the chained close shows the close itself succeeded. The mode is printed to tell
    // failing rows apart.
    EXPECT_TRUE(stream.good()) << c.mode;
    EXPECT_EQ(readFile(fileName), c.expected) << c.mode;
  }
}

TEST_F(classicStream, ReadAndWriteShareOnePosition) {
  writeFile(fileName, "abcdef");
  // Trace: read "ab" (position 2), put 'Z' over 'c', read "de" (position 5), write 'Q' over 'f',
  // giving "abZdeQ".
  classic::fstream stream(fileName, ios::in | ios::out | ios::binary);
  char two[2];
  stream.read(two, 2);
  stream.put('Z');  // lands after the two bytes read, not after what was read ahead
  stream.read(two, 2);
  EXPECT_EQ(std::string(two, 2), "de");
  stream.write("Q", 1).close();
  EXPECT_TRUE(stream.good());
  EXPECT_EQ(readFile(fileName), "abZdeQ");
}

// 0666 comes out as 0644, so group and other write bits are masked off. The fstream given no
// protection argument is expected to create 0600.
TEST_F(classicStream, CreatedFileTakesTheProtectionLessTheUmask) {
  classic::fstream(fileName, ios::in | ios::out | ios::binary).close();
  EXPECT_EQ(permissions(fileName), 0600u);
  classic::ofstream("OTHER.TXT", ios::app, 0666).close();
  EXPECT_EQ(permissions("OTHER.TXT"), 0644u);
}

TEST_F(classicStream, ShortReadSetsEofAndFailAndReadOfNothingChangesNothing) {
  writeFile(fileName, "abc");
  classic::fstream stream(fileName, ios::in | ios::binary);
  char target[4] = {};
  // Reading exactly the three bytes that remain succeeds without eofbit. Only a request that finds
  // nothing sets eofbit and failbit, with gcount 0.
  stream.read(target, 3);
  stream.read(target, 0);  // at the end of the file: still nothing to report
  EXPECT_TRUE(stream.good());
  stream.read(target, 1);
  EXPECT_EQ(stream.rdstate(), ios::eofbit | ios::failbit);
  EXPECT_EQ(stream.gcount(), 0u);
  // Once the bits are set, a zero-byte read leaves them as they are.
  stream.read(target, 0);
  EXPECT_EQ(stream.rdstate(), ios::eofbit | ios::failbit);
}

TEST_F(classicStream, GetAtTheEndSetsEofAndFail) {
  writeFile(fileName, " ");
  classic::fstream stream(fileName, ios::in | ios::binary);
  char c = 'x';
  // Taking the last byte keeps the stream good. Only the following get reports the end.
  stream.get(c);
  EXPECT_EQ(c, ' ');
  EXPECT_TRUE(stream.good());
  stream.get(c);
  EXPECT_EQ(stream.rdstate(), ios::eofbit | ios::failbit);
}

TEST_F(classicStream, NothingIsStoredWhileAStateBitIsSet) {
  writeFile(fileName, "ab");
  classic::fstream stream(fileName, ios::in | ios::out | ios::binary);
  char target[3];
  stream.read(target, 3);  // eof and fail
  // With failbit set, put and write store nothing, which is why the file still reads "ab" after
  // close.
  stream.put('x').write("yz", 2);
  EXPECT_TRUE(stream.fail());
  stream.close();
  EXPECT_TRUE(stream.good());  // a successful close clears the state
  EXPECT_EQ(readFile(fileName), "ab");
}

TEST_F(classicStream, HardfailSurvivesClearAndClose) {
  classic::fstream stream(fileName, ios::in | ios::out | ios::binary);
  // clear(ios::hardfail) sets the bit. The later clear() and close() are both expected to leave it
  // in place.
  stream.clear(ios::hardfail);
  stream.clear();
  EXPECT_EQ(stream.rdstate(), ios::hardfail);
  EXPECT_TRUE(stream.fail());
  stream.close();
  EXPECT_EQ(stream.rdstate(), ios::hardfail);
}

TEST_F(classicStream, FailedCloseShowsOnlyAsFailbit) {
  const fulldisk noRoom(0);
  // Three bytes fit in the buffer, so the write reports good. The full disk shows up only when
  // close flushes, and then only as failbit.
  classic::fstream full(fileName, ios::out | ios::binary);
  full.write("abc", 3);
  EXPECT_TRUE(full.good());  // still in the buffer
  full.close();
  EXPECT_EQ(full.rdstate(), ios::failbit);

  // Closing a stream that never opened also fails, leaving failbit even after clear().
  classic::fstream neverOpened("missing", ios::in | ios::binary);
  neverOpened.clear();
  neverOpened.close();
  EXPECT_EQ(neverOpened.rdstate(), ios::failbit);
}

TEST_F(classicStream, OutputLargerThanTheBufferFailsAtTheWriteThatMeetsTheFullDisk) {
  const fulldisk noRoom(100);
  classic::fstream full(fileName, ios::out | ios::binary);
  // The block is bigger than the buffer, so the write itself has to flush. It is expected to end
  // with eofbit and failbit rather than succeed.
  const std::string block(10000, 'x');
  full.write(block.data(), block.size());
  EXPECT_EQ(full.rdstate(), ios::eofbit | ios::failbit);
}

// A pipe, a device or a directory under the file's name is no file: every kind of open refuses
// it at once, and none waits for a pipe's other end or reads a device that never ends.
TEST_F(classicStream, OnlyARegularFileOpens) {
  // Read-write, read-only, append and write-only opens are each tried against every non-regular
  // kind.
  const int modes[] = {ios::in | ios::out | ios::binary, ios::in, ios::out | ios::app,
                       ios::out | ios::binary};
  ::alarm(20);  // a stream that waits for a pipe ends the test
  for (const nonregularfile& notAFile : nonRegularFiles) {
    // The entry is removed after each kind, so the next make finds the name free.
    notAFile.make(fileName);
    for (int mode : modes) {
      classic::fstream stream(fileName, mode);
      EXPECT_FALSE(stream.is_open()) << notAFile.what << ", mode " << mode;
      EXPECT_EQ(stream.rdstate(), ios::failbit) << notAFile.what << ", mode " << mode;
    }
    std::filesystem::remove(fileName);
  }
  ::alarm(0);

  // A link to a regular file is that file.
  writeFile("REAL.BIN", "old");
  // The symlink points at a regular file, so this open must succeed and read its content.
  std::filesystem::create_symlink("REAL.BIN", fileName);
  classic::fstream linked(fileName, ios::in | ios::out | ios::binary);
  char content[4] = {};
  EXPECT_TRUE(linked.read(content, 3).good());
  EXPECT_STREQ(content, "old");
}

TEST_F(classicStream, TextModeWritesLineEndsAsCrLf) {
  // ofstream opens in text mode by default, so each LF, whether written or put, becomes CR LF.
  classic::ofstream(fileName).write("a\nb", 3).put('\n').close();
  EXPECT_EQ(readFile(fileName), "a\r\nb\r\n");
  // Opening with out truncates, and binary mode writes LF unchanged.
  classic::fstream(fileName, ios::out | ios::binary).write("a\nb", 3).close();
  EXPECT_EQ(readFile(fileName), "a\nb");
}

TEST_F(classicStream, TextAppendDropsOneTrailingCtrlZ) {
  struct appendCase {
    std::string before;
    int mode;
    std::string after;
  };
  // Only the last Ctrl-Z is dropped, and only in text mode. "x\x1A\x1A" keeps one. In binary mode
  // the Ctrl-Z stays and LF is not expanded. A file holding only Ctrl-Z ends up as just "y\r\n".
  const appendCase cases[] = {
      {"x\r\n\x1A", ios::app, "x\r\ny\r\n"},
      {"x\x1A\x1A", ios::app, "x\x1Ay\r\n"},
      {"x\x1A", ios::app | ios::binary, "x\x1Ay\n"},
      {"\x1A", ios::app, "y\r\n"},
  };
  for (const appendCase& c : cases) {
    writeFile(fileName, c.before);
    classic::ofstream stream(fileName, c.mode);
    stream.write("y\n", 2).close();
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(readFile(fileName), c.after) << c.before;
  }
}

// Every line getline delivers for `content` with `limit`.
std::vector<std::string> linesOf(const std::string& content, int limit, int mode = ios::in) {
  writeFile(fileName, content);
  classic::ifstream stream(fileName, mode);
  std::vector<std::string> lines;
  // limit must be at least 1 so that buffer.data() points at storage. getline writes at most
  // limit-1 characters plus a NUL.
  std::vector<char> buffer(static_cast<std::size_t>(limit));
  // The loop ends at the first getline that fails. A last line without a line end still counts,
  // because it sets only eofbit.
  while (stream.getline(buffer.data(), limit)) {
    lines.emplace_back(buffer.data());
  }
  return lines;
}

using lines = std::vector<std::string>;

TEST_F(classicStream, GetlineFollowsTheClassicRule) {
  struct lineCase {
    std::string content;
    int limit;
    lines expected;
  };
  // With limit 4, at most three characters fit. "abc\r\n" therefore yields "abc", and the
  // untouched line end then yields an empty line. With limit 1 the first getline already fails, so
  // nothing is collected.
  const lineCase cases[] = {
      {"", 10, {}},
      {"a\r\nb\r\n", 10, {"a", "b"}},
      {"a\nb", 10, {"a", "b"}},  // a bare LF ends a line too; the last needs no line end
      {"\r\n\r\nx\r\n", 10, {"", "", "x"}},
      {"c\rd\r\n", 10, {"c\rd"}},               // a CR alone is a character
      {"abcdefg\r\n", 4, {"abc", "def", "g"}},  // the rest of a long line comes next
      {"abc\r\n", 4, {"abc", ""}},              // the line end stayed in the file
      {"a\r\n\032", 10, {"a"}},                 // a trailing Ctrl-Z is the end-of-file mark
      {"a\r\n\032b\r\n", 10, {"a", "\032b"}},   // inside the file it hides nothing
      {"x\r\n", 1, {}},                         // no room for a character
  };
  for (const lineCase& c : cases) {
    EXPECT_EQ(linesOf(c.content, c.limit), c.expected) << c.content << " / " << c.limit;
  }
  // A binary stream takes CR and Ctrl-Z as they are.
  EXPECT_EQ(linesOf("a\r\n\032b", 10, ios::in | ios::binary), (lines{"a\r", "\032b"}));
}

TEST_F(classicStream, LastLineWithoutLineEndSetsOnlyEof) {
  writeFile(fileName, "end");
  classic::ifstream stream(fileName);
  char buffer[8];
  stream.getline(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "end");
  // eofbit alone leaves the stream usable as true, and only the next getline fails.
  EXPECT_EQ(stream.rdstate(), ios::eofbit);
  stream.getline(buffer, sizeof buffer);
  EXPECT_TRUE(stream.fail());
}

}  // namespace
