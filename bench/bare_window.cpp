// The reference the program's window is measured against: a bare FLTK window of the main window's
// size (350 x 164 pixels) with six labels, one of which a one-second timer changes.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>

#include <cstdio>

namespace {

int seconds = 0;

void tick(void* label) {
  char text[16];
  ++seconds;
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60,
                seconds % 60);
  static_cast<Fl_Box*>(label)->copy_label(text);
  Fl::repeat_timeout(1.0, tick, label);
}

}  // namespace

int main() {
  Fl_Double_Window window(350, 164, "Bare FLTK window");
  const char* const texts[] = {"Dauer", "Rest. Einh.", "Kosten", "S/Einheit", "DM/m", "00:00:00"};
  Fl_Box* last = nullptr;
  for (int row = 0; row < 6; ++row) {
    last = new Fl_Box(14, 10 + 18 * row, 90, 16, texts[row]);
    last->labelsize(12);
    last->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
  }
  window.end();
  window.show();
  Fl::add_timeout(1.0, tick, last);
  return Fl::run();
}
