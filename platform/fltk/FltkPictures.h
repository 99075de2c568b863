#pragma once

#include <memory>

#include "platform/window/PmTypes.h"

class Fl_Image;
class Fl_RGB_Image;

// The program's pointer pictures as FLTK images. Each picture is made once and kept for the run,
// so widgets may hold on to the images they are given.
class FltkPictures {
 public:
  // The picture of pointer `id` for a control: the 40 x 40 one on screens of 1024 x 768 and more
  // where the program has one. Null when the program has no such pointer.
  static Fl_Image* forControl(ULONG id);
  // The same picture faded, for a disabled control.
  static Fl_Image* fadedForControl(ULONG id);
  // The 32 x 32 picture as a frame icon (the window keeps its own copy). Null for none.
  static std::unique_ptr<Fl_RGB_Image> frameIcon(ULONG id);
};
