#include "platform/window/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array caughtSignals = {SIGTERM, SIGHUP, SIGINT};

// The two ends of the pipe, made once; the handler reads only the write end.
struct SelfPipe {
  int readEnd = -1;
  int writeEnd = -1;

  SelfPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      readEnd = ends[0];
      writeEnd = ends[1];
    }
  }
};

SelfPipe& selfPipe() {
  static SelfPipe pipe;
  return pipe;
}

volatile std::sig_atomic_t writeEnd = -1;
// The request itself: the loop looks at it, not at the pipe, so that a signal costs no read for
// every message, and a pipe emptied by the screen loses no request. Set before the byte is
// written, so that the wait the byte ends finds it set. Atomic: the signal may come on the
// sound's thread.
std::atomic<bool> signalCaught = false;
static_assert(std::atomic<bool>::is_always_lock_free, "safe to set in a signal handler");
// Set by the first signal and kept: unlike the mark above, the loop does not take it.
std::atomic<bool> sessionEnds = false;
HWND frameToClose = 0;

// Only what is safe in a signal handler: one write that never blocks (a full pipe already holds
// a request), with errno kept for the code it interrupted.
void onSignal(int) {
  const int savedErrno = errno;
  signalCaught = true;
  sessionEnds = true;
  const char request = 1;
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &request, 1);
  errno = savedErrno;
}

}  // namespace

void TerminationSignals::closeOnSignal(HWND frame) {
  frameToClose = frame;
  sessionEnds = false;
  writeEnd = selfPipe().writeEnd;
  struct sigaction action {};
  action.sa_handler = frame != 0 && writeEnd >= 0 ? onSignal : SIG_DFL;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : caughtSignals) {
    ::sigaction(signal, &action, nullptr);
  }
}

int TerminationSignals::descriptor() {
  return selfPipe().readEnd;
}

void TerminationSignals::emptyPipe() {
  const int readEnd = selfPipe().readEnd;
  if (readEnd < 0) {
    return;
  }
  std::array<char, 256> taken;
  ssize_t received;
  while ((received = ::read(readEnd, taken.data(), taken.size())) > 0 ||
         (received < 0 && errno == EINTR)) {
  }
}

HWND TerminationSignals::takeCloseRequest() {
  // Cleared before the pipe is emptied: a signal after that sets it again.
  if (!signalCaught.exchange(false)) {
    return 0;
  }
  emptyPipe();
  return frameToClose;
}

bool TerminationSignals::sessionEnding() {
  return sessionEnds;
}
