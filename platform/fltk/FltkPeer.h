#pragma once

#include "platform/window/PmTypes.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowRecord.h"

class Fl_Widget;

// The FLTK widget that shows one window of the core. Each peer class is an FLTK widget too; it
// reads what it shows from the core's record and turns the user's input into the core's input
// operations.
class FltkPeer {
 public:
  explicit FltkPeer(HWND window) : window_(window) {}
  FltkPeer(const FltkPeer&) = delete;
  FltkPeer& operator=(const FltkPeer&) = delete;
  virtual ~FltkPeer() = default;

  HWND hwnd() const { return window_; }
  virtual Fl_Widget& widget() = 0;
  // Brings one aspect of the widget up to date with the core's record. Handles what every control
  // has (enabled, visible, bounds, focus); peers add their own aspects.
  virtual void refresh(WindowAspect aspect);
  // Brings every aspect up to date, as for a new peer.
  void refreshAll();

  // The peer that `widget` belongs to: the widget itself or the nearest peer around it.
  static FltkPeer* of(Fl_Widget* widget);

 protected:
  const WindowRecord& windowRecord() const;

 private:
  HWND window_;
};
