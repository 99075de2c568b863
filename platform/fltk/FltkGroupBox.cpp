/*
 * Draws a group box as an engraved frame whose top line runs through the middle of its text, with
 * the text painted over a patch of the parent's background. A text change copies the record's text
 * into text_ and asks the window to repaint the box's area; other aspects go to FltkPeer.
 */
#include "platform/fltk/FltkGroupBox.h"

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"

namespace {
constexpr int textIndent = 8;
constexpr int textPadding = 2;
}  // namespace

FltkGroupBox::FltkGroupBox(HWND group) : Fl_Box(0, 0, 1, 1), FltkPeer(group) {
  box(FL_ENGRAVED_FRAME);
  labelfont(textFont);
  labelsize(textSize);
}

void FltkGroupBox::refresh(WindowAspect aspect) {
  if (aspect == WindowAspect::text) {
    text_ = utf8FromCodePage850(windowRecord().text);
    // The box paints no background: the window repaints the area under the old text.
    if (window() != nullptr) {
      window()->damage(FL_DAMAGE_EXPOSE, x(), y(), w(), h());
    }
    return;
  }
  FltkPeer::refresh(aspect);
}

void FltkGroupBox::draw() {
  if (text_.empty()) {
    draw_box();
    return;
  }
  fl_font(labelfont(), labelsize());
  int textHeight = fl_height();
  // The top line sits half a text height below the box's top, through the text's middle; with a
  // text height of 14 it lies 7 pixels down and the frame drawn is 7 pixels shorter than the box.
  int lineTop = y() + textHeight / 2;
  fl_draw_box(box(), x(), lineTop, w(), h() - (lineTop - y()), color());
  int textWidth = static_cast<int>(fl_width(text_.c_str())) + 2 * textPadding;
  // The window's background under the text breaks the top line.
  fl_color(parent() != nullptr ? parent()->color() : FL_BACKGROUND_COLOR);
  fl_rectf(x() + textIndent, y(), textWidth, textHeight);
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  fl_draw(text_.c_str(), x() + textIndent + textPadding, y(), textWidth, textHeight,
          FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
}
