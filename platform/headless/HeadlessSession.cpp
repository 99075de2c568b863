/*
 * Installs the headless screen, manual clock and recording speaker in the core singleton for the
 * session's lifetime, and drives the core as a user would.
 */
#include "platform/headless/HeadlessSession.h"

#include <chrono>

#include "platform/window/IMessageBox.h"

HeadlessSession::HeadlessSession() {
  WindowSystem& core = WindowSystem::instance();
  core.useScreen(&screen_);
  core.useClock(&clock_);
  // Reset after the screen and clock are in place, so the fresh core starts with them.
  core.reset();
  installSpeaker(&speaker_);
}

HeadlessSession::~HeadlessSession() {
  WindowSystem& core = WindowSystem::instance();
  // Reset before the screen and clock are removed, the reverse of the constructor's order.
  core.reset();
  core.useScreen(nullptr);
  core.useClock(nullptr);
  installSpeaker(nullptr);
}

void HeadlessSession::advanceSeconds(int seconds) {
  // One second at a time: advanceSeconds(3) posts three times, so a one-second timer gets three
  // messages, not one.
  for (int second = 0; second < seconds; ++second) {
    clock_.advance(std::chrono::seconds(1));
    system().postDueTimers();
  }
}

HWND HeadlessSession::activeFrame() const {
  return WindowSystem::instance().activeFrame();
}

HWND HeadlessSession::control(ULONG id) const {
  return control(activeFrame(), id);
}

HWND HeadlessSession::control(HWND frame, ULONG id) const {
  return WindowSystem::instance().childWithId(frame, id);
}

std::string HeadlessSession::messageBoxText() const {
  HWND frame = activeFrame();
  // With no active frame, or no text control in it, the result is an empty string.
  HWND text = frame != 0 ? control(frame, IMessageBox::textId) : 0;
  return text != 0 ? record(text).text : std::string();
}
