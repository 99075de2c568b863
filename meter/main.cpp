// Tarvolo 2.0: a telephone-call cost meter.

#include <csignal>

#include "files/profile.h"
#include "files/settings.h"
#include "meter/meterwindow.h"
#include "platform/fltk/FltkScreen.h"
#include "platform/window/IApplication.h"
#include "platform/window/WindowSystem.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

int main() {
  // A file-size limit (ulimit -f) would end the program in the middle of a log line; ignored, a
  // write past it fails as one to a full disk does, and is reported the same way.
  std::signal(SIGXFSZ, SIG_IGN);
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
    IApplication::current().whenScreenLost([] { profile::save(settings); });
    IApplication::current().run();
  }
  return IApplication::current().exitCode();
}
