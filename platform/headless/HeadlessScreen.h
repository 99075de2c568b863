#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window/Screen.h"

// A screen without peers. When the program waits for input, the next scripted step runs in its
// place (a click, a clock advance, an answer to a message box); a wait with no step left is an
// error, so a test never hangs. It records every title a frame has shown and the frame that the
// keyboard focus went to last. The pointer stands in the middle of the desktop unless moved.
class HeadlessScreen : public IScreen {
 public:
  using Step = std::function<void()>;

  void windowCreated(HWND window) override;
  void windowChanged(HWND window, WindowAspect aspect) override;
  void windowDestroyed(HWND window) override;
  void waitForInput(std::optional<IClock::time_point> deadline) override;
  ISize desktopSize() const override { return ISize{1024, 768}; }
  IPoint pointerPosition() const override { return pointer_; }

  void movePointer(IPoint to) { pointer_ = to; }
  void whenWaiting(Step step) { steps_.push_back(std::move(step)); }
  std::size_t stepsLeft() const { return steps_.size(); }
  // Every title the frame has shown, oldest first.
  const std::vector<std::string>& titles(HWND frame) const;
  // The frame that the keyboard focus went to last, itself or a control in it; 0 when none.
  HWND focusedFrame() const { return focusedFrame_; }

 private:
  std::deque<Step> steps_;
  std::map<HWND, std::vector<std::string>> titles_;
  IPoint pointer_{512, 384};
  HWND focusedFrame_ = 0;
};

// Raised when the program waits for input and the test has no step left for it.
struct HeadlessScriptEnded : std::runtime_error {
  HeadlessScriptEnded()
      : std::runtime_error("the program waits for input but the script has ended") {}
};
