#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/ChunkHeap.h"

// The class library's string: every text of the program. Holds any bytes, embedded NULs included.
//
// As the class library's, a string is one pointer to its NUL-terminated characters (so that a
// container column can show a string member of its rows); the length rides in the pointer's
// unused top bits. Copies share the characters; so does a part when a NUL already follows it (a
// suffix always does), so that the texts split from one line can share one piece of storage. The
// characters never change. Storage comes from the ChunkHeap, which counts the references.
class IString {
 public:
  IString() = default;
  IString(const char* text);  // copies up to the first NUL; null gives an empty string
  IString(const char* bytes, std::size_t count);
  explicit IString(std::string_view text) : IString(text.data(), text.size()) {}
  // The pieces one after another.
  explicit IString(std::initializer_list<std::string_view> pieces);
  // A string of `length` characters that `fill` writes at the place it is given.
  template <class Fill>
  static IString filled(std::size_t length, Fill&& fill) {
    IString made;
    if (length > 0) {
      fill(made.ownCharacters(length));
    }
    return made;
  }
  explicit IString(int value);            // "%ld"
  explicit IString(long value);           // "%ld"
  explicit IString(unsigned value);       // "%lu"
  explicit IString(unsigned long value);  // "%lu"
  explicit IString(double value);         // "%.*g" at precision 15

  IString(const IString& other) noexcept : word_(other.word_) {
    if (word_ != 0) {
      ChunkHeap::retain(address());
    }
  }
  IString(IString&& other) noexcept : word_(other.word_) { other.word_ = 0; }
  IString& operator=(IString other) noexcept {
    std::swap(word_, other.word_);
    return *this;
  }
  ~IString() {
    if (word_ != 0) {
      ChunkHeap::release(address());
    }
  }

  std::size_t length() const {
    const std::uintptr_t tag = word_ >> lengthShift;
    return tag != longTag ? tag : longLength();
  }
  std::size_t size() const { return length(); }
  bool empty() const { return word_ == 0; }

  // 1-based. A length reaching past the end is filled up with `pad`, as the class library does.
  IString subString(std::size_t start) const;
  IString subString(std::size_t start, std::size_t count, char pad = ' ') const;
  // 1-based position of the first `c` at or after `start`; 0 when there is none.
  std::size_t indexOf(char c, std::size_t start = 1) const;

  // The leading number, read as strtol does in base 10 (blanks, sign, digits; 0 when none).
  long asInt() const;

  const char* c_str() const;
  operator const char*() const { return c_str(); }
  std::string_view view() const { return std::string_view(c_str(), length()); }
  std::string str() const { return std::string(view()); }
  char operator[](std::size_t index) const { return c_str()[index]; }

  IString& operator+=(const IString& other);
  friend IString operator+(const IString& left, const IString& right);
  friend IString operator+(const IString& left, const char* right);
  friend IString operator+(const char* left, const IString& right);

  friend bool operator==(const IString& left, const IString& right) {
    return left.view() == right.view();
  }
  friend std::strong_ordering operator<=>(const IString& left, const IString& right) {
    return left.view() <=> right.view();
  }
  friend bool operator==(const IString& left, const char* right) {
    return left.view() == std::string_view(right != nullptr ? right : "");
  }

 private:
  // The characters' address below bit 48, the length above it; a length that does not fit there
  // (longTag) stands in the eight bytes before the characters. 0 is the empty string.
  static constexpr int lengthShift = 48;
  static constexpr std::uintptr_t addressMask = (std::uintptr_t{1} << lengthShift) - 1;
  static constexpr std::uintptr_t longTag = 0xFFFF;

  // The length of a long string, kept before its characters.
  std::size_t longLength() const;
  // Characters of its own for a text of `length`, with the closing NUL set.
  char* ownCharacters(std::size_t length);
  // Shares `length` characters at `characters` of this string's storage.
  IString sharedPart(const char* characters, std::size_t length) const;
  const char* address() const { return reinterpret_cast<const char*>(word_ & addressMask); }

  std::uintptr_t word_ = 0;
};
