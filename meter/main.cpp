// Tarvolo 2.0: a telephone-call cost meter.

#include "meter/meterwindow.h"
#include "platform/IApplication.h"
#include "platform/WindowSystem.h"
#include "platform/fltk/FltkScreen.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

int main() {
  FltkScreen screen("tarvolo");
  WindowSystem::instance().useScreen(&screen);
  IResourceLibrary::use(programResources());
  {
    meterwindow window(ID_METERWINDOW);
    window.setIcon(PTR_PROGRAM);
    window.addToWindowList();
    window.setFocus();
    window.show();
    IApplication::current().run();
  }
  return 0;
}
