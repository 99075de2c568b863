#pragma once

class Fl_Window;

// The few things the screen asks of the X display directly, kept apart from the window system's
// names (the X headers define macros such as None and Bool).

// Opens the X display (FLTK ends the program with a message when there is none).
void openDisplay();

// Rings the display's bell now.
void ringDisplayBell();

// Asks the window manager to leave `window` out of its task bar (or to list it again). The window
// must be shown. Without a window manager nothing happens.
void askToSkipTaskbar(Fl_Window& window, bool skip);
