#include "platform/fltk/FltkX11.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <cstdlib>

#include "platform/IApplication.h"

namespace {
constexpr long netWmStateRemove = 0;
constexpr long netWmStateAdd = 1;
constexpr long sourceIsApplication = 1;

// Xlib ends the program when this returns, so it does not. _Exit, because nothing may touch the
// display any more, as the destructors and exit handlers of the toolkit would.
int displayLost(Display*) {
  IApplication::current().screenLost();
  std::_Exit(1);
}
}  // namespace

void openDisplay() {
  fl_open_display();
}

void endProgramWhenDisplayLost() {
  XSetIOErrorHandler(displayLost);
}

void ringDisplayBell() {
  fl_beep();
  XFlush(fl_display);
}

void askToSkipTaskbar(Fl_Window& window, bool skip) {
  Window xid = fl_xid(&window);
  if (xid == 0) {
    return;
  }
  static const Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
  static const Atom skipTaskbar = XInternAtom(fl_display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = xid;
  message.xclient.message_type = state;
  message.xclient.format = 32;
  message.xclient.data.l[0] = skip ? netWmStateAdd : netWmStateRemove;
  message.xclient.data.l[1] = static_cast<long>(skipTaskbar);
  message.xclient.data.l[3] = sourceIsApplication;
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
}
