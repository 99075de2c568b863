#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streams/ClassicIos.h"

namespace classic {

// Opens `name` with the open(2) `flags` and keeps it only when it is a regular file (links
// followed). Nothing else (a pipe, a device, a directory, a socket) can be opened as a file, and
// opening never waits for a pipe's other end. The descriptor blocks as usual afterwards.
// Every stream opens its file this way. -1 with errno set when the file cannot be opened.
int openRegularFile(const char* name, int flags, int prot = 0);

// How an open stands with the file's advisory lock (flock), with which appenders in other
// programs take turns.
enum class filelock {
  notAsked,       // nobody asked for it
  held,           // held until the close
  noLocks,        // the file system has none (as some network file systems)
  keptByAnother,  // another program kept it longer than the open would wait
};

// The file buffer: one descriptor, one buffer that holds either bytes read ahead or output not yet
// written. Moves raw bytes only; line-end translation is the stream's business.
class filebuf {
 public:
  // Permission of a file that an open creates: read and write for the owner (umask applies).
  static constexpr int openprot = 0x180;
  // What peek() gives instead of a byte.
  static constexpr int endOfFile = -1;
  static constexpr int readError = -2;

  filebuf() = default;
  filebuf(const filebuf&) = delete;
  filebuf& operator=(const filebuf&) = delete;
  ~filebuf();

  // Opens the file; no lock is taken.
  bool open(const char* name, int mode, int prot);
  bool is_open() const { return descriptor_ >= 0; }
  // Takes the file's advisory lock, waiting at most `patience` for a program that keeps it.
  filelock lockExclusive(std::chrono::milliseconds patience);
  // Writes out pending output and releases the descriptor; false when either fails.
  bool close();

  // True when every byte was handed to the buffer (and, when it filled, to the file).
  bool write(const char* bytes, std::size_t count);
  // The number of bytes read, fewer only at the end of the file; -1 on a read error.
  long read(char* target, std::size_t count);
  // The next byte as 0..255 without taking it; endOfFile or readError instead.
  int peek();
  // The bytes read ahead and not taken yet (none while output waits), for taking many at once.
  std::string_view readAhead() const;
  // Takes `count` bytes of readAhead().
  void skip(std::size_t count) { readPosition_ += count; }

  // Writes out pending output; false when the file refused it (the output is dropped then).
  bool flush();
  // Writes out pending output and waits until the file's data are on the disk, and the file's
  // entry in its folder too when this open created the file.
  bool syncToDisk();
  // Hands back the bytes read ahead, so that the descriptor's offset is the stream's position.
  bool returnReadAhead();
  int fd() const { return descriptor_; }

  // The last byte of the file on disk (0..255); endOfFile when the file is empty, readError when
  // the byte cannot be seen (not open, not a plain file, or a file that may only be written).
  // With ios::app the descriptor can read it even when ios::in was not given, if the file allows.
  int lastByte() const;
  // Bytes handed to the file since the open.
  std::uint64_t bytesWritten() const { return bytesWritten_; }

  // Whether this open may change what the file held before it wrote: not while another program
  // keeps the lock, since that one may be writing.
  bool mayChangeFile() const { return lock_ != filelock::keptByAnother; }
  // Cuts the last byte of the file on disk, by the size it has at the call (a write without the
  // lock in that moment goes with the cut); false when it is not mayChangeFile() or the cut fails.
  bool dropLastByte();
  // Marks the end of the file as it is now (pending output written first): the point that a
  // failed write may be taken back to.
  bool markEnd();
  // Drops pending output and cuts the file back to the marked end, and has that reach the disk;
  // but only while the file is exactly as this open left it (the marked size and the bytes
  // written since) and mayChangeFile(): what another program wrote behind the mark before that
  // look stays. A write without the lock between the look and the cut goes with the cut. False
  // when the file is left as it is.
  bool takeBackToMark();

 private:
  static constexpr std::size_t bufferSize = 4096;  // output held back before it is written
  // Read ahead at once: a call log of a million lines takes few system calls.
  static constexpr std::size_t readAheadSize = 64 * 1024;

  // Bytes read into an empty read-ahead: 0 at the end of the file, -1 on an error.
  long fill();

  int descriptor_ = -1;
  bool created_ = false;  // by this open, as far as can be told
  std::string name_;
  bool mayRead_ = false;
  bool mayWrite_ = false;
  std::vector<char> buffer_;
  std::size_t readPosition_ = 0;  // next byte of the read-ahead in buffer_
  bool holdsOutput_ = false;      // buffer_ holds pending output rather than read-ahead
  filelock lock_ = filelock::notAsked;
  std::uint64_t bytesWritten_ = 0;
  off_t markedSize_ = -1;
  std::uint64_t writtenAtMark_ = 0;
};

}  // namespace classic
