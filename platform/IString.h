#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// The class library's string: every text of the program. Holds any bytes, embedded NULs included.
class IString {
 public:
  IString() = default;
  IString(const char* text);  // copies up to the first NUL; null gives an empty string
  IString(const char* bytes, std::size_t count);
  explicit IString(std::string text) : text_(std::move(text)) {}
  explicit IString(int value);            // "%ld"
  explicit IString(long value);           // "%ld"
  explicit IString(unsigned value);       // "%lu"
  explicit IString(unsigned long value);  // "%lu"
  explicit IString(double value);         // "%.*g" at precision 15

  std::size_t length() const { return text_.size(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  // 1-based. A length reaching past the end is filled up with `pad`, as the class library does.
  IString subString(std::size_t start) const;
  IString subString(std::size_t start, std::size_t count, char pad = ' ') const;
  // 1-based position of the first `c` at or after `start`; 0 when there is none.
  std::size_t indexOf(char c, std::size_t start = 1) const;

  // The leading number, read as strtol does in base 10 (blanks, sign, digits; 0 when none).
  long asInt() const;

  const char* c_str() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  char operator[](std::size_t index) const { return text_[index]; }

  IString& operator+=(const IString& other);
  friend IString operator+(const IString& left, const IString& right);
  friend IString operator+(const IString& left, const char* right);
  friend IString operator+(const char* left, const IString& right);

  friend bool operator==(const IString& left, const IString& right) = default;
  friend std::strong_ordering operator<=>(const IString& left, const IString& right) = default;
  friend bool operator==(const IString& left, const char* right) {
    return left.text_ == (right != nullptr ? right : "");
  }

 private:
  std::string text_;
};
