/*
 * Checks dbstream's binary record format and how it reacts to failure. Values written with
 * operator<< are compared byte by byte and then read back with operator>>. int, long and float
 * take four bytes with the least significant first, a char takes one byte, and text takes a
 * four-byte length followed by its bytes, with no NUL. A failed transfer raises IInvalidRequest,
 * whose text contains "!fail()" and whose location names the operator that failed. The stream
 * stays failed afterwards. setFileSize is checked for cutting, extending, keeping the position and
 * leaving buffered output unwritten.
 */
#include "files/dbstream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/IException.h"
#include "tests/files/scratchdirectory.h"

using classic::ios;

namespace {

constexpr const char* fileName = "RECORDS.DB";
// in|out creates a missing file and keeps an existing one, so each test can supply the file's
// content first.
constexpr int readWrite = ios::in | ios::out | ios::binary;

// One encoding check: how to write a value, the exact bytes expected in the file, and a reader
// that reads and verifies the value.
struct encodingCase {
  const char* what;
  std::function<void(dbstream&)> write;
  std::string bytes;
  std::function<void(dbstream&)> readBack;  // reads the record and checks it
};

// Built from a pointer and a length, so the NUL at index 2 is part of the five characters.
const IString withNul("ab\0cd", 5);

const encodingCase encodingCases[] = {
    {"int 1", [](dbstream& s) { s << 1; }, bytes({1, 0, 0, 0}),
     [](dbstream& s) {
       int v = 0;
       s >> v;
       EXPECT_EQ(v, 1);
     }},
    {"int -1", [](dbstream& s) { s << -1; }, bytes({0xFF, 0xFF, 0xFF, 0xFF}),
     [](dbstream& s) {
       int v = 0;
       s >> v;
       EXPECT_EQ(v, -1);
     }},
    {"int 300", [](dbstream& s) { s << 300; }, bytes({0x2C, 0x01, 0, 0}),
     [](dbstream& s) {
       int v = 0;
       s >> v;
       EXPECT_EQ(v, 300);
     }},
    {"long 1", [](dbstream& s) { s << 1L; }, bytes({1, 0, 0, 0}),
     [](dbstream& s) {
       long v = 0;
       s >> v;
       EXPECT_EQ(v, 1L);
     }},
    {"long -1", [](dbstream& s) { s << -1L; }, bytes({0xFF, 0xFF, 0xFF, 0xFF}),
     [](dbstream& s) {
       long v = 0;
       s >> v;
       EXPECT_EQ(v, -1L);
     }},
    {"float 1.0", [](dbstream& s) { s << 1.0f; }, bytes({0, 0, 0x80, 0x3F}),
     [](dbstream& s) {
       float v = 0;
       s >> v;
       EXPECT_EQ(v, 1.0f);
     }},
    {"char LF", [](dbstream& s) { s << '\n'; }, "\n",
     [](dbstream& s) {
       char v = 0;
       s >> v;
       EXPECT_EQ(v, '\n');
     }},
    {"char blank", [](dbstream& s) { s << ' '; }, " ",
     [](dbstream& s) {
       char v = 0;
       s >> v;
       EXPECT_EQ(v, ' ');
     }},
    {"text abc", [](dbstream& s) { s << "abc"; }, bytes({3, 0, 0, 0, 'a', 'b', 'c'}),
     [](dbstream& s) {
       // Filling with 'x' means STREQ passes only if the read wrote a terminating NUL after "abc".
       char v[4] = {'x', 'x', 'x', 'x'};
       s >> v;
       EXPECT_STREQ(v, "abc");
     }},
    {"IString abc", [](dbstream& s) { s << IString("abc"); }, bytes({3, 0, 0, 0, 'a', 'b', 'c'}),
     [](dbstream& s) {
       IString v;
       s >> v;
       EXPECT_EQ(v, "abc");
     }},
    {"empty text", [](dbstream& s) { s << ""; }, bytes({0, 0, 0, 0}),
     [](dbstream& s) {
       // An empty text needs room for nothing but its NUL.
       char v[1] = {'x'};
       s >> v;
       EXPECT_STREQ(v, "");
     }},
    {"empty IString", [](dbstream& s) { s << IString(); }, bytes({0, 0, 0, 0}),
     [](dbstream& s) {
       // Starting from "before" shows that reading an empty record replaces the old value.
       IString v("before");
       s >> v;
       EXPECT_EQ(v, "");
     }},
    {"IString with NUL", [](dbstream& s) { s << withNul << 7; },
     bytes({5, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 7, 0, 0, 0}),
     [](dbstream& s) {
       IString v;
       int after = 0;
       s >> v >> after;  // all five bytes were taken
       EXPECT_EQ(v, "ab");
       // Reading 7 here proves the length prefix of 5 was honoured past the embedded NUL.
       EXPECT_EQ(after, 7);
     }},
};

class dbstreamEncoding : public scratchdirectory,
                         public ::testing::WithParamInterface<encodingCase> {};

TEST_P(dbstreamEncoding, StoresTheBytesAndReadsThemBack) {
  const encodingCase& c = GetParam();
  {
    // The scope closes the writer so the bytes are on disk before readFile. The stream reopened
    // below starts at position 0.
    dbstream stream(fileName, readWrite, 0600);
    c.write(stream);
    stream.close();
  }
  EXPECT_EQ(readFile(fileName), c.bytes);
  dbstream stream(fileName, readWrite, 0600);
  c.readBack(stream);
  // good() shows that reading back used exactly the stored bytes without running into the end.
  EXPECT_TRUE(stream.good());
}

INSTANTIATE_TEST_SUITE_P(dbstream, dbstreamEncoding, ::testing::ValuesIn(encodingCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Runs `transfer` and returns the location named by the IInvalidRequest it raised.
std::string raisedLocation(const std::function<void()>& transfer) {
  // Returns the function name carried by the exception. "nothing raised" never matches an operator
  // name, so a missing throw fails the caller's comparison.
  try {
    transfer();
  } catch (const IInvalidRequest& failure) {
    EXPECT_NE(std::string(failure.text()).find("!fail()"), std::string::npos);
    return failure.location().functionName;
  }
  return "nothing raised";
}

struct failureCase {
  const char* what;
  std::string content;
  std::function<void(dbstream&)> transfer;
  const char* location;
};

// Text length is read as an int, so a two-byte prefix fails inside operator>>(int&). 0xFFFFFFFF
// and 0xFFFFFFFE read as -1 and -2. 0x7FFFFFFF asks for far more than the two bytes present.
// readText with limit 3 refuses a five-byte text and raises under operator>>(char*). 0x100000000
// needs more than four bytes and fails on writing.
const failureCase failureCases[] = {
    {"int with three bytes left", bytes({1, 2, 3}),
     [](dbstream& s) {
       int v;
       s >> v;
     },
     "dbstream::operator>>(int&)"},
    {"long with three bytes left", bytes({1, 2, 3}),
     [](dbstream& s) {
       long v;
       s >> v;
     },
     "dbstream::operator>>(long&)"},
    {"float with three bytes left", bytes({1, 2, 3}),
     [](dbstream& s) {
       float v;
       s >> v;
     },
     "dbstream::operator>>(float&)"},
    {"char at the end", "",
     [](dbstream& s) {
       char v;
       s >> v;
     },
     "dbstream::operator>>(char&)"},
    {"string length cut short", bytes({3, 0}),
     [](dbstream& s) {
       IString v;
       s >> v;
     },
     "dbstream::operator>>(int&)"},
    {"string longer than the file", bytes({10, 0, 0, 0, 'a', 'b', 'c'}),
     [](dbstream& s) {
       IString v;
       s >> v;
     },
     "dbstream::operator>>(IString&)"},
    {"text longer than the file", bytes({10, 0, 0, 0, 'a', 'b', 'c'}),
     [](dbstream& s) {
       char v[16];
       s >> v;
     },
     "dbstream::operator>>(char*)"},
    {"negative string length", bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
     [](dbstream& s) {
       IString v;
       s >> v;
     },
     "dbstream::operator>>(IString&)"},
    {"negative text length", bytes({0xFE, 0xFF, 0xFF, 0xFF, 'a'}),
     [](dbstream& s) {
       char v[16];
       s >> v;
     },
     "dbstream::operator>>(char*)"},
    {"string length near 2 GiB", bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}),
     [](dbstream& s) {
       IString v;
       s >> v;
     },
     "dbstream::operator>>(IString&)"},
    {"text without room for its NUL", bytes({4, 0, 0, 0, 'a', 'b', 'c', 'd'}),
     [](dbstream& s) {
       char v[4];
       s >> v;
     },
     "dbstream::operator>>(char*)"},
    {"text longer than the array", bytes({5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'}),
     [](dbstream& s) {
       char v[5];
       s.readText(v, 3);
     },
     "dbstream::operator>>(char*)"},
    {"long outside 32 bits", "", [](dbstream& s) { s << 0x100000000L; },
     "dbstream::operator<<(long)"},
};

class dbstreamFailure : public scratchdirectory,
                        public ::testing::WithParamInterface<failureCase> {};

TEST_P(dbstreamFailure, RaisesUnderTheOperatorsLocation) {
  const failureCase& c = GetParam();
  // The file gets the case's content first. After close it must be unchanged, showing that no
  // failing transfer wrote anything.
  writeFile(fileName, c.content);
  dbstream stream(fileName, readWrite, 0600);
  EXPECT_EQ(raisedLocation([&] { c.transfer(stream); }), c.location);
  EXPECT_TRUE(stream.fail());
  // The stream stays failed: every further transfer raises as well.
  EXPECT_EQ(raisedLocation([&] { stream << 'x'; }), "dbstream::operator<<(char)");
  stream.close();
  EXPECT_EQ(readFile(fileName), c.content);
}

INSTANTIATE_TEST_SUITE_P(dbstream, dbstreamFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using dbstreamFile = scratchdirectory;

TEST_F(dbstreamFile, UnopenedStreamRaisesAtItsFirstAndEveryFurtherTransfer) {
  // Both directions raise on a stream that never opened, each under its own operator.
  dbstream reading("MISSING.DB", ios::in | ios::binary, 0600);  // in alone does not create
  EXPECT_TRUE(reading.fail());
  int value = 0;
  EXPECT_EQ(raisedLocation([&] { reading >> value; }), "dbstream::operator>>(int&)");
  EXPECT_EQ(raisedLocation([&] { reading << 1; }), "dbstream::operator<<(int)");

  std::filesystem::create_directory("FOLDER.DB");
  // A directory cannot be opened. IString and text writes raise under operator<<(int) because the
  // length prefix is written first.
  dbstream writing("FOLDER.DB", readWrite, 0600);
  EXPECT_EQ(raisedLocation([&] { writing << IString("abc"); }), "dbstream::operator<<(int)");
  EXPECT_EQ(raisedLocation([&] { writing << "abc"; }), "dbstream::operator<<(int)");
  EXPECT_EQ(raisedLocation([&] { writing << 1.0f; }), "dbstream::operator<<(float)");
}

TEST_F(dbstreamFile, FailedReadLeavesItsTargetAlone) {
  // The length says 2 but only 'a' follows, so the read fails before the IString is assigned. The
  // int read then meets a failed stream and leaves 42.
  writeFile(fileName, bytes({2, 0, 0, 0, 'a'}));
  dbstream stream(fileName, readWrite, 0600);
  IString text("kept");
  EXPECT_THROW(stream >> text, IInvalidRequest);
  EXPECT_EQ(text, "kept");
  int number = 42;
  EXPECT_THROW(stream >> number, IInvalidRequest);
  EXPECT_EQ(number, 42);
}

TEST_F(dbstreamFile, SetFileSizeCutsAndExtendsAndKeepsThePosition) {
  writeFile(fileName, "abcdef");
  dbstream stream(fileName, readWrite, 0600);
  char c;
  // Two reads leave the position at 2. The 'c' read after growing the file shows the position
  // survived.
  stream >> c >> c;
  EXPECT_EQ(stream.setFileSize(10), 0);
  stream >> c;
  EXPECT_EQ(c, 'c');
  // Extending the file fills the new bytes with zeros.
  EXPECT_EQ(readFile(fileName), std::string("abcdef\0\0\0\0", 10));
  EXPECT_EQ(stream.setFileSize(4), 0);
  EXPECT_EQ(readFile(fileName), "abcd");
  // A negative size is refused with -1 and does not change the stream state.
  EXPECT_EQ(stream.setFileSize(-1), -1);
  EXPECT_TRUE(stream.good());
}

TEST_F(dbstreamFile, SetFileSizeDoesNotWriteOutPendingOutput) {
  writeFile(fileName, "abcdef");
  dbstream stream(fileName, readWrite, 0600);
  // 'X' and 'Y' are only buffered at this point. setFileSize cuts the file to "a" without writing
  // them, and close later writes them at position 0, giving "XY".
  stream << 'X' << 'Y';
  EXPECT_EQ(stream.setFileSize(1), 0);
  EXPECT_EQ(readFile(fileName), "a");
  stream.close();
  EXPECT_EQ(readFile(fileName), "XY");
}

TEST_F(dbstreamFile, SetFileSizeOnAnUnopenedStreamFailsWithoutStateChange) {
  dbstream stream("MISSING.DB", ios::in | ios::binary, 0600);
  const int state = stream.rdstate();
  EXPECT_EQ(stream.setFileSize(0), -1);
  EXPECT_EQ(stream.rdstate(), state);
}

}  // namespace
