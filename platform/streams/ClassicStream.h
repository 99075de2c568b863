#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The classic stream library: open flags and state bits in one word each, a bidirectional file
// stream that creates its file with in|out, and the text streams with CR LF line ends.
namespace classic {

// Opens `name` with the open(2) `flags` and keeps it only when it is a regular file (links
// followed). Nothing else (a pipe, a device, a directory, a socket) can be opened as a file, and
// opening never waits for a pipe's other end. The descriptor blocks as usual afterwards.
// Every stream opens its file this way. -1 with errno set when the file cannot be opened.
int openRegularFile(const char* name, int flags, int prot = 0);

class ios {
 public:
  // Open flags.
  static constexpr int in = 0x01;
  static constexpr int out = 0x02;
  static constexpr int ate = 0x04;
  static constexpr int app = 0x08;
  static constexpr int trunc = 0x10;
  static constexpr int nocreate = 0x20;
  static constexpr int noreplace = 0x40;
  static constexpr int binary = 0x80;

  // State bits.
  static constexpr int goodbit = 0;
  static constexpr int eofbit = 0x01;
  static constexpr int failbit = 0x02;
  static constexpr int badbit = 0x04;
  static constexpr int hardfail = 0x80;

  int rdstate() const { return state_; }
  bool good() const { return state_ == goodbit; }
  bool eof() const { return (state_ & eofbit) != 0; }
  bool fail() const { return (state_ & (failbit | badbit | hardfail)) != 0; }
  bool bad() const { return (state_ & (badbit | hardfail)) != 0; }
  explicit operator bool() const { return !fail(); }
  bool operator!() const { return fail(); }

  // Sets the state to `state`; an unrecoverable error (hardfail) stays.
  void clear(int state = goodbit) { state_ = state | (state_ & hardfail); }

 protected:
  void setstate(int bits) { state_ |= bits; }

 private:
  int state_ = goodbit;
};

// The file buffer: one descriptor, one buffer that holds either bytes read ahead or output not yet
// written. Moves raw bytes only; line-end translation is the stream's business.
class filebuf {
 public:
  // Permission of a file that an open creates: read and write for the owner (umask applies).
  static constexpr int openprot = 0x180;

  filebuf() = default;
  filebuf(const filebuf&) = delete;
  filebuf& operator=(const filebuf&) = delete;
  ~filebuf();

  bool open(const char* name, int mode, int prot);
  bool is_open() const { return descriptor_ >= 0; }
  // Writes out pending output and releases the descriptor; false when either fails.
  bool close();

  // True when every byte was handed to the buffer (and, when it filled, to the file).
  bool write(const char* bytes, std::size_t count);
  // The number of bytes read, fewer only at the end of the file; -1 on a read error.
  long read(char* target, std::size_t count);
  // The next byte as 0..255 without taking it; -1 at the end of the file, -2 on a read error.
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

  // The last byte of the file on disk (0..255); -1 when the file is empty, not a plain file or
  // cannot be read. With ios::app the descriptor can read it even when ios::in was not given.
  int lastByte() const;
  // Cuts the last byte of the file on disk.
  bool dropLastByte();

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
};

// The bidirectional file stream. Without ios::binary it is a text stream: "\n" is written as CR LF,
// CR LF reads as "\n", and a Ctrl-Z byte reads as the end of the file.
class fstream : public ios {
 public:
  static constexpr char endOfFileMark = 26;  // Ctrl-Z

  fstream(const char* name, int mode, int prot = filebuf::openprot);
  fstream(const fstream&) = delete;
  fstream& operator=(const fstream&) = delete;
  virtual ~fstream();

  bool is_open() const { return buffer_.is_open(); }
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
  // The last byte of the file on disk, pending output not counted; -1 when there is none to see.
  int lastByteOfFile() const { return buffer_.lastByte(); }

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
// of the existing file is dropped, so the new text follows the last line.
//
// With ios::app (any stream) the file's advisory lock (flock) is held from the open to the close:
// appenders in other processes take turns, each seeing the end of the file that the one before
// left, the Ctrl-Z drop included.
class ofstream : public fstream {
 public:
  explicit ofstream(const char* name, int mode = out, int prot = filebuf::openprot)
      : fstream(name, mode | out, prot) {}
};

}  // namespace classic
