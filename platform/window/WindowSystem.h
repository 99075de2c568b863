#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/window/IEvent.h"
#include "platform/window/ListKeys.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/PmTypes.h"
#include "platform/window/Screen.h"
#include "platform/window/UserInput.h"
#include "platform/window/WindowRecord.h"
#include "platform/window/WindowTable.h"
#include "platform/window/WindowTimers.h"

class IHandler;
class IWindow;

// The window system of the one message thread, and the one door to it that the controls and the
// program use. It creates and destroys windows, runs the handler chain and keeps the window list;
// its parts keep the rest: the windows themselves (WindowTable), the message queue and the modal
// loops (MessageQueue), the window timers (WindowTimers) and the user's input (UserInput).
// Toolkit-free: a screen shows the windows, a clock drives the timers.
class WindowSystem {
 public:
  static WindowSystem& instance();

  void useScreen(IScreen* screen) { windows_.useScreen(screen); }
  void useClock(IClock* clock) { timers_.useClock(clock); }  // null: the real clock
  IClock& clock() const { return timers_.clock(); }
  bool hasScreen() const { return windows_.screen() != nullptr; }
  // Destroys every window and forgets queued messages, timers and modal runs.
  void reset();

  // --- windows
  HWND createWindow(WindowRecord prototype);  // handle, parent's child list and screen are set up
  // A frame and its children from dialog template `id`; 0 when the program has no such template.
  // A frame whose style asks for it (FS_MOUSEALIGN) is placed from the mouse pointer instead of
  // the parent's lower left, and kept wholly on the desktop.
  HWND createFrameFromTemplate(ULONG id, HWND parent, HWND owner);
  // The standard frame: title bar, system menu, minimise/maximise, sizing border, hidden.
  HWND createStandardFrame(ULONG id, HWND parent, HWND owner);
  void destroyWindow(HWND window);
  bool exists(HWND window) const { return windows_.exists(window); }
  // Raises IInvalidParameter for no such window.
  const WindowRecord& record(HWND window) const { return windows_.record(window); }
  // 0 when there is none.
  HWND childWithId(HWND parent, ULONG id) const { return windows_.childWithId(parent, id); }
  // The top-level frame that holds the window.
  HWND frameOf(HWND window) const { return windows_.frameOf(window); }
  // Top-level frames, oldest first.
  std::vector<HWND> frames() const { return windows_.frames(); }
  ISize desktopSize() const { return windows_.desktopSize(); }
  IRectangle nextShellRect();

  void setText(HWND window, std::string text);
  void setEnabled(HWND window, bool enabled);
  void setVisible(HWND window, bool visible);
  void setForeground(HWND window, IColor colour);
  void setPicture(HWND window, ULONG pointerId);
  void setChecked(HWND window, bool checked);
  void addItem(HWND list, long position, std::string text);  // position -1: at the end
  // Selects `index` and, as the window system does, sends LN_SELECT to the list's frame.
  void selectItem(HWND list, long index);
  void setSpinRange(HWND spin, long lower, long upper);
  void setTextLimit(HWND spin, ULONG limit);
  void setContainerView(HWND container, ContainerView view);
  // The container's objects changed; its view reads them from the container.
  void containerRowsChanged(HWND container);
  void setFocus(HWND window);
  void setClient(HWND frame, HWND client);
  void setBounds(HWND window, IRectangle bounds);

  // --- window list: each entry keeps the title it was given (at most 60 characters)
  void addToWindowList(HWND frame);
  void removeFromWindowList(HWND frame);
  std::vector<std::string> windowList() const;
  std::optional<std::string> windowListEntry(HWND frame) const;

  // --- objects and handlers
  void registerObject(HWND window, IWindow* object);
  void unregisterObject(HWND window, const IWindow* object);
  IWindow* objectFor(HWND window) const;
  void attachHandler(HWND window, IHandler* handler);
  void detachHandler(HWND window, IHandler* handler);

  // --- messages
  void postMessage(HWND window, ULONG message, MPARAM parameter1 = 0, MPARAM parameter2 = 0) {
    queue_.post(window, message, parameter1, parameter2);
  }
  // Dispatches at once through the window's handlers; true when one of them took the message.
  bool sendMessage(HWND window, ULONG message, MPARAM parameter1 = 0, MPARAM parameter2 = 0);
  // The frame handling behind every handler: an unhandled command goes to the client window,
  // Close in the system menu closes, a close ends a modal run with 2 and destroys the frame.
  void defaultProcessing(IEvent& event);
  // Dispatches the queued messages and due timers without waiting. Outside a message loop a quit
  // that names no window has nothing to end and is dropped.
  void dispatchPending() { queue_.dispatchPending(); }
  // The application's message loop: until a quit message that names no window.
  void runApplicationLoop() { queue_.runApplicationLoop(); }
  // Shows `frame` modal to its owner and dispatches every message of the thread until the frame
  // is dismissed or destroyed; returns the dismiss result (2 when closed). When it ends, the
  // keyboard focus goes back to the owner, or to a modal frame still open under this one.
  ULONG runModal(HWND frame) { return queue_.runModal(frame); }
  // Hides the frame at once, so that it takes no more input, and ends its modal run: a run with a
  // nested one inside returns when the nested one has ended.
  void dismiss(HWND frame, ULONG result) { queue_.dismiss(frame, result); }
  bool isModal(HWND frame) const { return queue_.isModal(frame); }
  // The frame of the innermost modal run that is still shown; 0 when there is none.
  HWND modalFrame() const { return queue_.modalFrame(); }
  // Brings a shown frame to the front, back on the screen if it was minimised, with the keyboard
  // focus back where it was in it.
  void activate(HWND frame);
  size_t queuedMessages() const { return queue_.size(); }

  // --- window timers
  // From the start on, the window receives WM_TIMER (first parameter the timer id) every
  // `milliseconds`; false for no such window or 0 ms.
  bool startTimer(HWND window, ULONG timerId, ULONG milliseconds) {
    return exists(window) && timers_.start(window, timerId, milliseconds);
  }
  bool stopTimer(HWND window, ULONG timerId) { return timers_.stop(window, timerId); }
  bool timerRunning(HWND window, ULONG timerId) const { return timers_.running(window, timerId); }
  void postDueTimers() { timers_.postDue(); }
  std::optional<IClock::time_point> nextTimerDue() const { return timers_.nextDue(); }

  // --- the user's input, from a screen; input to a window that takes none is dropped
  bool takesInput(HWND window) const { return input_.takesInput(window); }
  void inputClick(HWND control) { input_.click(control); }  // push button or check box
  // A list box item or a container row.
  void inputSelect(HWND control, long index) { input_.select(control, index); }
  void inputListEnter(HWND list) { input_.listEnter(list); }
  // A key of a list box or a container moves the selection as `rowAfterKey` says; a list showing
  // `pageRows` rows at once. A list box notifies its frame as for a click.
  void inputListKey(HWND control, ListKey key, long pageRows) {
    input_.listKey(control, key, pageRows);
  }
  // A character typed in a list box (code page 850) selects as `itemAfterCharacter` says.
  void inputListCharacter(HWND list, char typed) { input_.listCharacter(list, typed); }
  void inputSpinText(HWND spin, const std::string& typed) { input_.spinText(spin, typed); }
  // +1 up, -1 down.
  void inputSpinArrow(HWND spin, int direction) { input_.spinArrow(spin, direction); }
  // The user put the keyboard focus on a control (Tab, the arrows or the mouse).
  void inputFocus(HWND control) { input_.focus(control); }
  // Enter: the list box with the focus has its own Enter; else the push button with the focus,
  // else the default push button. While the default button is disabled, only a button that the
  // user turned to takes Enter: one that the focus fell to when a button gave it up does not.
  void inputEnter(HWND frame) { input_.enter(frame); }
  void inputEscape(HWND frame) { input_.escape(frame); }
  void inputClose(HWND frame) { input_.close(frame); }
  // The user turned to the frame: a click or a key in it. A frame that waits for a modal one
  // brings the innermost modal frame forward, with the focus, back on the screen if the user had
  // minimised it.
  void inputActivate(HWND frame) { input_.activate(frame); }
  // The window manager gave the frame the keyboard focus: from its task bar or window list, or
  // handed on from a window that went away. As inputActivate, except that a modal frame that the
  // user has minimised stays so: the focus only fell to the frame under it.
  void inputFocusedByWindowManager(HWND frame) { input_.windowManagerFocus(frame); }
  // The window manager took the shown frame off the screen (minimised it) or brought it back. A
  // frame that comes back while it waits for a modal one brings that one forward.
  void inputMinimised(HWND frame, bool minimised) { input_.recordMinimised(frame, minimised); }
  // The newest visible frame that takes input; 0 when none.
  HWND activeFrame() const { return input_.activeFrame(); }

 private:
  struct WindowListEntry {
    HWND frame;
    std::string title;
  };

  WindowSystem() = default;
  IRectangle templateFramePlace(const DialogItem& frame) const;

  WindowTable windows_;
  MessageQueue queue_{*this, windows_};
  WindowTimers timers_{queue_};
  UserInput input_{*this, windows_};
  std::vector<WindowListEntry> windowList_;
  int shellCascade_ = 0;
};
