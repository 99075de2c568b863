/*
 * Builds a spin field from a text entry with two repeat arrows beside it, all placed by resize
 * rather than by FLTK's resizing. Typing, the arrows and the Up and Down keys in the entry all go
 * to the core as input; the entry then shows the core's text again, which may differ from what was
 * typed.
 */
#include "platform/fltk/FltkSpinField.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Repeat_Button.H>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkText.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int arrowWidth = 16;
constexpr int unlimitedText = 32767;

// The entry of a spin field: Up and Down step the field instead of moving the cursor.
class SpinEntry : public Fl_Input {
 public:
  explicit SpinEntry(std::function<void(int)> step)
      : Fl_Input(0, 0, 1, 1), step_(std::move(step)) {}

  int handle(int event) override {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down)) {
      step_(Fl::event_key() == FL_Up ? +1 : -1);
      return 1;
    }
    return Fl_Input::handle(event);
  }

 private:
  std::function<void(int)> step_;
};

Fl_Repeat_Button* makeArrow(const char* symbol, Fl_Callback* onArrow, void* field) {
  auto* arrow = new Fl_Repeat_Button(0, 0, 1, 1, symbol);
  arrow->labelcolor(FL_DARK3);
  arrow->clear_visible_focus();  // the focus stays in the entry
  arrow->callback(onArrow, field);
  return arrow;
}

}  // namespace

FltkSpinField::FltkSpinField(HWND spin) : Fl_Group(0, 0, 1, 1), FltkPeer(spin) {
  // The entry calls back through this lambda, so a key step and an arrow click both end in step.
  entry_ = new SpinEntry([this](int direction) { step(direction); });
  entry_->textfont(textFont);
  entry_->textsize(textSize);
  entry_->when(FL_WHEN_CHANGED);
  entry_->callback(onTyped, this);
  up_ = makeArrow("@-38>", onArrow, this);
  down_ = makeArrow("@-32>", onArrow, this);
  end();
  // No child is resizable: resize places every child itself.
  resizable(nullptr);
}

void FltkSpinField::refresh(WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::text:
      showText();
      break;
    case WindowAspect::spinRange: {
      ULONG limit = windowRecord().textLimit;
      // A limit of zero means none was set, so the entry gets the large fixed maximum instead.
      entry_->maximum_size(limit != 0 ? static_cast<int>(limit) : unlimitedText);
      break;
    }
    default:
      FltkPeer::refresh(aspect);
      break;
  }
}

void FltkSpinField::resize(int x, int y, int width, int height) {
  Fl_Widget::resize(x, y, width, height);
  // The arrows take a fixed strip on the right and the entry the rest, at least one pixel wide;
  // with a height of 25 the up arrow gets 12 rows and the down arrow 13.
  int entryWidth = std::max(width - arrowWidth, 1);
  entry_->resize(x, y, entryWidth, height);
  up_->resize(x + entryWidth, y, arrowWidth, height / 2);
  down_->resize(x + entryWidth, y + height / 2, arrowWidth, height - height / 2);
}

void FltkSpinField::onTyped(Fl_Widget*, void* field) {
  auto* spin = static_cast<FltkSpinField*>(field);
  WindowSystem::instance().inputSpinText(spin->hwnd(), spin->entry_->value());
  // The core keeps only what the field takes (digits, up to its limit).
  spin->showText();
}

void FltkSpinField::onArrow(Fl_Widget* arrow, void* field) {
  auto* spin = static_cast<FltkSpinField*>(field);
  spin->step(arrow == spin->up_ ? +1 : -1);
}

void FltkSpinField::step(int direction) {
  WindowSystem::instance().inputSpinArrow(hwnd(), direction);
}

// Rewrites the entry only when the core's text differs, so that the cursor stays where it was.
void FltkSpinField::showText() {
  std::string text = utf8FromCodePage850(windowRecord().text);
  if (text == entry_->value()) {
    return;
  }
  int cursor = entry_->position();
  entry_->value(text.c_str());
  // The old cursor is kept but clipped to the new text's length, counted in bytes of the UTF-8
  // text.
  entry_->position(std::min(cursor, static_cast<int>(text.size())));
}
