#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/streams/ClassicFilebuf.h"
#include "platform/streams/ClassicIos.h"

namespace classic {

// The bidirectional file stream. Without ios::binary it is a text stream: "\n" is written as CR LF,
// CR LF reads as "\n", and a Ctrl-Z byte reads as the end of the file.
class fstream : public ios {
 public:
  static constexpr char endOfFileMark = 26;  // Ctrl-Z

  // With ios::app and a `lockPatience`, the stream takes the file's advisory lock (flock) first,
  // waiting at most that long for another program that keeps it, and holds it until the close;
  // when it does not get it, it goes on without it. Without a patience, it takes no lock.
  fstream(const char* name, int mode, int prot = filebuf::openprot,
          std::optional<std::chrono::milliseconds> lockPatience = std::nullopt);
  fstream(const fstream&) = delete;
  fstream& operator=(const fstream&) = delete;
  virtual ~fstream();

  bool is_open() const { return buffer_.is_open(); }
  // Bytes that reached the file since the open (pending output not counted), also those of a
  // write that failed part way.
  std::uint64_t bytesWritten() const { return buffer_.bytesWritten(); }
  // Writes out pending output and closes the file. A failure shows only as failbit; success clears
  // every state bit but hardfail.
  void close();
  // Writes out pending output and waits until it is on the disk, so that it survives a power cut.
  // A failure sets failbit and badbit.
  fstream& syncToDisk();

  // Output: nothing is stored while any state bit is set (failbit is added then).
  fstream& put(char c);
  fstream& write(const char* bytes, std::size_t count);

  // Input: no white space is skipped. A read of 0 bytes changes nothing.
  fstream& get(char& c);
  fstream& read(char* target, std::size_t count);
  // At most limit - 1 characters up to the delimiter, which is taken but not stored; a NUL follows.
  // When the limit is reached first, the delimiter stays in the file. The end of the file before
  // any character sets eofbit and failbit; after some characters, eofbit alone.
  fstream& getline(char* buffer, int limit, char delimiter = '\n');
  // Characters taken by the last get, read or getline (a taken delimiter counts).
  std::size_t gcount() const { return lastCount_; }

 protected:
  // The descriptor, at the stream's position for reading (bytes read ahead are handed back);
  // pending output stays in the buffer. -1 when the file is not open.
  int descriptor();
  // The last byte of the file on disk, pending output not counted; filebuf::endOfFile when the
  // file is empty, filebuf::readError when the byte cannot be seen.
  int lastByteOfFile() const { return buffer_.lastByte(); }
  // The point a failed write may be taken back to, and the taking back (see filebuf): only the
  // stream's own bytes, only while it may change the file. Neither touches the stream's state.
  bool markEnd() { return buffer_.markEnd(); }
  bool takeBackToMark() { return buffer_.takeBackToMark(); }

 private:
  bool textMode() const { return (mode_ & binary) == 0; }
  bool readyForInput();
  bool readyForOutput();
  // One character of input, with the text translation: 0..255, or -1 at the end, -2 on an error.
  int nextChar();
  // How many of the bytes read ahead, at most `limit`, need no translation and are not
  // `delimiter`: they can be taken as they are.
  std::size_t plainBytesAhead(std::size_t limit, char delimiter) const;

  filebuf buffer_;
  int mode_;
  bool reachedEndOfFileMark_ = false;
  std::size_t lastCount_ = 0;
};

// Input text stream (ios::in is always added).
class ifstream : public fstream {
 public:
  explicit ifstream(const char* name, int mode = in, int prot = filebuf::openprot)
      : fstream(name, mode | in, prot) {}
};

// Output text stream (ios::out is always added). With ios::app in text mode one Ctrl-Z at the end
// of the existing file is dropped, so the new text follows the last line; but not while another
// program keeps the lock that the stream asked for (that one may be writing behind it).
//
// Appenders in other processes that all ask for the lock take turns, each seeing the end of the
// file that the one before left, the Ctrl-Z drop included.
class ofstream : public fstream {
 public:
  explicit ofstream(const char* name, int mode = out, int prot = filebuf::openprot,
                    std::optional<std::chrono::milliseconds> lockPatience = std::nullopt)
      : fstream(name, mode | out, prot, lockPatience) {}
};

}  // namespace classic
