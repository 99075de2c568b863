#include "platform/fltk/FltkScreen.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>

#include "platform/fltk/FltkCheckBox.h"
#include "platform/fltk/FltkContainer.h"
#include "platform/fltk/FltkFrame.h"
#include "platform/fltk/FltkGroupBox.h"
#include "platform/fltk/FltkListBox.h"
#include "platform/fltk/FltkPushButton.h"
#include "platform/fltk/FltkSpinField.h"
#include "platform/fltk/FltkStaticIcon.h"
#include "platform/fltk/FltkStaticText.h"
#include "platform/fltk/FltkX11.h"
#include "platform/sound/Speaker.h"
#include "platform/window/TerminationSignals.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr double forever = 1e20;

bool isKeyEvent(int event) {
  return event == FL_KEYBOARD || event == FL_KEYUP || event == FL_SHORTCUT;
}

bool isUserInput(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOUSEWHEEL:
    case FL_PASTE:
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_RELEASE:
      return true;
    default:
      return isKeyEvent(event);
  }
}

}  // namespace

FltkScreen::FltkScreen(const char* windowClass) {
  openDisplay();
  endProgramWhenDisplayLost();
  Fl_Window::default_xclass(windowClass);
  Fl::event_dispatch(dispatchEvent);
  setFallbackBell(ringDisplayBell);
  // A caught termination signal only needs to end the wait; the core takes the request itself.
  // The pipe is emptied here, whatever it holds, or the wait would end again at once.
  if (TerminationSignals::descriptor() >= 0) {
    Fl::add_fd(TerminationSignals::descriptor(), FL_READ,
               [](int, void*) { TerminationSignals::emptyPipe(); });
  }
}

FltkScreen::~FltkScreen() {
  if (TerminationSignals::descriptor() >= 0) {
    Fl::remove_fd(TerminationSignals::descriptor());
  }
  setFallbackBell(nullptr);
  Fl::event_dispatch(nullptr);
  WindowSystem::instance().useScreen(nullptr);
  for (const auto& [window, peer] : peers_) {
    if (auto* frame = dynamic_cast<FltkFrame*>(peer)) {
      delete frame;  // and the controls in it
    }
  }
  peers_.clear();
}

void FltkScreen::windowCreated(HWND window) {
  const WindowRecord& created = WindowSystem::instance().record(window);
  FltkFrame* frame = nullptr;
  if (created.kind != WindowKind::frame) {
    frame = dynamic_cast<FltkFrame*>(peer(created.parent));
    if (frame == nullptr) {
      return;  // only frames hold controls
    }
  }
  // New widgets must not fall into whatever group FLTK has open.
  Fl_Group::current(nullptr);
  FltkPeer* made = makePeer(window);
  Fl_Group::current(nullptr);
  if (made == nullptr) {
    return;
  }
  if (frame != nullptr) {
    frame->add(made->widget());
  } else {
    windowListChanged_.insert(window);
  }
  peers_[window] = made;
  made->refreshAll();
}

void FltkScreen::windowChanged(HWND window, WindowAspect aspect) {
  FltkPeer* changed = peer(window);
  if (changed == nullptr) {
    return;
  }
  switch (aspect) {
    case WindowAspect::client:
      showClient(window);
      break;
    case WindowAspect::windowList:
      // The program may take an entry out and put it back many times before the user can see.
      windowListChanged_.insert(window);
      break;
    default:
      changed->refresh(aspect);
      break;
  }
  if (aspect == WindowAspect::visible && dynamic_cast<FltkFrame*>(changed) != nullptr &&
      WindowSystem::instance().record(window).visible) {
    frameShown(window);
  }
}

void FltkScreen::windowDestroyed(HWND window) {
  auto found = peers_.find(window);
  if (found == peers_.end()) {
    return;
  }
  Fl_Widget& gone = found->second->widget();
  peers_.erase(found);
  windowListChanged_.erase(window);
  skipsTaskbar_.erase(window);
  if (auto* frame = dynamic_cast<FltkFrame*>(gone.parent())) {
    frame->removeControl(gone);
  }
  gone.hide();
  Fl::delete_widget(&gone);
}

void FltkScreen::waitForInput(std::optional<IClock::time_point> deadline) {
  applyWindowListHints();
  if (!deadline) {
    Fl::wait(forever);
    return;
  }
  std::chrono::duration<double> left = *deadline - WindowSystem::instance().clock().now();
  Fl::wait(std::max(0.0, left.count()));
}

ISize FltkScreen::desktopSize() const {
  int x, y, width, height;
  Fl::screen_xywh(x, y, width, height, 0);
  return ISize{width, height};
}

IPoint FltkScreen::pointerPosition() const {
  IPoint pointer;
  Fl::get_mouse(pointer.x, pointer.y);
  return pointer;
}

// Every event of the display passes here. A frame that owns a modal window takes no input from the
// user, yet keeps its looks (its controls are not greyed); a click or a key in it brings the modal
// window forward. The core hears what the window manager does to a frame: it made it active, took
// it off the screen (minimised it) or brought it back.
int FltkScreen::dispatchEvent(int event, Fl_Window* window) {
  if (auto* frame = dynamic_cast<FltkFrame*>(window); frame != nullptr) {
    tellWindowManagerChange(event, *frame);
  }
  if (isUserInput(event)) {
    Fl_Window* target = window;
    if (isKeyEvent(event) && Fl::focus() != nullptr) {
      target = Fl::focus()->top_window();
    }
    if (auto* frame = dynamic_cast<FltkFrame*>(target);
        frame != nullptr && !frame->acceptsInput()) {
      if (event == FL_PUSH || event == FL_KEYBOARD) {
        WindowSystem::instance().inputActivate(frame->hwnd());
      }
      return 1;
    }
  }
  return Fl::handle_(event, window);
}

// FLTK's show and hide events of a top-level window are the display's maps and unmaps, the
// program's own among them. Those tell the core nothing new: a frame the program hides is no
// longer visible to the core, so its unmap is no minimise, and one it shows is not minimised.
// Without a window manager the focus follows the pointer, which is not the window manager's doing.
void FltkScreen::tellWindowManagerChange(int event, const FltkFrame& frame) {
  WindowSystem& system = WindowSystem::instance();
  if (!system.exists(frame.hwnd())) {
    return;
  }
  switch (event) {
    case FL_HIDE:
      if (system.record(frame.hwnd()).visible) {
        system.inputMinimised(frame.hwnd(), true);
      }
      break;
    case FL_SHOW:
      system.inputMinimised(frame.hwnd(), false);
      break;
    case FL_FOCUS:
      if (!focusCameWithPointer()) {
        system.inputFocusedByWindowManager(frame.hwnd());
      }
      break;
    default:
      break;
  }
}

FltkPeer* FltkScreen::peer(HWND window) const {
  auto found = peers_.find(window);
  return found != peers_.end() ? found->second : nullptr;
}

FltkPeer* FltkScreen::makePeer(HWND window) const {
  switch (WindowSystem::instance().record(window).kind) {
    case WindowKind::frame:
      return new FltkFrame(window);
    case WindowKind::staticText:
      return new FltkStaticText(window);
    case WindowKind::groupBox:
      return new FltkGroupBox(window);
    case WindowKind::staticIcon:
      return new FltkStaticIcon(window);
    case WindowKind::pushButton:
      return new FltkPushButton(window);
    case WindowKind::checkBox:
      return new FltkCheckBox(window);
    case WindowKind::listBox:
      return new FltkListBox(window);
    case WindowKind::spinButton:
      return new FltkSpinField(window);
    case WindowKind::container:
      return new FltkContainer(window);
    case WindowKind::desktop:
      break;
  }
  return nullptr;
}

void FltkScreen::showClient(HWND frame) {
  auto* shown = dynamic_cast<FltkFrame*>(peer(frame));
  if (shown == nullptr) {
    return;
  }
  FltkPeer* client = peer(WindowSystem::instance().record(frame).client);
  shown->setClient(client != nullptr ? &client->widget() : nullptr);
}

// The focus the program gave while the frame was hidden takes effect now.
void FltkScreen::frameShown(HWND frame) {
  windowListChanged_.insert(frame);
  if (FltkPeer* focus = peer(WindowSystem::instance().record(frame).focus)) {
    focus->refresh(WindowAspect::focus);
  } else if (auto* shown = dynamic_cast<FltkFrame*>(peer(frame))) {
    shown->takeKeyboardFocus();
  }
}

// Only a frame's last state before the wait matters; a hidden frame waits until it is shown.
void FltkScreen::applyWindowListHints() {
  WindowSystem& system = WindowSystem::instance();
  for (auto changed = windowListChanged_.begin(); changed != windowListChanged_.end();) {
    auto* frame = dynamic_cast<FltkFrame*>(peer(*changed));
    if (frame != nullptr && !frame->shown()) {
      ++changed;
      continue;
    }
    if (frame != nullptr) {
      bool skip = !system.record(*changed).inWindowList;
      auto asked = skipsTaskbar_.find(*changed);
      // A new window is listed unless asked otherwise.
      bool current = asked != skipsTaskbar_.end() && asked->second;
      if (skip != current) {
        askToSkipTaskbar(*frame, skip);
      }
      skipsTaskbar_[*changed] = skip;
    }
    changed = windowListChanged_.erase(changed);
  }
}
