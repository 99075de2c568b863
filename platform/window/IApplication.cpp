/*
 * Binds the application and thread objects to the window system. The message loop, timers and
 * termination signals are all handed on to the WindowSystem singleton or TerminationSignals. The
 * current application and the current thread are function-local statics, made on first use.
 */
#include "platform/window/IApplication.h"

#include <utility>

#include "platform/window/IWindow.h"
#include "platform/window/TerminationSignals.h"
#include "platform/window/WindowSystem.h"

void ICurrentApplication::run() {
  WindowSystem::instance().runApplicationLoop();
}

void ICurrentApplication::closeOnTermination(const IWindow& frame) {
  TerminationSignals::closeOnSignal(frame.handle());
}

bool ICurrentApplication::sessionEnding() const {
  return TerminationSignals::sessionEnding();
}

void ICurrentApplication::whenScreenLost(std::function<void()> lastWords) {
  lastWords_ = std::move(lastWords);
}

void ICurrentApplication::screenLost() {
  // A moved-from std::function is left unspecified, so it is set to null here. Taking it out first
  // means the last words run at most once, even when they call screenLost again.
  std::function<void()> lastWords = std::move(lastWords_);
  lastWords_ = nullptr;
  if (lastWords) {
    lastWords();
  }
}

ICurrentApplication& IApplication::current() {
  static ICurrentApplication application;
  return application;
}

ICurrentThread& IThread::current() {
  static ICurrentThread thread;
  return thread;
}

bool WinStartTimer(HAB, HWND window, ULONG timerId, ULONG milliseconds) {
  return WindowSystem::instance().startTimer(window, timerId, milliseconds);
}

bool WinStopTimer(HAB, HWND window, ULONG timerId) {
  return WindowSystem::instance().stopTimer(window, timerId);
}
