/*
 * A file buffer over one POSIX descriptor, whose single vector holds either read-ahead or pending
 * output, as holdsOutput_ tells. Writing after reading first hands the read-ahead back to the
 * descriptor, and reading after writing first flushes. close resets the open's state, so the
 * object can be opened again. markEnd records the file size and the write count, and
 * takeBackToMark compares both later to see whether only this open grew the file.
 */
#include "platform/streams/ClassicFilebuf.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace classic {

namespace {

// Writing truncates unless the content is kept. With reading, it is kept unless trunc is given.
// Without reading, it is kept only with ate or app and no trunc. Example: out alone gives
// O_WRONLY|O_CREAT|O_TRUNC, and out|app gives O_WRONLY|O_CREAT|O_APPEND.
int openFlags(int mode) {
  const bool reads = (mode & ios::in) != 0;
  const bool writes = (mode & ios::out) != 0;
  int flags = O_CLOEXEC | (reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY);
  if (!writes) {
    return flags;  // reading alone never creates, empties or refuses an existing file
  }
  // O_EXCL makes noreplace fail on an existing file, and nocreate leaves O_CREAT off so that a
  // missing file fails.
  if ((mode & ios::noreplace) != 0) {
    flags |= O_CREAT | O_EXCL;
  } else if ((mode & ios::nocreate) == 0) {
    flags |= O_CREAT;
  }
  const bool keepsContent =
      reads ? (mode & ios::trunc) == 0 : (mode & ios::trunc) == 0 && (mode & (ios::ate | ios::app));
  if (!keepsContent) {
    flags |= O_TRUNC;
  }
  if ((mode & ios::app) != 0) {
    flags |= O_APPEND;
  }
  return flags;
}

// Adds every byte that reaches the file to `written`, also when a later one does not.
bool writeAll(int descriptor, const char* bytes, std::size_t count, std::uint64_t& written) {
  while (count > 0) {
    const ssize_t taken = ::write(descriptor, bytes, count);
    if (taken < 0 && errno == EINTR) {
      continue;
    }
    // A write that returns 0 counts as a failure, since retrying it could loop without progress.
    if (taken <= 0) {
      return false;
    }
    written += static_cast<std::uint64_t>(taken);
    bytes += taken;
    count -= static_cast<std::size_t>(taken);
  }
  return true;
}

constexpr auto lockRetry = std::chrono::milliseconds(10);

bool syncRetrying(int descriptor) {
  int result;
  do {
    result = ::fsync(descriptor);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// The folder's entry of a new file reaches the disk only with the folder. A folder that cannot
// be opened for that is left to the file system.
bool syncFolderOf(const std::string& name) {
  // A bare name such as log.txt has an empty parent, so the working folder is synced.
  std::filesystem::path folder = std::filesystem::path(name).parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return true;
  }
  const bool synced = syncRetrying(descriptor);
  ::close(descriptor);
  return synced;
}

}  // namespace

int openRegularFile(const char* name, int flags, int prot) {
  int descriptor;
  do {
    // Without O_NONBLOCK a pipe would hold the open until a writer or reader comes.
    descriptor = ::open(name, flags | O_NONBLOCK | O_NOCTTY, static_cast<mode_t>(prot));
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    return -1;
  }
  struct stat status {};
  int reason = 0;
  if (::fstat(descriptor, &status) != 0) {
    reason = errno;
  } else if (!S_ISREG(status.st_mode)) {
    // A directory gives EISDIR, and any other kind of file that is not regular gives EINVAL.
    reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  } else if ((flags & O_NONBLOCK) == 0) {
    // O_NONBLOCK was added only for the open, so unless the caller asked for it, it is cleared
    // again.
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    if (statusFlags < 0 || ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
      reason = errno;
    }
  }
  if (reason != 0) {
    ::close(descriptor);
    errno = reason;
    return -1;
  }
  return descriptor;
}

filebuf::~filebuf() {
  if (is_open()) {
    close();
  }
}

bool filebuf::open(const char* name, int mode, int prot) {
  if (is_open() || name == nullptr) {
    return false;
  }
  // app implies writing, so a mode of app alone passes the check for in or out below.
  if ((mode & ios::app) != 0) {
    mode |= ios::out;
  }
  if ((mode & (ios::in | ios::out)) == 0) {
    return false;
  }
  if ((mode & ios::out) != 0 && (mode & ios::noreplace) != 0 && (mode & ios::nocreate) != 0) {
    return false;  // the file would have to exist and not exist at once
  }
  const int flags = openFlags(mode);
  struct stat before;
  // Checked before the open, so a file that another program creates in between counts as created
  // by this one.
  const bool existed = ::stat(name, &before) == 0;
  int descriptor = -1;
  // A read-write open is tried first. Only a refused permission falls back to the write-only
  // flags; any other error fails the open.
  if ((mode & ios::app) != 0 && (mode & ios::in) == 0) {
    // Readable too when the file allows, so that the end of the existing file can be examined.
    descriptor = openRegularFile(name, (flags & ~O_WRONLY) | O_RDWR, prot);
    if (descriptor < 0 && errno != EACCES) {
      return false;
    }
  }
  if (descriptor < 0) {
    descriptor = openRegularFile(name, flags, prot);
  }
  if (descriptor < 0) {
    return false;
  }
  if ((mode & (ios::ate | ios::app)) != 0) {
    ::lseek(descriptor, 0, SEEK_END);
  }
  // close leaves bytesWritten_ and markedSize_ as they were, so they are reset here for the new
  // open.
  descriptor_ = descriptor;
  created_ = !existed && (flags & O_CREAT) != 0;
  name_ = name;
  mayRead_ = (mode & ios::in) != 0;
  mayWrite_ = (mode & ios::out) != 0;
  buffer_.clear();
  readPosition_ = 0;
  holdsOutput_ = false;
  lock_ = filelock::notAsked;
  bytesWritten_ = 0;
  markedSize_ = -1;
  return true;
}

// Polls a non-blocking flock every 10 ms until the deadline. EINTR and EWOULDBLOCK retry, and any
// other error means the file system has no locks. Example: a patience of 0 tries once, then gives
// keptByAnother.
filelock filebuf::lockExclusive(std::chrono::milliseconds patience) {
  if (!is_open()) {
    return lock_;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return lock_ = filelock::noLocks;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return lock_ = filelock::keptByAnother;
    }
    std::this_thread::sleep_for(lockRetry);
  }
  return lock_ = filelock::held;
}

bool filebuf::close() {
  if (!is_open()) {
    return false;
  }
  const bool flushed = flush();
  const bool closed = ::close(descriptor_) == 0;  // the descriptor is released even on failure
  descriptor_ = -1;
  created_ = false;
  lock_ = filelock::notAsked;
  name_.clear();
  buffer_.clear();
  readPosition_ = 0;
  holdsOutput_ = false;
  return flushed && closed;
}

// On failure the buffer is still emptied, but bytes that did reach the file still count in
// bytesWritten_.
bool filebuf::flush() {
  if (!holdsOutput_) {
    return true;
  }
  const bool written = writeAll(descriptor_, buffer_.data(), buffer_.size(), bytesWritten_);
  buffer_.clear();
  holdsOutput_ = false;
  return written;
}

bool filebuf::syncToDisk() {
  if (!is_open() || !flush() || !syncRetrying(descriptor_)) {
    return false;
  }
  // Only a file this open created needs its folder entry synced. A failure leaves created_ set, so
  // the next call tries again.
  if (created_ && !syncFolderOf(name_)) {
    return false;
  }
  created_ = false;  // the entry is on the disk now
  return true;
}

// Seeks back by the unread bytes. Example: with 65536 bytes read ahead and 100 taken, it seeks
// back 65436. Pending output is left as it is.
bool filebuf::returnReadAhead() {
  if (holdsOutput_) {
    return true;
  }
  const std::size_t ahead = buffer_.size() - readPosition_;
  buffer_.clear();
  readPosition_ = 0;
  return ahead == 0 || ::lseek(descriptor_, -static_cast<off_t>(ahead), SEEK_CUR) >= 0;
}

bool filebuf::write(const char* bytes, std::size_t count) {
  if (!is_open() || !mayWrite_) {
    return false;
  }
  // The read-ahead must be handed back first, or the output would land after bytes the stream
  // never gave out.
  if (!holdsOutput_ && !returnReadAhead()) {
    return false;
  }
  holdsOutput_ = true;
  while (count > 0) {
    if (buffer_.size() == bufferSize) {
      if (!flush()) {
        return false;
      }
      holdsOutput_ = true;
    }
    const std::size_t taken = std::min(count, bufferSize - buffer_.size());
    buffer_.insert(buffer_.end(), bytes, bytes + taken);
    bytes += taken;
    count -= taken;
  }
  return true;
}

long filebuf::fill() {
  buffer_.resize(readAheadSize);
  readPosition_ = 0;
  ssize_t received;
  do {
    received = ::read(descriptor_, buffer_.data(), readAheadSize);
  } while (received < 0 && errno == EINTR);
  // On an error or at the end the buffer is left empty, so readPosition_ equal to the size still
  // means nothing is read ahead.
  buffer_.resize(received > 0 ? static_cast<std::size_t>(received) : 0);
  return received < 0 ? -1 : static_cast<long>(received);
}

// Pending output is flushed first, so that the buffer can hold read-ahead. A read error returns -1
// even after some bytes were copied.
long filebuf::read(char* target, std::size_t count) {
  if (!is_open() || !mayRead_ || !flush()) {
    return -1;
  }
  std::size_t done = 0;
  while (done < count) {
    if (readPosition_ == buffer_.size()) {
      const long received = fill();
      if (received < 0) {
        return -1;
      }
      if (received == 0) {
        break;
      }
    }
    const std::size_t taken = std::min(count - done, buffer_.size() - readPosition_);
    std::copy_n(buffer_.data() + readPosition_, taken, target + done);
    readPosition_ += taken;
    done += taken;
  }
  return static_cast<long>(done);
}

int filebuf::peek() {
  if (!is_open() || !mayRead_ || !flush()) {
    return readError;
  }
  if (readPosition_ == buffer_.size()) {
    const long received = fill();
    if (received < 0) {
      return readError;
    }
    if (received == 0) {
      return endOfFile;
    }
  }
  return static_cast<unsigned char>(buffer_[readPosition_]);
}

std::string_view filebuf::readAhead() const {
  if (holdsOutput_ || readPosition_ >= buffer_.size()) {
    return {};
  }
  return std::string_view(buffer_.data() + readPosition_, buffer_.size() - readPosition_);
}

// pread moves neither the descriptor's offset nor the read-ahead.
int filebuf::lastByte() const {
  struct stat status;
  if (!is_open() || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    return readError;
  }
  if (status.st_size == 0) {
    return endOfFile;
  }
  unsigned char last;
  if (::pread(descriptor_, &last, 1, status.st_size - 1) != 1) {
    return readError;
  }
  return last;
}

bool filebuf::dropLastByte() {
  struct stat status;
  return is_open() && mayChangeFile() && ::fstat(descriptor_, &status) == 0 && status.st_size > 0 &&
         ::ftruncate(descriptor_, status.st_size - 1) == 0;
}

// Flushes first, so the marked size includes all output so far. A failure clears the mark, so
// takeBackToMark refuses.
bool filebuf::markEnd() {
  struct stat status;
  if (!is_open() || !flush() || ::fstat(descriptor_, &status) != 0) {
    markedSize_ = -1;
    return false;
  }
  markedSize_ = status.st_size;
  writtenAtMark_ = bytesWritten_;
  return true;
}

bool filebuf::takeBackToMark() {
  if (holdsOutput_) {
    buffer_.clear();  // taken back before it was written
    holdsOutput_ = false;
  }
  struct stat status;
  if (!is_open() || markedSize_ < 0 || !mayChangeFile() || ::fstat(descriptor_, &status) != 0) {
    return false;
  }
  // Example: marked at 1000 bytes with 50 written since, a file of 1050 is cut to 1000. A file of
  // 1070 holds another writer's bytes, so nothing is cut.
  const std::uint64_t ownBytes = bytesWritten_ - writtenAtMark_;
  if (static_cast<std::uint64_t>(status.st_size) !=
      static_cast<std::uint64_t>(markedSize_) + ownBytes) {
    return false;  // someone else wrote too: their bytes stay, and with them this open's
  }
  return ::ftruncate(descriptor_, markedSize_) == 0 && syncRetrying(descriptor_);
}

}  // namespace classic
