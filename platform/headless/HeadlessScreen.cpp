/*
 * Records what the core reports about windows, and runs the scripted steps in place of waits for
 * input. The titles are kept per frame for the life of the screen, even after a frame is
 * destroyed.
 */
#include "platform/headless/HeadlessScreen.h"

#include "platform/window/WindowSystem.h"

void HeadlessScreen::windowCreated(HWND window) {
  const WindowRecord& created = WindowSystem::instance().record(window);
  if (created.kind == WindowKind::frame) {
    // A frame's first title is taken when it is created and the rest on each text change, so
    // setting the same text again adds another entry.
    titles_[window].push_back(created.text);
  }
}

void HeadlessScreen::windowChanged(HWND window, WindowAspect aspect) {
  const WindowRecord& target = WindowSystem::instance().record(window);
  if (aspect == WindowAspect::text && target.kind == WindowKind::frame) {
    titles_[window].push_back(target.text);
  }
  if (aspect == WindowAspect::focus) {
    // frameOf maps a focused control to its frame.
    focusedFrame_ = WindowSystem::instance().frameOf(window);
  }
}

void HeadlessScreen::windowDestroyed(HWND window) {
  // Cleared so that focusedFrame never names a destroyed frame.
  if (focusedFrame_ == window) {
    focusedFrame_ = 0;
  }
}

void HeadlessScreen::waitForInput(std::optional<IClock::time_point>) {
  if (steps_.empty()) {
    throw HeadlessScriptEnded();
  }
  // Taken off the queue before it runs, so a step that adds steps or waits again sees only the
  // rest.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  step();
}

const std::vector<std::string>& HeadlessScreen::titles(HWND frame) const {
  // A shared empty list for frames that were never recorded, so the returned reference stays
  // valid.
  static const std::vector<std::string> none;
  auto found = titles_.find(frame);
  return found == titles_.end() ? none : found->second;
}
