/* winstate <window-id>: what an end-to-end test needs to know of a window before it clicks or
   types into it, read in one go from the X server, as one line:

     STATE X Y WIDTH HEIGHT SHOWN_WIDTH SHOWN_HEIGHT FOCUS ACTIVE

   STATE is viewable, unviewable, unmapped or gone; X, Y, WIDTH, HEIGHT the window's inside on
   the screen; SHOWN_WIDTH and SHOWN_HEIGHT the part of it that its ancestors let through (a
   window manager that animates a restore grows the frame around a window that already has its
   full size); FOCUS the top-level window that holds the keyboard focus (0 for none); ACTIVE the
   window manager's active window (0 for none or no window manager). Window ids in decimal, as
   xdotool prints them. Exit code 0 also for a window that is gone. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

/* A window may go while it is read: that is an answer ("gone"), not a reason to stop. */
static int ignoreError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

typedef struct {
  int left, top, right, bottom;
} Box;

static int max(int a, int b) {
  return a > b ? a : b;
}
static int min(int a, int b) {
  return a < b ? a : b;
}

/* The window's inside on the screen. */
static int insideOf(Display* display, Window window, Box* box) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
    return 0;
  int x = 0, y = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child))
    return 0;
  box->left = x;
  box->top = y;
  box->right = x + attributes.width;
  box->bottom = y + attributes.height;
  return 1;
}

static Window parentOf(Display* display, Window window) {
  Window root = 0, parent = 0, *children = NULL;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count))
    return 0;
  if (children)
    XFree(children);
  return parent == root ? 0 : parent;
}

static int hasProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = NULL;
  if (XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                         &items, &left, &data) != Success)
    return 0;
  if (data)
    XFree(data);
  return type != None;
}

/* The client window (the one with WM_STATE) at or above the focus window, or the focus window
   itself when none has it, as xdotool getwindowfocus reports it. */
static Window focusedClient(Display* display) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == None || focus == PointerRoot)
    return 0;
  Atom wmState = XInternAtom(display, "WM_STATE", False);
  for (Window window = focus; window; window = parentOf(display, window)) {
    if (hasProperty(display, window, wmState))
      return window;
  }
  return focus;
}

static Window activeWindow(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = NULL;
  Window active = 0;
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

static const char* stateName(int mapState) {
  switch (mapState) {
    case IsViewable:
      return "viewable";
    case IsUnviewable:
      return "unviewable";
    default:
      return "unmapped";
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: winstate <window-id>\n");
    return 2;
  }
  char* end = NULL;
  Window window = (Window)strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || window == 0) {
    fprintf(stderr, "winstate: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "winstate: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);

  XWindowAttributes attributes;
  Box inside;
  if (!XGetWindowAttributes(display, window, &attributes) || !insideOf(display, window, &inside)) {
    printf("gone 0 0 0 0 0 0 %lu %lu\n", focusedClient(display), activeWindow(display));
    XCloseDisplay(display);
    return 0;
  }
  Box shown = inside;
  for (Window ancestor = parentOf(display, window); ancestor;
       ancestor = parentOf(display, ancestor)) {
    Box around;
    if (!insideOf(display, ancestor, &around))
      break;
    shown.left = max(shown.left, around.left);
    shown.top = max(shown.top, around.top);
    shown.right = min(shown.right, around.right);
    shown.bottom = min(shown.bottom, around.bottom);
  }
  Window focus = focusedClient(display);
  Window active = activeWindow(display);

  printf("%s %d %d %d %d %d %d %lu %lu\n", stateName(attributes.map_state), inside.left, inside.top,
         inside.right - inside.left, inside.bottom - inside.top, max(0, shown.right - shown.left),
         max(0, shown.bottom - shown.top), focus, active);
  XCloseDisplay(display);
  return 0;
}
