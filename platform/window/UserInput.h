// The user's input from a screen, turned into what the window system changes and posts. Apart
// from the windows: who takes input, and which button Enter presses, are rules of their own.
#pragma once

#include <string>

#include "platform/window/ListKeys.h"
#include "platform/window/PmTypes.h"

class WindowSystem;
class WindowTable;

// What WindowSystem's input operations say; input to a window that takes none is dropped.
class UserInput {
 public:
  // Reads and marks the windows in `windows`; posts and changes them through `system`.
  UserInput(WindowSystem& system, WindowTable& windows);
  UserInput(const UserInput&) = delete;
  UserInput& operator=(const UserInput&) = delete;

  bool takesInput(HWND window) const;
  void click(HWND control);
  void select(HWND control, long index);
  void listEnter(HWND list);
  void listKey(HWND control, ListKey key, long pageRows);
  void listCharacter(HWND list, char typed);
  void spinText(HWND spin, const std::string& typed);
  void spinArrow(HWND spin, int direction);
  void focus(HWND control);
  void enter(HWND frame);
  void escape(HWND frame);
  void close(HWND frame);
  void activate(HWND frame);
  void windowManagerFocus(HWND frame);
  void recordMinimised(HWND frame, bool minimised);
  HWND activeFrame() const;

 private:
  HWND controlWithFocus(HWND frame) const;
  HWND defaultButton(HWND frame) const;
  bool waitsForModal(HWND frame) const;
  void postCommand(HWND control, ULONG commandId, ULONG source);

  WindowSystem& system_;
  WindowTable& windows_;
};
