#include "platform/fltk/FltkFrame.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>

#include "platform/fltk/FltkPictures.h"
#include "platform/fltk/FltkText.h"
#include "platform/fltk/FltkX11.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int smallestSizableWidth = 120;
constexpr int smallestSizableHeight = 80;

bool isEnterKey(int key) {
  return key == FL_Enter || key == FL_KP_Enter;
}

}  // namespace

FltkFrame::FltkFrame(HWND frame)
    : Fl_Double_Window(0, 0, 1, 1),
      FltkPeer(frame),
      sizable_((windowRecord().frameFlags & FCF_SIZEBORDER) != 0) {
  end();
  // Only the client, if any, follows the frame's size; template controls keep their places.
  resizable(nullptr);
  callback(onWindowCallback);
}

void FltkFrame::refresh(WindowAspect aspect) {
  const WindowRecord& frame = windowRecord();
  switch (aspect) {
    case WindowAspect::text:
      showTitle(utf8FromCodePage850(frame.text));
      break;
    case WindowAspect::picture:
      showIcon();
      break;
    case WindowAspect::bounds:
      resize(frame.bounds.left, frame.bounds.top, frame.bounds.width, frame.bounds.height);
      limitSize();
      break;
    case WindowAspect::visible:
      frame.visible ? showFrame() : hide();
      break;
    case WindowAspect::focus:
      // Focus on a shown frame brings it to the front with the keyboard focus in it, as when a
      // modal window it owned ends.
      if (shown() && frame.visible) {
        show();
        takeKeyboardFocus();
        askToActivate(*this);
      }
      break;
    case WindowAspect::enabled:
      // A disabled frame keeps its looks; the screen holds back the user's input to it.
      break;
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

int FltkFrame::handle(int event) {
  // Keys that no control took come here.
  if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && isEnterKey(Fl::event_key())) {
    syncFocusWithCore();
    WindowSystem::instance().inputEnter(hwnd());
    return 1;
  }
  Fl_Widget* focusBefore = Fl::focus();
  int handled = Fl_Double_Window::handle(event);
  // Tab or an arrow that moved the focus, or a click on a control: the user turned to it. A click
  // beside the controls leaves the focus where the toolkit put it.
  bool moved = Fl::focus() != focusBefore;
  bool clickedOnFocus = Fl::focus() != nullptr && Fl::event_inside(Fl::focus());
  if ((event == FL_KEYBOARD && moved) || (event == FL_PUSH && (moved || clickedOnFocus))) {
    tellUserFocus();
  }
  return handled;
}

void FltkFrame::resize(int x, int y, int width, int height) {
  Fl_Double_Window::resize(x, y, width, height);
  if (client_ != nullptr) {
    client_->resize(0, 0, width, height);
  }
}

void FltkFrame::setClient(Fl_Widget* client) {
  client_ = client;
  if (client_ != nullptr) {
    client_->resize(0, 0, w(), h());
  }
  redraw();
}

void FltkFrame::removeControl(Fl_Widget& control) {
  if (client_ == &control) {
    client_ = nullptr;
  }
  remove(control);
}

void FltkFrame::takeKeyboardFocus() {
  if (!contains(Fl::focus())) {
    take_focus();  // the control that had it last, else the first that takes it
  }
}

bool FltkFrame::acceptsInput() const {
  WindowSystem& system = WindowSystem::instance();
  return system.exists(hwnd()) && system.record(hwnd()).enabled;
}

// The window manager's close, or Escape (FLTK closes a window on Escape through the same call).
void FltkFrame::onWindowCallback(Fl_Widget* window, void*) {
  auto* frame = static_cast<FltkFrame*>(window);
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    WindowSystem::instance().inputEscape(frame->hwnd());
  } else {
    WindowSystem::instance().inputClose(frame->hwnd());
  }
}

// The frames that FLTK has made a window for; an owner must be among them for its frames to be
// kept with it.
FltkFrame* FltkFrame::shownFrame(HWND frame) {
  for (Fl_Window* window = Fl::first_window(); window != nullptr;
       window = Fl::next_window(window)) {
    if (auto* shown = dynamic_cast<FltkFrame*>(window);
        shown != nullptr && shown->hwnd() == frame) {
      return shown;
    }
  }
  return nullptr;
}

void FltkFrame::showFrame() {
  if (shown()) {
    show();  // to the front, and back from the task bar
  } else {
    showWithHints(*this, windowManagerHints());
  }
}

// A frame without a minimise button is a dialog: it goes down and comes up with its owner.
WindowManagerHints FltkFrame::windowManagerHints() const {
  const WindowRecord& frame = windowRecord();
  WindowSystem& system = WindowSystem::instance();
  WindowManagerHints hints;
  hints.transientFor = frame.owner != 0 ? shownFrame(system.frameOf(frame.owner)) : nullptr;
  hints.titleBar = (frame.frameFlags & FCF_TITLEBAR) != 0;
  hints.systemMenu = (frame.frameFlags & FCF_SYSMENU) != 0;
  hints.minimisable = (frame.frameFlags & FCF_MINBUTTON) != 0;
  hints.maximisable = (frame.frameFlags & FCF_MAXBUTTON) != 0;
  hints.sizable = sizable_;
  hints.dialog = !hints.minimisable;
  hints.modal = system.isModal(hwnd());
  return hints;
}

// A new title costs the window manager four properties, and their notices wake the program: the
// meter sets the same title every second.
void FltkFrame::showTitle(const std::string& title) {
  if (label() == nullptr || title != label()) {
    copy_label(title.c_str());
  }
}

void FltkFrame::showIcon() {
  const WindowRecord& frame = windowRecord();
  std::unique_ptr<Fl_RGB_Image> image =
      frame.picture != 0 ? FltkPictures::frameIcon(frame.picture) : nullptr;
  if (image) {
    icon(image.get());  // the window keeps its own copy
    if (frame.owner == 0) {
      Fl_Window::default_icon(image.get());  // and so does FLTK
    }
  } else {
    icons(nullptr, 0);
  }
}

// A frame with a sizing border can be made larger and smaller; any other keeps the size the
// program gave it.
void FltkFrame::limitSize() {
  if (sizable_) {
    size_range(smallestSizableWidth, smallestSizableHeight);
  } else {
    const IRectangle& bounds = windowRecord().bounds;
    size_range(bounds.width, bounds.height, bounds.width, bounds.height);
  }
  // FLTK has just told the window manager its own idea of the buttons.
  if (shown()) {
    sendDecorationHints(*this, windowManagerHints());
  }
}

// The core decides what Enter does from the control with the focus; the user may have moved the
// focus with the mouse or the Tab key since the core last heard of it.
void FltkFrame::syncFocusWithCore() {
  Fl_Widget* focus = Fl::focus();
  if (focus == nullptr || focus->top_window() != this) {
    return;
  }
  FltkPeer* control = FltkPeer::of(focus);
  if (control != nullptr && control != this && windowRecord().focus != control->hwnd()) {
    WindowSystem::instance().setFocus(control->hwnd());
  }
}

void FltkFrame::tellUserFocus() {
  Fl_Widget* focus = Fl::focus();
  if (focus == nullptr || focus->top_window() != this) {
    return;
  }
  if (FltkPeer* control = FltkPeer::of(focus); control != nullptr && control != this) {
    WindowSystem::instance().inputFocus(control->hwnd());
  }
}
