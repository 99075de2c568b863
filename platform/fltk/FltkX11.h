#pragma once

class Fl_Window;

// The few things the screen asks of the X display directly, kept apart from the window system's
// names (the X headers define macros such as None and Bool).

// Opens the X display (FLTK ends the program with a message when there is none).
void openDisplay();

// From now on a lost connection to the display (the X server has gone) ends the program with exit
// code 1, after the application's last words (ICurrentApplication::whenScreenLost).
void endProgramWhenDisplayLost();

// Rings the display's bell now.
void ringDisplayBell();

// Asks the window manager to leave `window` out of its task bar (or to list it again). The window
// must be shown. Without a window manager nothing happens.
void askToSkipTaskbar(Fl_Window& window, bool skip);
