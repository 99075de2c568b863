#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

// While an instance lives, no file of this process can grow beyond `limit` bytes: a write that
// starts below the limit stores the bytes up to it, and every write past it fails with EFBIG, as on
// a disk that has just filled up. (The file size limit of the process; its signal is ignored.)
class fulldisk {
 public:
  explicit fulldisk(rlim_t limit) {
    if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) {
      throw std::runtime_error("cannot read the file size limit");
    }
    rlimit full = previous_;
    full.rlim_cur = limit;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0) {
      throw std::runtime_error("cannot set the file size limit");
    }
  }
  ~fulldisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  fulldisk(const fulldisk&) = delete;
  fulldisk& operator=(const fulldisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};
