#include "platform/streams/ClassicFstream.h"

#include <algorithm>
#include <cstring>

namespace classic {

fstream::fstream(const char* name, int mode, int prot,
                 std::optional<std::chrono::milliseconds> lockPatience)
    : mode_(mode) {
  if (!buffer_.open(name, mode, prot)) {
    setstate(failbit);
    return;
  }
  if ((mode & app) == 0) {
    return;
  }
  if (lockPatience) {
    buffer_.lockExclusive(*lockPatience);
  }
  // A mark left in place (another program keeps the lock) does no harm: only a last Ctrl-Z ends
  // the file, so the text behind it is still read. A drop that fails: a file that cannot change.
  if (textMode() && buffer_.mayChangeFile() && buffer_.lastByte() == endOfFileMark &&
      !buffer_.dropLastByte()) {
    setstate(failbit);
  }
}

fstream::~fstream() = default;

void fstream::close() {
  if (buffer_.close()) {
    clear();
  } else {
    setstate(failbit);
  }
}

fstream& fstream::syncToDisk() {
  if (!buffer_.syncToDisk()) {
    setstate(failbit | badbit);
  }
  return *this;
}

int fstream::descriptor() {
  buffer_.returnReadAhead();
  return buffer_.fd();
}

bool fstream::readyForOutput() {
  if (rdstate() != goodbit) {
    setstate(failbit);
    return false;
  }
  return true;
}

bool fstream::readyForInput() {
  if (rdstate() != goodbit) {
    setstate(failbit);
    return false;
  }
  return true;
}

fstream& fstream::put(char c) {
  return write(&c, 1);
}

fstream& fstream::write(const char* bytes, std::size_t count) {
  if (count == 0 || !readyForOutput()) {
    return *this;
  }
  bool stored = true;
  if (!textMode()) {
    stored = buffer_.write(bytes, count);
  } else {
    const char* const end = bytes + count;
    while (stored && bytes != end) {
      const char* const lineEnd = std::find(bytes, end, '\n');
      stored = buffer_.write(bytes, static_cast<std::size_t>(lineEnd - bytes)) &&
               (lineEnd == end || buffer_.write("\r\n", 2));
      bytes = lineEnd == end ? end : lineEnd + 1;
    }
  }
  if (!stored) {
    setstate(eofbit | failbit);
  }
  return *this;
}

int fstream::nextChar() {
  if (reachedEndOfFileMark_) {
    return filebuf::endOfFile;
  }
  char c;
  const long received = buffer_.read(&c, 1);
  if (received < 0) {
    return filebuf::readError;
  }
  if (received == 0) {
    return filebuf::endOfFile;
  }
  if (textMode()) {
    // A Ctrl-Z that ends the file is the old end-of-file mark; one inside the file is kept as
    // a character, so that nothing behind it disappears from view.
    if (c == endOfFileMark && buffer_.peek() == filebuf::endOfFile) {
      reachedEndOfFileMark_ = true;
      return filebuf::endOfFile;
    }
    if (c == '\r' && buffer_.peek() == '\n') {
      buffer_.read(&c, 1);
    }
  }
  return static_cast<unsigned char>(c);
}

std::size_t fstream::plainBytesAhead(std::size_t limit, char delimiter) const {
  const std::string_view ahead = buffer_.readAhead();
  std::size_t plain = std::min(limit, ahead.size());
  if (plain == 0) {
    return 0;
  }
  const auto cutAt = [&](char c) {
    if (const void* found = std::memchr(ahead.data(), c, plain)) {
      plain = static_cast<std::size_t>(static_cast<const char*>(found) - ahead.data());
    }
  };
  cutAt(delimiter);
  if (textMode()) {
    cutAt('\r');
    cutAt(endOfFileMark);
  }
  return plain;
}

fstream& fstream::get(char& c) {
  lastCount_ = 0;
  if (!readyForInput()) {
    return *this;
  }
  const int next = nextChar();
  if (next == filebuf::readError) {
    setstate(badbit | failbit);
  } else if (next == filebuf::endOfFile) {
    setstate(eofbit | failbit);
  } else {
    c = static_cast<char>(next);
    lastCount_ = 1;
  }
  return *this;
}

fstream& fstream::read(char* target, std::size_t count) {
  lastCount_ = 0;
  if (count == 0 || !readyForInput()) {
    return *this;
  }
  if (!textMode()) {
    const long received = buffer_.read(target, count);
    if (received < 0) {
      setstate(badbit | failbit);
      return *this;
    }
    lastCount_ = static_cast<std::size_t>(received);
  } else {
    while (lastCount_ < count) {
      const int next = nextChar();
      if (next == filebuf::readError) {
        setstate(badbit | failbit);
        return *this;
      }
      if (next == filebuf::endOfFile) {
        break;
      }
      target[lastCount_++] = static_cast<char>(next);
    }
  }
  if (lastCount_ < count) {
    setstate(eofbit | failbit);
  }
  return *this;
}

fstream& fstream::getline(char* buffer, int limit, char delimiter) {
  lastCount_ = 0;
  if (buffer == nullptr || limit < 1) {
    setstate(failbit);
    return *this;
  }
  buffer[0] = '\0';
  if (!readyForInput()) {
    return *this;
  }
  if (limit == 1) {
    setstate(failbit);  // no room for a single character: a loop over lines would never advance
    return *this;
  }
  std::size_t stored = 0;
  const std::size_t room = static_cast<std::size_t>(limit) - 1;
  while (stored < room) {
    // Characters that need no translation go over many at a time; the one after them (a line
    // end, a CR, a Ctrl-Z, or the first of the next read) one by one.
    if (!reachedEndOfFileMark_) {
      const std::size_t plain = plainBytesAhead(room - stored, delimiter);
      if (plain > 0) {
        std::memcpy(buffer + stored, buffer_.readAhead().data(), plain);
        buffer_.skip(plain);
        stored += plain;
        lastCount_ += plain;
        if (stored == room) {
          break;
        }
      }
    }
    const int next = nextChar();
    if (next == filebuf::readError) {
      setstate(badbit | failbit);
      break;
    }
    if (next == filebuf::endOfFile) {
      setstate(stored == 0 ? eofbit | failbit : eofbit);
      break;
    }
    ++lastCount_;
    if (static_cast<char>(next) == delimiter) {
      break;
    }
    buffer[stored++] = static_cast<char>(next);
  }
  buffer[stored] = '\0';
  return *this;
}

}  // namespace classic
