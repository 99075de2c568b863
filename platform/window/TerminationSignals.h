#pragma once

#include "platform/window/PmTypes.h"

// The signals by which a session ends a program: SIGTERM (logout, shutdown), SIGHUP (its terminal
// closed) and SIGINT (Ctrl-C). Once caught, each asks a frame to close, as the window manager's
// close does, so that the program ends the ordinary way. The handler only writes a byte to a pipe;
// the message loop takes the request from there.
class TerminationSignals {
 public:
  // From now on the three signals ask `frame` to close; a later call names another frame, and 0
  // gives the signals back their default action (they end the program at once).
  static void closeOnSignal(HWND frame);
  // Readable while a caught signal waits to be taken, so that a screen can wake up for it;
  // -1 when no pipe can be had.
  static int descriptor();
  // Takes whatever the pipe holds, so that a wait on it does not end again at once: the byte of a
  // signal (the request stays until it is taken), or anything else written into it.
  static void emptyPipe();
  // The frame to close when a signal has come since the last call (all of them count as one);
  // 0 when none has.
  static HWND takeCloseRequest();
  // Whether a signal has come since closeOnSignal was last called: the session ends the program,
  // and nobody may be there to answer a box.
  static bool sessionEnding();
};
