/*
 * Implements the class library's string over std::string. Numbers are turned into text through
 * snprintf with the formats listed in the header. Positions are 1-based, as in the class library,
 * and concatenation builds new strings.
 */
#include "platform/IString.h"

#include <cstdio>
#include <cstdlib>

namespace {

template <typename... Args>
std::string printed(const char* format, Args... args) {
  // This is enough for any long or unsigned long, and for %.15g output.
  char buffer[64];
  int written = std::snprintf(buffer, sizeof buffer, format, args...);
  return std::string(buffer, static_cast<std::size_t>(written));
}

}  // namespace

IString::IString(const char* text) : text_(text ? text : "") {}

IString::IString(const char* bytes, std::size_t count) : text_(bytes, count) {}

IString::IString(int value) : IString(static_cast<long>(value)) {}

IString::IString(long value) : text_(printed("%ld", value)) {}

IString::IString(unsigned value) : IString(static_cast<unsigned long>(value)) {}

IString::IString(unsigned long value) : text_(printed("%lu", value)) {}

IString::IString(double value) : text_(printed("%.*g", 15, value)) {}

IString IString::subString(std::size_t start) const {
  // Start is 1-based, so 0 or a start past the end gives an empty string. For example,
  // "abc".subString(2) is "bc".
  if (start < 1 || start > text_.size()) {
    return IString();
  }
  return IString(text_.substr(start - 1));
}

IString IString::subString(std::size_t start, std::size_t count, char pad) const {
  std::string result;
  if (start >= 1 && start <= text_.size()) {
    result = text_.substr(start - 1, count);
  }
  // Pads or cuts to exactly count. "abc".subString(2, 4) gives "bc  ", and a start past the end
  // gives count pad characters.
  result.resize(count, pad);
  return IString(std::move(result));
}

std::size_t IString::indexOf(char c, std::size_t start) const {
  if (start < 1) {
    start = 1;
  }
  if (start > text_.size()) {
    return 0;
  }
  // find works 0-based, so start is shifted down and the result shifted up. "a,b".indexOf(',') is
  // 2.
  std::size_t found = text_.find(c, start - 1);
  return found == std::string::npos ? 0 : found + 1;
}

long IString::asInt() const {
  // Reading stops at the first non-digit, so "12x" gives 12, and a number out of range gives
  // strtol's LONG_MAX or LONG_MIN.
  return std::strtol(text_.c_str(), nullptr, 10);
}

IString& IString::operator+=(const IString& other) {
  text_ += other.text_;
  return *this;
}

IString operator+(const IString& left, const IString& right) {
  return IString(left.text_ + right.text_);
}

IString operator+(const IString& left, const char* right) {
  return left + IString(right);
}

IString operator+(const char* left, const IString& right) {
  return IString(left) + right;
}
