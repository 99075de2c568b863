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

// Asks the window manager to make the shown `window` the active one, with the keyboard focus: as
// the application's request (EWMH source 1, a user's direct action on a pager or task bar being
// 2), with the time of the user's input that led to it, so that a window manager that guards
// against windows stealing the focus lets it through. Without a window manager nothing happens:
// the focus follows the pointer.
void askToActivate(Fl_Window& window);

// Whether the focus event being handled came only because the pointer moved into the window (no
// window manager: the focus follows the pointer), not because the window was made active.
bool focusCameWithPointer();

// What a frame tells the window manager about itself.
struct WindowManagerHints {
  Fl_Window* transientFor = nullptr;  // the owner: kept below the frame, minimised with it
  bool dialog = false;                // a dialog rather than a normal window
  bool modal = false;                 // its owner waits for it
  bool titleBar = true;
  bool systemMenu = true;  // and with it the close
  bool minimisable = true;
  bool maximisable = true;
  bool sizable = true;
};

// Shows `window` for the first time with the hints in place before the window manager sees it
// (FLTK maps a window as soon as it makes it, so the display is held for that moment).
void showWithHints(Fl_Window& window, const WindowManagerHints& hints);

// Tells the window manager again which buttons, border and functions the shown window has. FLTK
// writes its own whenever the window's size range changes.
void sendDecorationHints(Fl_Window& window, const WindowManagerHints& hints);
