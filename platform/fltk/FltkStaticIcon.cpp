/*
 * Draws a static icon control. refresh on the picture aspect stores the window record's picture
 * and either gives the box an image from FltkPictures or clears it for the two sign pictures.
 * draw() paints those signs itself as a coloured disc with a letter. Other aspects go to FltkPeer.
 */
#include "platform/fltk/FltkStaticIcon.h"

#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/fltk/FltkPictures.h"

namespace {
constexpr int signSize = 32;
constexpr Fl_Color informationBlue = 0x1E50B400;  // RGB 30, 80, 180
constexpr Fl_Color errorRed = 0xC8141400;         // RGB 200, 20, 20
}  // namespace

FltkStaticIcon::FltkStaticIcon(HWND icon) : Fl_Box(0, 0, 1, 1), FltkPeer(icon) {
  box(FL_NO_BOX);
}

void FltkStaticIcon::refresh(WindowAspect aspect) {
  if (aspect == WindowAspect::picture) {
    picture_ = windowRecord().picture;
    bool sign = picture_ == SPTR_ICONINFORMATION || picture_ == SPTR_ICONERROR;
    // Zero means no picture, and the signs are drawn by draw(), so both leave the box without an
    // image.
    image(picture_ != 0 && !sign ? FltkPictures::forControl(picture_) : nullptr);
    redraw();
    return;
  }
  FltkPeer::refresh(aspect);
}

void FltkStaticIcon::draw() {
  switch (picture_) {
    case SPTR_ICONINFORMATION:
      drawSign(informationBlue, "i");
      break;
    case SPTR_ICONERROR:
      drawSign(errorRed, "!");
      break;
    default:
      Fl_Box::draw();
      break;
  }
}

// A filled disc with a white letter, centred in the box.
void FltkStaticIcon::drawSign(Fl_Color colour, const char* mark) {
  // The disc is at most 32 pixels and shrinks to the box's smaller side: a 20 by 40 box gives 20,
  // placed 10 pixels below its top.
  int size = std::min({signSize, w(), h()});
  int left = x() + (w() - size) / 2;
  int top = y() + (h() - size) / 2;
  fl_color(colour);
  fl_pie(left, top, size, size, 0, 360);
  fl_color(FL_DARK3);
  fl_arc(left, top, size, size, 0, 360);
  fl_color(FL_WHITE);
  // The letter is three quarters of the disc's height, 24 for a full 32-pixel disc.
  fl_font(FL_TIMES_BOLD, size * 3 / 4);
  fl_draw(mark, left, top, size, size, FL_ALIGN_CENTER, nullptr, 0);
}
