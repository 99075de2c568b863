/*
 * Talks to the X display beneath FLTK: it opens the display, ends the program when the connection
 * is lost, rings the bell and passes window manager hints. Hints about a window go either as
 * properties on it (type, modal state, Motif hints) or as EWMH client messages sent to the root
 * window. Each request about a window first looks up its X id and does nothing while there is
 * none. showWithHints holds the server around show() so that the properties are in place before
 * the window manager reads them. sendDecorationHints can be called again later to restore the
 * Motif hints.
 */
#include "platform/fltk/FltkX11.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/window/IApplication.h"

namespace {

// The action values of a _NET_WM_STATE request, and the source value for a request made by an
// application.
constexpr long netWmStateRemove = 0;
constexpr long netWmStateAdd = 1;
constexpr long sourceIsApplication = 1;

// Xlib ends the program when this returns, so it does not. _Exit, because nothing may touch the
// display any more, as the destructors and exit handlers of the toolkit would.
int displayLost(Display*) {
  // The application reacts first, because nothing runs after _Exit.
  IApplication::current().screenLost();
  std::_Exit(1);
}

// The Motif window manager hints, as every current window manager reads them.
constexpr long motifFunctionsGiven = 1L << 0;
constexpr long motifDecorationsGiven = 1L << 1;
// The bits of the functions field, then of the decorations field. The two fields reuse the same
// bit values with different meanings.
constexpr long motifFunctionResize = 1L << 1;
constexpr long motifFunctionMove = 1L << 2;
constexpr long motifFunctionMinimise = 1L << 3;
constexpr long motifFunctionMaximise = 1L << 4;
constexpr long motifFunctionClose = 1L << 5;
constexpr long motifDecorationBorder = 1L << 1;
constexpr long motifDecorationResizeHandles = 1L << 2;
constexpr long motifDecorationTitle = 1L << 3;
constexpr long motifDecorationMenu = 1L << 4;
constexpr long motifDecorationMinimise = 1L << 5;
constexpr long motifDecorationMaximise = 1L << 6;

Atom atom(const char* name) {
  // The server creates the atom if it is new. Each call is a round trip, so the frequent ones are
  // kept in statics.
  return XInternAtom(fl_display, name, False);
}

long motifFunctions(const WindowManagerHints& hints) {
  // Move is always allowed, and close comes with the system menu. A window with sizable and
  // minimisable false gets move, close and maximise: 4 + 32 + 16 = 52.
  long functions = motifFunctionMove;
  functions |= hints.systemMenu ? motifFunctionClose : 0;
  functions |= hints.sizable ? motifFunctionResize : 0;
  functions |= hints.minimisable ? motifFunctionMinimise : 0;
  functions |= hints.maximisable ? motifFunctionMaximise : 0;
  return functions;
}

long motifDecorations(const WindowManagerHints& hints) {
  // The border is always given; each other decoration follows one hint.
  long decorations = motifDecorationBorder;
  decorations |= hints.titleBar ? motifDecorationTitle : 0;
  decorations |= hints.systemMenu ? motifDecorationMenu : 0;
  decorations |= hints.sizable ? motifDecorationResizeHandles : 0;
  decorations |= hints.minimisable ? motifDecorationMinimise : 0;
  decorations |= hints.maximisable ? motifDecorationMaximise : 0;
  return decorations;
}

void setAtomProperty(Window xid, const char* property, const std::vector<Atom>& values, int mode) {
  // Xlib takes format 32 data as an array of longs, which an Atom vector is. The count is in
  // elements, not bytes.
  XChangeProperty(fl_display, xid, atom(property), XA_ATOM, 32, mode,
                  reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
}

// A request about `xid` to the window manager, as the desktop's conventions send it: to the root
// window, where a window manager listens. Without one nobody takes it up.
void askWindowManager(Window xid, Atom request, const std::array<long, 4>& data) {
  // Zero-initialised, so the fields that are not set, and the unused data slots, are zero.
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = xid;
  message.xclient.message_type = request;
  message.xclient.format = 32;
  std::copy(data.begin(), data.end(), message.xclient.data.l);
  // The masks are the ones a window manager selects on the root window, so it receives the
  // message.
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

}  // namespace

void openDisplay() {
  fl_open_display();
}

void endProgramWhenDisplayLost() {
  // The handler stays installed for the rest of the process.
  XSetIOErrorHandler(displayLost);
}

void ringDisplayBell() {
  fl_beep();
  // Flushed so that the bell rings now, not when the next request happens to be sent.
  XFlush(fl_display);
}

void askToSkipTaskbar(Fl_Window& window, bool skip) {
  Window xid = fl_xid(&window);
  if (xid == 0) {
    return;
  }
  // Looked up once per process, on the first call, when the display is already open.
  static const Atom state = atom("_NET_WM_STATE");
  static const Atom skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
  // The data: add or remove, the state to change, no second state, and the source.
  askWindowManager(xid, state,
                   {skip ? netWmStateAdd : netWmStateRemove, static_cast<long>(skipTaskbar), 0,
                    sourceIsApplication});
}

void askToActivate(Fl_Window& window) {
  Window xid = fl_xid(&window);
  if (xid == 0) {
    return;
  }
  static const Atom activeWindow = atom("_NET_ACTIVE_WINDOW");
  // The top window of the current focus is sent as the requester's active window, or 0 when
  // nothing has the focus.
  Fl_Window* focused = Fl::focus() != nullptr ? Fl::focus()->top_window() : nullptr;
  askWindowManager(xid, activeWindow,
                   {sourceIsApplication, static_cast<long>(fl_event_time),
                    focused != nullptr ? static_cast<long>(fl_xid(focused)) : 0, 0});
  XFlush(fl_display);
}

bool focusCameWithPointer() {
  // Only a FocusIn whose detail is NotifyPointer or NotifyPointerRoot counts. Any other event, or
  // no current event, gives false.
  return fl_xevent != nullptr && fl_xevent->type == FocusIn &&
         (fl_xevent->xfocus.detail == NotifyPointer ||
          fl_xevent->xfocus.detail == NotifyPointerRoot);
}

void showWithHints(Fl_Window& window, const WindowManagerHints& hints) {
  // The display must be open before it can be grabbed.
  openDisplay();
  // The window manager reads a new window's properties when it maps it; until the display is
  // let go, only this program's requests are carried out.
  XGrabServer(fl_display);
  window.show();
  Window xid = fl_xid(&window);
  if (xid != 0) {
    // An owner counts only when it has an X id itself. The modal state is set only together with
    // an owner.
    Window owner = hints.transientFor != nullptr ? fl_xid(hints.transientFor) : 0;
    if (owner != 0) {
      XSetTransientForHint(fl_display, xid, owner);
    }
    // The type replaces any earlier one, while the modal state is appended so any states already
    // on the window stay.
    setAtomProperty(
        xid, "_NET_WM_WINDOW_TYPE",
        {atom(hints.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL")},
        PropModeReplace);
    if (hints.modal && owner != 0) {
      setAtomProperty(xid, "_NET_WM_STATE", {atom("_NET_WM_STATE_MODAL")}, PropModeAppend);
    }
    sendDecorationHints(window, hints);
  }
  // The grab is released even when the window got no id.
  XUngrabServer(fl_display);
  XFlush(fl_display);
}

void sendDecorationHints(Fl_Window& window, const WindowManagerHints& hints) {
  Window xid = fl_xid(&window);
  if (xid == 0) {
    return;
  }
  // The five Motif fields: flags saying that functions and decorations are given, the two masks,
  // then an input mode and status of zero.
  long motif[5] = {motifFunctionsGiven | motifDecorationsGiven, motifFunctions(hints),
                   motifDecorations(hints), 0, 0};
  // The property's type is the same atom as its name.
  Atom motifHints = atom("_MOTIF_WM_HINTS");
  XChangeProperty(fl_display, xid, motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif), 5);
}
