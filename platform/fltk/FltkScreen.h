#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/window/Screen.h"

class FltkFrame;
class FltkPeer;
class Fl_Window;

// The real screen: every window of the core shows as an FLTK widget (its peer), and the user's
// input reaches the core through its input operations. Opens the X display when it is made;
// one per process. Every window carries the program's X class: `windowClass` as its name, and
// with a capital first letter as its class.
//
//   FltkScreen screen("tarvolo");
//   WindowSystem::instance().useScreen(&screen);
class FltkScreen : public IScreen {
 public:
  explicit FltkScreen(const char* windowClass);
  ~FltkScreen() override;
  FltkScreen(const FltkScreen&) = delete;
  FltkScreen& operator=(const FltkScreen&) = delete;

  void windowCreated(HWND window) override;
  void windowChanged(HWND window, WindowAspect aspect) override;
  void windowDestroyed(HWND window) override;
  void waitForInput(std::optional<IClock::time_point> deadline) override;
  ISize desktopSize() const override;
  IPoint pointerPosition() const override;

 private:
  static int dispatchEvent(int event, Fl_Window* window);
  static void tellWindowManagerChange(int event, const FltkFrame& frame);
  FltkPeer* peer(HWND window) const;
  FltkPeer* makePeer(HWND window) const;
  void showClient(HWND frame);
  void frameShown(HWND frame);
  void applyWindowListHints();

  std::map<HWND, FltkPeer*> peers_;  // the widgets belong to FLTK's widget tree
  std::set<HWND> windowListChanged_;
  std::map<HWND, bool> skipsTaskbar_;  // as last asked of the window manager
};
