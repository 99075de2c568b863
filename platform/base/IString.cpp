/*
 * Builds, joins, cuts and searches one-pointer strings whose storage comes from the ChunkHeap.
 * Constructors that make new text go through ownCharacters, which allocates the characters and a
 * closing NUL (plus an eight-byte length before them for long texts) and packs address and length
 * into word_. Parts go through sharedPart, which retains the existing storage instead of copying
 * whenever the part ends at a NUL in the same chunk. Positions are 1-based throughout, and 0 means
 * not found.
 */
#include "platform/base/IString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/base/ChunkHeap.h"

// A column reads a string member as one pointer, so word_ must stay the only member.
static_assert(sizeof(IString) == sizeof(const char*), "a string is one pointer");

namespace {

template <typename... Args>
IString printed(const char* format, Args... args) {
  char buffer[64];
  // A long, an unsigned long or a double at %.15g prints far fewer than 64 characters, so written
  // is the full length.
  int written = std::snprintf(buffer, sizeof buffer, format, args...);
  return IString(buffer, static_cast<std::size_t>(written));
}

}  // namespace

IString::IString(const char* text) : IString(text, text != nullptr ? std::strlen(text) : 0) {}

IString::IString(const char* bytes, std::size_t count) {
  // A zero count leaves word_ at 0, the empty string, without allocating.
  if (count > 0) {
    std::memcpy(ownCharacters(count), bytes, count);
  }
}

IString::IString(std::initializer_list<std::string_view> pieces) {
  std::size_t total = 0;
  for (std::string_view piece : pieces) {
    total += piece.size();
  }
  if (total == 0) {
    return;
  }
  char* characters = ownCharacters(total);
  for (std::string_view piece : pieces) {
    std::memcpy(characters, piece.data(), piece.size());
    characters += piece.size();
  }
}

IString::IString(int value) : IString(static_cast<long>(value)) {}

IString::IString(long value) : IString(printed("%ld", value)) {}

IString::IString(unsigned value) : IString(static_cast<unsigned long>(value)) {}

IString::IString(unsigned long value) : IString(printed("%lu", value)) {}

IString::IString(double value) : IString(printed("%.*g", 15, value)) {}

std::size_t IString::longLength() const {
  std::uint64_t length;
  // The length sits in the eight bytes just before the characters; memcpy reads it as plain bytes.
  std::memcpy(&length, address() - sizeof length, sizeof length);
  return length;
}

char* IString::ownCharacters(std::size_t length) {
  // A length of longTag or more does not fit the 16 top bits, so it goes in the block's head:
  // length 70000 gets 8 head bytes and the tag 0xFFFF.
  const bool isLong = length >= longTag;
  const std::size_t head = isLong ? sizeof(std::uint64_t) : 0;
  char* block = static_cast<char*>(
      ChunkHeap::allocate(head + length + 1, isLong ? alignof(std::uint64_t) : 1));
  char* characters = block + head;
  if (isLong) {
    const std::uint64_t stored = length;
    std::memcpy(block, &stored, sizeof stored);
  }
  characters[length] = '\0';
  // The new word is swapped in through a temporary so that whatever storage this string held
  // before is released by owner's destructor.
  IString owner;
  owner.word_ = reinterpret_cast<std::uintptr_t>(characters) |
                (std::min<std::uintptr_t>(length, longTag) << lengthShift);
  std::swap(word_, owner.word_);
  return characters;
}

// A part shares the characters when its length fits the pointer, a NUL closes it and its chunk is
// found from its address as from the string's.
IString IString::sharedPart(const char* characters, std::size_t length) const {
  // Copying in these cases keeps every shared text NUL-terminated at its length: the prefix "ab"
  // of "abc" is copied, the suffix "bc" is shared.
  if (length >= longTag || characters[length] != '\0' ||
      !ChunkHeap::sameChunk(address(), characters)) {
    return IString(characters, length);
  }
  // The part holds its own reference to the chunk, which its destructor releases like any copy.
  ChunkHeap::retain(characters);
  IString part;
  part.word_ = reinterpret_cast<std::uintptr_t>(characters) |
               (static_cast<std::uintptr_t>(length) << lengthShift);
  return part;
}

const char* IString::c_str() const {
  return word_ != 0 ? address() : "";
}

IString IString::subString(std::size_t start) const {
  const std::size_t total = length();
  // A start of 0 or past the end gives the empty string; subString(3) of "hello" is "llo", sharing
  // the storage.
  if (start < 1 || start > total) {
    return IString();
  }
  return sharedPart(c_str() + start - 1, total - (start - 1));
}

IString IString::subString(std::size_t start, std::size_t count, char pad) const {
  if (count == 0) {
    return IString();
  }
  const std::size_t total = length();
  const bool inside = start >= 1 && start <= total;
  // Only a part lying wholly inside the text can be shared; otherwise a padded copy is built, so
  // subString(4, 5) of "hello" gives "lo" followed by three pads.
  if (inside && count <= total - (start - 1)) {
    return sharedPart(c_str() + start - 1, count);
  }
  IString part;
  char* characters = part.ownCharacters(count);
  const std::size_t taken = inside ? total - (start - 1) : 0;
  if (taken > 0) {
    std::memcpy(characters, c_str() + start - 1, taken);
  }
  std::memset(characters + taken, pad, count - taken);
  return part;
}

std::size_t IString::indexOf(char c, std::size_t start) const {
  const std::size_t total = length();
  if (start < 1) {
    start = 1;
  }
  if (start > total) {
    return 0;
  }
  const char* text = c_str();
  // The search covers the whole length, embedded NULs included; indexOf('l') of "hello" returns 3.
  const void* found = std::memchr(text + start - 1, c, total - (start - 1));
  return found == nullptr ? 0
                          : static_cast<std::size_t>(static_cast<const char*>(found) - text) + 1;
}

long IString::asInt() const {
  return std::strtol(c_str(), nullptr, 10);
}

IString& IString::operator+=(const IString& other) {
  return *this = *this + other;
}

IString operator+(const IString& left, const IString& right) {
  // An empty side gives a copy of the other side, which shares its storage without allocating.
  if (right.empty()) {
    return left;
  }
  if (left.empty()) {
    return right;
  }
  return IString({left.view(), right.view()});
}

IString operator+(const IString& left, const char* right) {
  return left + IString(right);
}

IString operator+(const char* left, const IString& right) {
  return IString(left) + right;
}
