#pragma once

#include <FL/Fl_Double_Window.H>

#include <string>

#include "platform/fltk/FltkPeer.h"

struct WindowManagerHints;

// A frame window: a top-level window with its controls inside. The window manager's close asks
// the core to close the frame, Escape and Enter become the core's Escape and Enter. The window
// manager learns from the frame creation flags which buttons and border it has, that an owned
// frame belongs to its owner and that a modal one keeps its owner waiting. A frame without an icon
// of its own shows the program's: the one given to the last frame without an owner.
class FltkFrame : public Fl_Double_Window, public FltkPeer {
 public:
  explicit FltkFrame(HWND frame);

  Fl_Widget& widget() override { return *this; }
  void refresh(WindowAspect aspect) override;
  int handle(int event) override;
  void resize(int x, int y, int width, int height) override;

  // Makes `client` fill the frame and follow its size; null for no client.
  void setClient(Fl_Widget* client);
  // Takes a control out of the frame before the control goes.
  void removeControl(Fl_Widget& control);
  // Moves FLTK's keyboard focus into the frame unless it is there already.
  void takeKeyboardFocus();
  // The user may work in the frame: false while the frame owns a modal window.
  bool acceptsInput() const;

 private:
  static void onWindowCallback(Fl_Widget* window, void*);
  static FltkFrame* shownFrame(HWND frame);
  void showFrame();
  WindowManagerHints windowManagerHints() const;
  void showTitle(const std::string& title);
  void showIcon();
  void limitSize();
  void syncFocusWithCore();
  void tellUserFocus();

  bool sizable_;
  Fl_Widget* client_ = nullptr;
};
