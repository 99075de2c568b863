#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/headless/HeadlessScreen.h"
#include "platform/sound/Speaker.h"
#include "platform/window/WindowSystem.h"

// Remembers every tone instead of sounding it.
class RecordingSpeaker : public ISpeaker {
 public:
  struct Tone {
    unsigned long frequency;
    unsigned long milliseconds;
    friend bool operator==(const Tone&, const Tone&) = default;
  };
  void beep(unsigned long frequency, unsigned long milliseconds) override {
    tones.push_back(Tone{frequency, milliseconds});
  }
  std::vector<Tone> tones;
};

// A test's whole window system: the headless screen, a manual clock standing at 0 and a recording
// speaker, installed for the session's lifetime on a freshly reset core. It acts as the user:
// clicks, selections, typing, keys and closes go through the same input path as a real screen's.
class HeadlessSession {
 public:
  HeadlessSession();
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  WindowSystem& system() { return WindowSystem::instance(); }
  HeadlessScreen& screen() { return screen_; }
  ManualClock& clock() { return clock_; }
  const std::vector<RecordingSpeaker::Tone>& tones() const { return speaker_.tones; }

  // Script for the moments the program waits for input (inside message loops).
  void whenWaiting(HeadlessScreen::Step step) { screen_.whenWaiting(std::move(step)); }

  // Each second posts the timer messages then due, so N seconds give N messages per timer.
  void advanceSeconds(int seconds);
  // Dispatches what is queued without waiting.
  void pump() { system().dispatchPending(); }

  // The newest frame that takes input (the modal one on top), and a control of it by id.
  HWND activeFrame() const;
  HWND control(ULONG id) const;  // in the active frame; 0 when none
  HWND control(HWND frame, ULONG id) const;

  void click(ULONG id) { system().inputClick(control(id)); }
  void select(ULONG id, long index) { system().inputSelect(control(id), index); }
  void type(ULONG id, const std::string& text) { system().inputSpinText(control(id), text); }
  // A key of a list that shows `pageRows` rows at once, and a character typed into a list box.
  void listKey(ULONG id, ListKey key, long pageRows) {
    system().inputListKey(control(id), key, pageRows);
  }
  void typeInList(ULONG id, char typed) { system().inputListCharacter(control(id), typed); }
  void enter() { system().inputEnter(activeFrame()); }
  void escape() { system().inputEscape(activeFrame()); }
  void closeActive() { system().inputClose(activeFrame()); }
  void focus(ULONG id) { system().setFocus(control(id)); }        // as the program or toolkit
  void userFocus(ULONG id) { system().inputFocus(control(id)); }  // as the user: Tab or mouse

  const WindowRecord& record(HWND window) const { return WindowSystem::instance().record(window); }
  std::string text(HWND frame, ULONG id) const { return record(control(frame, id)).text; }
  bool enabled(HWND frame, ULONG id) const { return record(control(frame, id)).enabled; }
  std::string title(HWND frame) const { return record(frame).text; }
  // The message box on top, if one is open: its text; empty when none.
  std::string messageBoxText() const;

 private:
  HeadlessScreen screen_;
  ManualClock clock_;
  RecordingSpeaker speaker_;
};
