// The message queue of the thread and the loops that empty it: the application's and each modal
// run's. Apart from the windows: it decides only the order in which messages, quits and runs end.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "platform/window/PmTypes.h"

class WindowSystem;
class WindowTable;

class MessageQueue {
 public:
  // Reads the windows from `windows`, and changes them and delivers messages through `system`.
  MessageQueue(WindowSystem& system, WindowTable& windows);
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  void post(HWND window, ULONG message, MPARAM parameter1, MPARAM parameter2);
  // Forgets the queued messages `message` to `window` with `parameter1` (a stopped timer's).
  void discard(HWND window, ULONG message, MPARAM parameter1);
  std::size_t size() const { return messages_.size(); }
  // Forgets every queued message and ends every modal run.
  void clear();

  // What WindowSystem's operations of the same names say.
  void dispatchPending();
  void runApplicationLoop();
  ULONG runModal(HWND frame);
  void dismiss(HWND frame, ULONG result);
  bool isModal(HWND frame) const;
  HWND modalFrame() const;
  // The frame is gone: its modal run, if it has one, ends with the result it has.
  void frameDestroyed(HWND frame);

 private:
  struct Message {
    HWND window;
    ULONG message;
    MPARAM parameter1;
    MPARAM parameter2;
  };
  struct ModalRun {
    HWND frame;
    bool ended = false;
    ULONG result = DID_CANCEL;
  };

  void dispatch(const Message& message);
  bool take(Message& message);
  void runLoop(const std::function<bool()>& finished, bool modal);
  bool closeForQuit(const Message& quit);
  void postArrivals();
  ModalRun* modalRunFor(HWND frame) const;

  WindowSystem& system_;
  WindowTable& windows_;
  std::deque<Message> messages_;
  std::vector<ModalRun*> modalRuns_;
};
