// Tarvolo 2.0: a telephone-call cost meter.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "files/profile.h"
#include "files/settings.h"
#include "meter/meterwindow.h"
#include "platform/fltk/FltkScreen.h"
#include "platform/window/IApplication.h"
#include "platform/window/WindowSystem.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

// A launcher or a session script may start the program with standard input, output or error
// closed. The display's connection and the signal pipe would take their places, and a library's
// warning on standard error would land in them: each closed one is opened on /dev/null first.
// False (errno set) when one of them cannot be.
bool fillClosedStandardDescriptors() {
  for (int standard = STDIN_FILENO; standard <= STDERR_FILENO; ++standard) {
    if (::fcntl(standard, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    // An open takes the lowest free descriptor: this one, as those below it are open by now.
    if (::open("/dev/null", O_RDWR) != standard) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  if (!fillClosedStandardDescriptors()) {
    // Standard error may be one of those still closed; then nobody hears it.
    std::fprintf(stderr, "tarvolo: cannot open /dev/null for a closed standard descriptor: %s\n",
                 std::strerror(errno));
    return 1;
  }
  // A file-size limit (ulimit -f) would end the program in the middle of a log line, and a
  // standard error whose reader has gone would end it at a report; ignored, such a write fails as
  // one to a full disk does, and is reported the same way or not at all.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  FltkScreen screen("tarvolo");
  WindowSystem::instance().useScreen(&screen);
  IResourceLibrary::use(programResources());
  {
    meterwindow window(ID_METERWINDOW);
    window.setIcon(PTR_PROGRAM);
    window.addToWindowList();
    window.setFocus();
    window.show();
    // A session that ends the program ends it as a close of the window; a screen that has gone
    // leaves no window to close, but the settings are kept all the same.
    IApplication::current().closeOnTermination(window);
    IApplication::current().whenScreenLost([&window] { window.saveSettingsWithoutScreen(); });
    IApplication::current().run();
  }
  return IApplication::current().exitCode();
}
