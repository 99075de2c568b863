/*
 * Gives the process one application object and one thread object, each made on first use, and
 * routes the message loop and the timers to the single window system.
 */
#include "platform/IApplication.h"

#include "platform/WindowSystem.h"

void ICurrentApplication::run() {
  WindowSystem::instance().runApplicationLoop();
}

ICurrentApplication& IApplication::current() {
  static ICurrentApplication application;
  return application;
}

ICurrentThread& IThread::current() {
  static ICurrentThread thread;
  return thread;
}

// The anchor block goes unused, because timers are keyed by window and id.
bool WinStartTimer(HAB, HWND window, ULONG timerId, ULONG milliseconds) {
  return WindowSystem::instance().startTimer(window, timerId, milliseconds);
}

bool WinStopTimer(HAB, HWND window, ULONG timerId) {
  return WindowSystem::instance().stopTimer(window, timerId);
}
