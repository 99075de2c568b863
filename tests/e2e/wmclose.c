/* wmclose <window-id>: asks an X window to close the way a window manager does, with the
   WM_DELETE_WINDOW client message. (xdotool's windowclose destroys the window instead, and no
   window manager runs under Xvfb.) Exit code 0 when the message was sent. */

#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

static int failed = 0;

static int noteError(Display* display, XErrorEvent* error) {
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  fprintf(stderr, "wmclose: %s\n", text);
  failed = 1;
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: wmclose <window-id>\n");
    return 2;
  }
  char* end = NULL;
  Window window = (Window)strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || window == 0) {
    fprintf(stderr, "wmclose: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "wmclose: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(noteError);

  XEvent message = {0};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XSync(display, False);
  XCloseDisplay(display);
  return failed;
}
