#include "platform/fltk/FltkStaticText.h"

#include <string>

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"

namespace {

Fl_Align alignmentOf(ULONG style) {
  Fl_Align alignment = FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_CLIP;
  if ((style & DT_VCENTER) == 0) {
    alignment |= FL_ALIGN_TOP;
  }
  return alignment;
}

}  // namespace

FltkStaticText::FltkStaticText(HWND text) : Fl_Box(0, 0, 1, 1), FltkPeer(text) {
  box(FL_NO_BOX);
  labelfont(textFont);
  labelsize(textSize);
  align(alignmentOf(windowRecord().style));
}

void FltkStaticText::refresh(WindowAspect aspect) {
  const WindowRecord& text = windowRecord();
  switch (aspect) {
    // The meter sets every text and colour each second; only a change is drawn.
    case WindowAspect::text: {
      const std::string shown = plainLabel(text.text);
      if (label() == nullptr || shown != label()) {
        copy_label(shown.c_str());
        // Without a box of its own the text needs its parent to wipe the old one.
        redraw_label();
      }
      break;
    }
    case WindowAspect::foreground: {
      const Fl_Color colour = text.foreground ? fltkColour(*text.foreground) : FL_FOREGROUND_COLOR;
      if (colour != labelcolor()) {
        labelcolor(colour);
        redraw_label();
      }
      break;
    }
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}
