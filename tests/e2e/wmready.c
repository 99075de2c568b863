/* wmready <seconds>: waits until the window manager on the display manages windows. It maps a
   small top-level window of its own and waits until the manager has framed it (reparented it,
   WM_STATE Normal) and it is viewable; then it withdraws the window, waits until the manager has
   let go of it, destroys it and exits with 0. Exit code 1, with what was missing on stderr, when
   the seconds pass first.

   A window manager takes the screen (_NET_SUPPORTING_WM_CHECK) before it is ready for requests:
   openbox may read a map request in its first moments and then sleep on its connection with the
   request unread. A change of a root window property wakes it, so the helper changes a property
   of its own on the root window every 0.2 s while it waits.

   The window asks for no focus (no input, a user time of 0): the tests that follow find the
   focus where a fresh desktop has it. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static const double wakeEvery = 0.2; /* seconds between two root property changes */

static Atom wmState, wake;

/* The focus window may go while the helper looks at it and its parents: that is no reason to
   stop. */
static int ignoreError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

/* The window's WM_STATE: NormalState, IconicState, or WithdrawnState when it has none. */
static long wmStateOf(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = NULL;
  long state = WithdrawnState;
  if (XGetWindowProperty(display, window, wmState, 0, 1, False, wmState, &type, &format, &items,
                         &left, &data) == Success &&
      data != NULL) {
    if (type == wmState && format == 32 && items == 1)
      state = *(long*)data;
    XFree(data);
  }
  return state;
}

/* The window's parent, or 0 for the root and for none. */
static Window parentOf(Display* display, Window window) {
  Window root = 0, parent = 0, *children = NULL;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count))
    return 0;
  if (children)
    XFree(children);
  return parent == root ? 0 : parent;
}

static int isFramed(Display* display, Window window) {
  return parentOf(display, window) != 0;
}

static Window activeWindow(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = NULL;
  Window active = None;
  if (XGetWindowProperty(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW,
                         &type, &format, &items, &left, &data) == Success &&
      data != NULL) {
    if (type == XA_WINDOW && format == 32 && items == 1)
      active = *(Window*)data;
    XFree(data);
  }
  return active;
}

static int isViewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

static const char* stateName(long state) {
  switch (state) {
    case NormalState:
      return "Normal";
    case IconicState:
      return "Iconic";
    default:
      return "Withdrawn";
  }
}

static int isMapped(Display* display, Window window) {
  return wmStateOf(display, window) == NormalState && isFramed(display, window) &&
         isViewable(display, window);
}

/* The client window (one with WM_STATE) that holds the keyboard focus, or 0: a fresh desktop
   keeps it on the root or on a window of the manager's own. */
static Window focusedClient(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == PointerRoot)
    return 0;
  for (Window window = focus; window; window = parentOf(display, window)) {
    if (wmStateOf(display, window) != WithdrawnState)
      return window;
  }
  return 0;
}

/* The manager has let go of the window, and no client has the focus or is active: the desktop is
   as fresh as before the window came. */
static int isLetGo(Display* display, Window window) {
  return wmStateOf(display, window) == WithdrawnState && focusedClient(display) == 0 &&
         activeWindow(display) == None;
}

/* Looks again at every event on the connection, and at every change of the root property, until
   the window is as asked or the deadline passes. */
static int waitUntil(Display* display, Window window, int (*isDone)(Display*, Window),
                     double deadline) {
  static long wakes = 0;
  double nextWake = now();
  while (!isDone(display, window)) {
    if (now() >= deadline)
      return 0;
    if (now() >= nextWake) {
      ++wakes;
      XChangeProperty(display, DefaultRootWindow(display), wake, XA_CARDINAL, 32, PropModeReplace,
                      (unsigned char*)&wakes, 1);
      nextWake = now() + wakeEvery;
    }
    double until = nextWake < deadline ? nextWake : deadline;
    XFlush(display);
    double left = until - now();
    if (XPending(display) == 0 && left > 0) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(ConnectionNumber(display), &readable);
      struct timeval timeout = {(time_t)left, (suseconds_t)((left - (double)(time_t)left) * 1e6)};
      if (select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &timeout) < 0 &&
          errno != EINTR) {
        perror("wmready: select");
        exit(1);
      }
    }
    /* Only the wake-up is needed, not the events. */
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
  }
  return 1;
}

int main(int argc, char** argv) {
  char* end = NULL;
  double seconds = argc == 2 ? strtod(argv[1], &end) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0' || seconds <= 0) {
    fprintf(stderr, "usage: wmready <seconds>\n");
    return 2;
  }
  double deadline = now() + seconds;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "wmready: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);
  Window root = DefaultRootWindow(display);
  wmState = XInternAtom(display, "WM_STATE", False);
  wake = XInternAtom(display, "_TARVOLO_E2E_WAKE", False);

  XSetWindowAttributes attributes = {0};
  attributes.event_mask = StructureNotifyMask | PropertyChangeMask;
  Window window = XCreateWindow(display, root, 0, 0, 16, 16, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWEventMask, &attributes);
  XStoreName(display, window, "window manager check");
  XWMHints hints = {0};
  hints.flags = InputHint | StateHint;
  hints.input = False;
  hints.initial_state = NormalState;
  XSetWMHints(display, window, &hints);
  long userTime = 0; /* not to be focused when mapped */
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL,
                  32, PropModeReplace, (unsigned char*)&userTime, 1);
  XMapWindow(display, window);
  int ready = 0;
  if (!waitUntil(display, window, isMapped, deadline)) {
    fprintf(stderr,
            "wmready: the window manager did not map a window within %gs: it is %s, %s, "
            "WM_STATE %s\n",
            seconds, isViewable(display, window) ? "viewable" : "not viewable",
            isFramed(display, window) ? "framed" : "not framed",
            stateName(wmStateOf(display, window)));
  } else {
    /* Withdrawn as a client should (ICCCM): the manager lets go of it before it goes. */
    XWithdrawWindow(display, window, DefaultScreen(display));
    ready = waitUntil(display, window, isLetGo, deadline);
    if (!ready) {
      fprintf(stderr,
              "wmready: the window manager did not let go of its window within %gs: WM_STATE "
              "%s, the focus in window 0x%lx, the active window 0x%lx\n",
              seconds, stateName(wmStateOf(display, window)), focusedClient(display),
              activeWindow(display));
    }
  }
  XDestroyWindow(display, window);
  XDeleteProperty(display, root, wake);
  XCloseDisplay(display);
  return ready ? 0 : 1;
}
