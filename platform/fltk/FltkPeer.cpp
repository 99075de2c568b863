/*
 * Carries out the aspects every peer shares by reading the core's record for the peer's window and
 * applying it to the FLTK widget; peers that override refresh pass the other aspects here.
 * refreshAll replays the aspects in a fixed order, and of finds a peer by walking up a widget's
 * parents.
 */
#include "platform/fltk/FltkPeer.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include "platform/window/WindowSystem.h"

void FltkPeer::refresh(WindowAspect aspect) {
  Fl_Widget& shown = widget();
  const WindowRecord& window = windowRecord();
  switch (aspect) {
    case WindowAspect::enabled:
      window.enabled ? shown.activate() : shown.deactivate();
      break;
    case WindowAspect::visible:
      window.visible ? shown.show() : shown.hide();
      break;
    case WindowAspect::bounds:
      shown.resize(window.bounds.left, window.bounds.top, window.bounds.width,
                   window.bounds.height);
      // The parent is redrawn too, so the area the widget moved away from is painted again.
      if (shown.parent() != nullptr) {
        shown.parent()->redraw();
      }
      break;
    case WindowAspect::focus: {
      HWND frame = WindowSystem::instance().frameOf(hwnd());
      // The widget takes the focus only when its frame's record names this window as focused; a
      // window with no frame (frame 0) leaves the focus alone.
      if (frame != 0 && WindowSystem::instance().record(frame).focus == hwnd()) {
        shown.take_focus();
      }
      break;
    }
    default:
      break;
  }
}

void FltkPeer::refreshAll() {
  // Bounds first: some peers lay out their inside from their size.
  for (WindowAspect aspect :
       {WindowAspect::bounds, WindowAspect::text, WindowAspect::foreground, WindowAspect::picture,
        WindowAspect::checked, WindowAspect::items, WindowAspect::selection,
        WindowAspect::spinRange, WindowAspect::container, WindowAspect::enabled,
        WindowAspect::visible, WindowAspect::windowList, WindowAspect::client,
        WindowAspect::focus}) {
    refresh(aspect);
  }
}

FltkPeer* FltkPeer::of(Fl_Widget* widget) {
  for (; widget != nullptr; widget = widget->parent()) {
    if (auto* peer = dynamic_cast<FltkPeer*>(widget)) {
      return peer;
    }
  }
  return nullptr;
}

const WindowRecord& FltkPeer::windowRecord() const {
  return WindowSystem::instance().record(window_);
}
