/* lazywm never|woken: a window manager for the end-to-end library's own test. It takes the screen
   as openbox does (the redirect of the root window's children, _NET_SUPPORTING_WM_CHECK), and then
   frames and maps a window that asks to be mapped
     never:  not at all (a manager that is stuck);
     woken:  only once a property of the root window changes 0.1 s or more after the request:
             openbox in its first moments, asleep on its connection with the request unread (a
             change that comes with the request does not wake it).
   A framed window that is withdrawn loses its frame and its WM_STATE. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

enum { maxClients = 16 };

typedef struct {
  Window client, frame; /* frame 0: asked to be mapped, not yet framed */
  double asked;         /* when it asked */
} Client;

static Client clients[maxClients];
static int clientCount = 0;
static Atom wmState;

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

static int ignoreError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static Client* find(Window client) {
  for (int i = 0; i < clientCount; ++i) {
    if (clients[i].client == client)
      return &clients[i];
  }
  return NULL;
}

static void forget(Client* client) {
  *client = clients[--clientCount];
}

static void frame(Display* display, Client* client) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, client->client, &attributes))
    return;
  Window root = DefaultRootWindow(display);
  client->frame =
      XCreateSimpleWindow(display, root, attributes.x, attributes.y, (unsigned)attributes.width + 8,
                          (unsigned)attributes.height + 24, 0, 0, 0);
  XSelectInput(display, client->client, StructureNotifyMask);
  XReparentWindow(display, client->client, client->frame, 4, 20);
  long state[2] = {NormalState, None};
  XChangeProperty(display, client->client, wmState, wmState, 32, PropModeReplace,
                  (unsigned char*)state, 2);
  XMapWindow(display, client->client);
  XMapWindow(display, client->frame);
}

static void unframe(Display* display, Client* client, int gone) {
  if (!gone) {
    XDeleteProperty(display, client->client, wmState);
    XReparentWindow(display, client->client, DefaultRootWindow(display), 0, 0);
  }
  XDestroyWindow(display, client->frame);
  forget(client);
}

int main(int argc, char** argv) {
  int woken = argc == 2 && strcmp(argv[1], "woken") == 0;
  if (argc != 2 || (!woken && strcmp(argv[1], "never") != 0)) {
    fprintf(stderr, "usage: lazywm never|woken\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "lazywm: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreError);
  Window root = DefaultRootWindow(display);
  wmState = XInternAtom(display, "WM_STATE", False);
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XSelectInput(display, root,
               SubstructureRedirectMask | SubstructureNotifyMask | PropertyChangeMask);
  Window checkWindow = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
  XChangeProperty(display, checkWindow, check, XA_WINDOW, 32, PropModeReplace,
                  (unsigned char*)&checkWindow, 1);
  XChangeProperty(display, root, check, XA_WINDOW, 32, PropModeReplace,
                  (unsigned char*)&checkWindow, 1);
  printf("lazywm: has taken the screen; maps windows %s\n",
         woken ? "once the root window changes" : "never");
  fflush(stdout);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    Client* client = NULL;
    switch (event.type) {
      case MapRequest:
        if (woken && !find(event.xmaprequest.window) && clientCount < maxClients)
          clients[clientCount++] = (Client){event.xmaprequest.window, 0, now()};
        break;
      case PropertyNotify:
        if (event.xproperty.window == root && event.xproperty.atom != check) {
          for (int i = 0; i < clientCount; ++i) {
            if (clients[i].frame == 0 && now() >= clients[i].asked + 0.1)
              frame(display, &clients[i]);
          }
        }
        break;
      case UnmapNotify:
        if ((client = find(event.xunmap.window)) != NULL && client->frame != 0)
          unframe(display, client, 0);
        break;
      case DestroyNotify:
        if ((client = find(event.xdestroywindow.window)) != NULL) {
          if (client->frame != 0)
            unframe(display, client, 1);
          else
            forget(client);
        }
        break;
    }
  }
}
