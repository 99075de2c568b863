// The message queue of the thread and the loops that empty it: the application's and each modal
// run's. Apart from the windows: it decides only the order in which messages, quits and runs end.
#include "platform/window/MessageQueue.h"

#include "platform/base/IException.h"
#include "platform/window/TerminationSignals.h"
#include "platform/window/WindowSystem.h"
#include "platform/window/WindowTable.h"

MessageQueue::MessageQueue(WindowSystem& system, WindowTable& windows)
    : system_(system), windows_(windows) {}

void MessageQueue::post(HWND window, ULONG message, MPARAM parameter1, MPARAM parameter2) {
  messages_.push_back(Message{window, message, parameter1, parameter2});
}

void MessageQueue::discard(HWND window, ULONG message, MPARAM parameter1) {
  std::erase_if(messages_, [&](const Message& queued) {
    return queued.window == window && queued.message == message && queued.parameter1 == parameter1;
  });
}

void MessageQueue::clear() {
  messages_.clear();
  for (ModalRun* run : modalRuns_) {
    run->ended = true;
  }
  modalRuns_.clear();
}

void MessageQueue::frameDestroyed(HWND frame) {
  if (ModalRun* run = modalRunFor(frame)) {
    run->ended = true;
  }
}

void MessageQueue::dispatch(const Message& message) {
  system_.sendMessage(message.window, message.message, message.parameter1, message.parameter2);
}

void MessageQueue::dispatchPending() {
  postArrivals();
  while (!messages_.empty()) {
    Message message = messages_.front();
    messages_.pop_front();
    if (message.message == WM_QUIT && message.window == 0) {
      continue;  // no loop runs that it could end
    }
    if (message.message == WM_QUIT) {
      if (!closeForQuit(message)) {
        return;  // the quit waits for the modal run it ended to unwind
      }
    } else {
      dispatch(message);
    }
  }
}

bool MessageQueue::take(Message& message) {
  postArrivals();
  if (messages_.empty()) {
    IScreen* screen = windows_.screen();
    if (screen == nullptr) {
      throw IInvalidRequest("a message loop needs a screen",
                            IExceptionLocation{__FILE__, "MessageQueue::take", __LINE__});
    }
    screen->waitForInput(system_.nextTimerDue());
    postArrivals();
  }
  if (messages_.empty()) {
    return false;
  }
  message = messages_.front();
  messages_.pop_front();
  return true;
}

void MessageQueue::runLoop(const std::function<bool()>& finished, bool modal) {
  while (!finished()) {
    Message message;
    if (!take(message)) {
      continue;
    }
    if (message.message == WM_QUIT) {
      if (message.window == 0) {
        if (modal) {
          // Leave the quit for the loop outside this modal one.
          messages_.push_front(message);
        }
        return;
      }
      closeForQuit(message);
      continue;
    }
    dispatch(message);
  }
}

// A quit that names a window asks that window to close, as the session's end does. The modal
// windows close first, the newest first, each ending its own run before the quit comes round
// again (it goes back to the front of the queue): nothing may go on running inside a modal run
// whose owner is gone. A window that has gone already may still have left a box behind (the one
// of its end), which closes all the same. False when the quit went back.
bool MessageQueue::closeForQuit(const Message& quit) {
  ModalRun* newest = nullptr;
  for (ModalRun* run : modalRuns_) {
    if (!run->ended) {
      newest = run;
    }
  }
  if (newest == nullptr || newest->frame == quit.window) {
    if (windows_.exists(quit.window)) {
      system_.sendMessage(quit.window, WM_SYSCOMMAND, SC_CLOSE, CMDSRC_OTHER);
    }
    return true;
  }
  system_.sendMessage(newest->frame, WM_SYSCOMMAND, SC_CLOSE, CMDSRC_OTHER);
  if (!newest->ended) {
    dismiss(newest->frame, DID_CANCEL);  // a frame that would not close
  }
  messages_.push_front(quit);
  return false;
}

// What comes to the queue from outside the windows: the due timer periods, and a caught
// termination signal as a quit that names the frame to close.
void MessageQueue::postArrivals() {
  system_.postDueTimers();
  if (HWND frame = TerminationSignals::takeCloseRequest(); frame != 0) {
    post(frame, WM_QUIT, 0, 0);
  }
}

void MessageQueue::runApplicationLoop() {
  runLoop([] { return false; }, false);
}

ULONG MessageQueue::runModal(HWND frame) {
  HWND owner = windows_.frameOf(windows_.record(frame).owner);
  bool ownerWasEnabled = owner != 0 && windows_.record(owner).enabled;
  if (ownerWasEnabled) {
    system_.setEnabled(owner, false);
  }
  ModalRun run{frame};
  modalRuns_.push_back(&run);
  system_.setVisible(frame, true);
  system_.setFocus(windows_.record(frame).focus != 0 ? windows_.record(frame).focus : frame);
  runLoop([&run] { return run.ended; }, true);
  std::erase(modalRuns_, &run);
  if (windows_.exists(frame)) {
    system_.setVisible(frame, false);
  }
  if (ownerWasEnabled && windows_.exists(owner)) {
    system_.setEnabled(owner, true);
    system_.setFocus(owner);
  } else if (HWND stillOpen = modalFrame(); stillOpen != 0) {
    // A box over a modal dialog has ended: the user goes on in the dialog.
    system_.activate(stillOpen);
  }
  return run.result;
}

void MessageQueue::dismiss(HWND frame, ULONG result) {
  if (ModalRun* run = modalRunFor(frame)) {
    run->ended = true;
    run->result = result;
  }
  if (windows_.exists(frame)) {
    system_.setVisible(frame, false);
  }
}

bool MessageQueue::isModal(HWND frame) const {
  return modalRunFor(frame) != nullptr;
}

HWND MessageQueue::modalFrame() const {
  for (auto run = modalRuns_.rbegin(); run != modalRuns_.rend(); ++run) {
    if (!(*run)->ended && windows_.exists((*run)->frame) &&
        windows_.record((*run)->frame).visible) {
      return (*run)->frame;
    }
  }
  return 0;
}

MessageQueue::ModalRun* MessageQueue::modalRunFor(HWND frame) const {
  for (ModalRun* run : modalRuns_) {
    if (run->frame == frame && !run->ended) {
      return run;
    }
  }
  return nullptr;
}
