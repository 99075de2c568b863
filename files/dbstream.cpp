/*
 * Reads and writes binary records over classic::fstream, each 32-bit integer or float as four
 * bytes with the least significant first, and each string as a 32-bit length followed by its
 * bytes. Writers and readers mirror each other, so a file reads back only in the order it was
 * written. Every operation ends in IASSERTSTATE_AT on the stream's fail state and returns the
 * stream for chaining.
 */
#include "files/dbstream.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "platform/base/IException.h"

// Floats are stored as their raw bit pattern, so the layout must be IEEE 754 single precision.
static_assert(std::numeric_limits<float>::is_iec559, "a float record is IEEE 754 single precision");

namespace {

using record32 = std::array<char, 4>;

// Least significant byte first, whatever the host's byte order: 0x01020304 becomes the bytes 04 03
// 02 01.
record32 encode(std::uint32_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
          static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

// Starts at the last byte and shifts left by eight before each earlier one, so 04 03 02 01
// rebuilds 0x01020304.
std::uint32_t decode(const record32& bytes) {
  std::uint32_t value = 0;
  for (int index = 3; index >= 0; --index) {
    value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(index)]);
  }
  return value;
}

// A string record is read in pieces of this size, so that a length the file cannot back costs no
// more memory than the bytes that really arrive.
constexpr std::size_t stringPiece = 64 * 1024;

}  // namespace

dbstream::dbstream(const char* name, int mode, int prot) : classic::fstream(name, mode, prot) {}

dbstream::~dbstream() = default;

// A single byte with no length prefix.
dbstream& dbstream::operator<<(char value) {
  put(value);
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(char)");
  return *this;
}

// The conversion keeps the two's-complement bits, so -1 is written FF FF FF FF and reads back as
// -1.
dbstream& dbstream::operator<<(int value) {
  const record32 bytes = encode(static_cast<std::uint32_t>(value));
  write(bytes.data(), bytes.size());
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(int)");
  return *this;
}

// Only the 32-bit range fits a record, and a value outside it writes nothing.
dbstream& dbstream::operator<<(long value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    setstate(failbit);  // storing the low 32 bits would read back as a different number
  } else {
    const record32 bytes = encode(static_cast<std::uint32_t>(value));
    write(bytes.data(), bytes.size());
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(long)");
  return *this;
}

// Writes nothing for a null pointer or a length beyond int. Otherwise it writes the length record
// and then the text without its NUL.
dbstream& dbstream::operator<<(const char* text) {
  if (text == nullptr) {
    setstate(failbit);
  } else {
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
      setstate(failbit);
    } else {
      *this << static_cast<int>(length);
      write(text, length);
    }
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(const char*)");
  return *this;
}

dbstream& dbstream::operator<<(float value) {
  const record32 bytes = encode(std::bit_cast<std::uint32_t>(value));
  write(bytes.data(), bytes.size());
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(float)");
  return *this;
}

// Has the same layout as the const char* record, so either one reads back through
// operator>>(IString&).
dbstream& dbstream::operator<<(const IString& text) {
  if (text.length() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    setstate(failbit);
  } else {
    *this << static_cast<int>(text.length());
    write(text.c_str(), text.length());
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator<<(const IString&)");
  return *this;
}

dbstream& dbstream::operator>>(char& target) {
  get(target);
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(char&)");
  return *this;
}

// A negative length fails. A corrupt length such as two billion grows the buffer only one piece at
// a time as bytes arrive, and running out of memory becomes failbit. The target keeps its old
// value whenever the stream has failed.
dbstream& dbstream::operator>>(IString& target) {
  int length = 0;
  *this >> length;
  std::string bytes;
  if (length < 0) {
    setstate(failbit);
  } else {
    try {
      for (std::size_t remaining = static_cast<std::size_t>(length); remaining > 0 && !fail();) {
        const std::size_t piece = std::min(remaining, stringPiece);
        const std::size_t start = bytes.size();
        bytes.resize(start + piece);
        read(bytes.data() + start, piece);
        remaining -= piece;
      }
    } catch (const std::bad_alloc&) {
      setstate(failbit);
    }
  }
  if (!fail()) {
    target = IString(bytes.c_str());  // the record's text ends at its first NUL
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(IString&)");
  return *this;
}

// The capacity counts the NUL, so a ten-character record needs a capacity of 11.
dbstream& dbstream::readText(char* target, std::size_t capacity) {
  int length = 0;
  *this >> length;
  if (length < 0 || static_cast<std::size_t>(length) >= capacity) {
    setstate(failbit);  // the text and its NUL would not fit the caller's array
  } else {
    read(target, static_cast<std::size_t>(length));
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(char*)");
  target[length] = '\0';
  return *this;
}

dbstream& dbstream::operator>>(float& target) {
  record32 bytes;
  read(bytes.data(), bytes.size());
  if (!fail()) {
    target = std::bit_cast<float>(decode(bytes));
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(float&)");
  return *this;
}

dbstream& dbstream::operator>>(int& target) {
  record32 bytes;
  read(bytes.data(), bytes.size());
  if (!fail()) {
    target = static_cast<std::int32_t>(decode(bytes));
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(int&)");
  return *this;
}

// Sign-extends from 32 bits, so FF FF FF FF reads as -1 even where long is wider.
dbstream& dbstream::operator>>(long& target) {
  record32 bytes;
  read(bytes.data(), bytes.size());
  if (!fail()) {
    target = static_cast<std::int32_t>(decode(bytes));
  }
  IASSERTSTATE_AT(!fail(), "!fail()", "dbstream::operator>>(long&)");
  return *this;
}

// Returns ftruncate's result, 0 or -1 with errno set, and leaves the stream state untouched.
int dbstream::setFileSize(long size) {
  return ::ftruncate(descriptor(), size);
}
