/* xtiming: times how long a program takes to map a window, as the X server sees it.
     xtiming launch TITLE PROGRAM [ARGUMENTS...]
       starts the program and prints "PID MILLISECONDS WINDOW" once a top-level window whose title
       starts with TITLE is mapped; the program keeps running.
     xtiming click WINDOW X Y TITLE
       presses and releases the first button at X, Y inside WINDOW (through the XTest extension,
       as a user would) and prints "MILLISECONDS WINDOW" once a window titled TITLE... is mapped.
   The time runs from just before the start or the press to the MapNotify. Gives up after 60 s. */

#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static const double giveUpSeconds = 60.0;

static double nowMilliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

static int titleStartsWith(Display* display, Window window, const char* title) {
  char* name = NULL;
  int matches = 0;
  if (XFetchName(display, window, &name) && name != NULL) {
    matches = strncmp(name, title, strlen(title)) == 0;
    XFree(name);
  }
  return matches;
}

/* Waits for the MapNotify of a top-level window titled TITLE...; 0 when none came in time. */
static Window waitForMap(Display* display, const char* title, double start) {
  int connection = ConnectionNumber(display);
  while (nowMilliseconds() - start < giveUpSeconds * 1000.0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && titleStartsWith(display, event.xmap.window, title)) {
        return event.xmap.window;
      }
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(connection, &readable);
    struct timeval wait = {0, 100000};
    select(connection + 1, &readable, NULL, NULL, &wait);
  }
  return 0;
}

static Window windowArgument(const char* text) {
  char* end = NULL;
  unsigned long window = strtoul(text, &end, 0);
  if (end == text || *end != '\0' || window == 0) {
    fprintf(stderr, "xtiming: not a window id: %s\n", text);
    exit(2);
  }
  return (Window)window;
}

static int launch(Display* display, const char* title, char** program) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  double start = nowMilliseconds();
  pid_t child = fork();
  if (child < 0) {
    perror("xtiming: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    dup2(STDERR_FILENO, STDOUT_FILENO); /* our output is the figure alone */
    execvp(program[0], program);
    perror("xtiming: exec");
    _exit(127);
  }
  Window mapped = waitForMap(display, title, start);
  if (mapped == 0) {
    fprintf(stderr, "xtiming: no window titled %s... was mapped\n", title);
    return 1;
  }
  printf("%d %.1f 0x%lx\n", (int)child, nowMilliseconds() - start, (unsigned long)mapped);
  return 0;
}

static int click(Display* display, Window window, int x, int y, const char* title) {
  int rootX = 0;
  int rootY = 0;
  Window child;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                             &child)) {
    fprintf(stderr, "xtiming: window 0x%lx is on another screen\n", (unsigned long)window);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
  XSync(display, False);
  double start = nowMilliseconds();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  Window mapped = waitForMap(display, title, start);
  if (mapped == 0) {
    fprintf(stderr, "xtiming: no window titled %s... was mapped\n", title);
    return 1;
  }
  printf("%.1f 0x%lx\n", nowMilliseconds() - start, (unsigned long)mapped);
  return 0;
}

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "xtiming: cannot open the display\n");
    return 1;
  }
  int result = 2;
  if (argc >= 4 && strcmp(argv[1], "launch") == 0) {
    result = launch(display, argv[2], argv + 3);
  } else if (argc == 6 && strcmp(argv[1], "click") == 0) {
    result = click(display, windowArgument(argv[2]), atoi(argv[3]), atoi(argv[4]), argv[5]);
  } else {
    fprintf(stderr,
            "usage: xtiming launch TITLE PROGRAM [ARGUMENTS...]\n"
            "       xtiming click WINDOW X Y TITLE\n");
  }
  XCloseDisplay(display);
  return result;
}
