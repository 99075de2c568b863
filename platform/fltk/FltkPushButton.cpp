/*
 * Shows a core push button as an FLTK button whose press goes to the core as a click. Text and
 * picture changes both rebuild the face: a picture with a faded copy for the disabled state and an
 * empty label, or the text's mnemonic label with no images. Whether it is the default button is
 * read once, at construction.
 */
#include "platform/fltk/FltkPushButton.h"

#include <FL/fl_draw.H>

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkPictures.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/WindowSystem.h"

FltkPushButton::FltkPushButton(HWND button)
    : Fl_Button(0, 0, 1, 1), FltkPeer(button), isDefault_(windowRecord().isDefaultButton()) {
  labelfont(textFont);
  labelsize(textSize);
  callback(onPress);
}

void FltkPushButton::refresh(WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::text:
    case WindowAspect::picture:
      showFace();
      break;
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

void FltkPushButton::draw() {
  Fl_Button::draw();
  if (isDefault_) {
    fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
    // The rectangle drawn over the button's edge marks the default, and greys out with the button.
    fl_rect(x(), y(), w(), h());
  }
}

void FltkPushButton::onPress(Fl_Widget* button, void*) {
  WindowSystem::instance().inputClick(static_cast<FltkPushButton*>(button)->hwnd());
}

// A button with a picture shows the picture alone.
void FltkPushButton::showFace() {
  const WindowRecord& button = windowRecord();
  Fl_Image* picture = button.picture != 0 ? FltkPictures::forControl(button.picture) : nullptr;
  image(picture);
  deimage(picture != nullptr ? FltkPictures::fadedForControl(button.picture) : nullptr);
  copy_label(picture != nullptr ? "" : mnemonicLabel(button.text).c_str());
  redraw();
}
