#include "platform/fltk/FltkFrame.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>

#include "platform/WindowSystem.h"
#include "platform/fltk/FltkPictures.h"
#include "platform/fltk/FltkText.h"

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
      frame.visible ? show() : hide();
      break;
    case WindowAspect::focus:
      // Focus on a shown frame brings it to the front with the keyboard focus in it, as when a
      // modal window it owned ends.
      if (shown() && frame.visible) {
        show();
        takeKeyboardFocus();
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
  return Fl_Double_Window::handle(event);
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

// A new title costs the window manager four properties, and their notices wake the program: the
// meter sets the same title every second.
void FltkFrame::showTitle(const std::string& title) {
  if (label() == nullptr || title != label()) {
    copy_label(title.c_str());
  }
}

void FltkFrame::showIcon() {
  ULONG picture = windowRecord().picture;
  std::unique_ptr<Fl_RGB_Image> image = picture != 0 ? FltkPictures::frameIcon(picture) : nullptr;
  if (image) {
    icon(image.get());  // the window keeps its own copy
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
}

// The core decides what Enter does from the control with the focus; the user may have moved the
// focus with the mouse or the Tab key since the core last heard of it.
void FltkFrame::syncFocusWithCore() {
  Fl_Widget* focus = Fl::focus();
  if (focus == nullptr || focus->top_window() != this) {
    return;
  }
  if (FltkPeer* control = FltkPeer::of(focus); control != nullptr && control != this) {
    WindowSystem::instance().setFocus(control->hwnd());
  }
}
