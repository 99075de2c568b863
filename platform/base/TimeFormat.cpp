#include "platform/base/TimeFormat.h"

#include <string>

IString formatTimeFields(const char* pattern, const std::tm& fields) {
  if (pattern == nullptr || *pattern == '\0') {
    return IString();
  }
  // strftime reports 0 both for "too small" and for an empty result, so grow a few times only.
  for (std::size_t capacity = 64; capacity <= 4096; capacity *= 4) {
    std::string buffer(capacity, '\0');
    const std::size_t written = std::strftime(buffer.data(), buffer.size(), pattern, &fields);
    if (written > 0) {
      buffer.resize(written);
      return IString(std::move(buffer));
    }
  }
  return IString();
}
