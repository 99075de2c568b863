#pragma once

#include <cstddef>

#include "platform/base/IString.h"
#include "platform/streams/ClassicStream.h"

// Binary record stream: single values in a fixed little-endian encoding (int, long and float in
// four bytes, char in one, a string as its length record and its bytes), with no framing. Every
// transfer is checked: a failed stream raises IInvalidRequest naming the operator.
class dbstream : public classic::fstream {
 public:
  dbstream(const char* name, int mode, int prot);
  ~dbstream() override;

  dbstream& operator<<(char value);
  dbstream& operator<<(int value);
  dbstream& operator<<(long value);  // only values that fit in 32 bits can be stored
  dbstream& operator<<(const char* text);
  dbstream& operator<<(float value);
  dbstream& operator<<(const IString& text);

  dbstream& operator>>(char& target);
  dbstream& operator>>(IString& target);
  dbstream& operator>>(float& target);
  dbstream& operator>>(int& target);
  dbstream& operator>>(long& target);

  // A string record into a caller's array, which must hold the text and its NUL; a longer record
  // is refused.
  template <std::size_t capacity>
  dbstream& operator>>(char (&target)[capacity]) {
    return readText(target, capacity);
  }
  dbstream& readText(char* target, std::size_t capacity);

  // Cuts or extends the open file to `size` bytes (pending output is not written first). 0 on
  // success, -1 with errno set on failure; the stream state is untouched.
  int setFileSize(long size);
};
