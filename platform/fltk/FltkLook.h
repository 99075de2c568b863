#pragma once

#include <FL/Enumerations.H>

#include "platform/base/IColor.h"

// The one font of every window: the dialog layouts give a text row 16 pixels.
constexpr Fl_Font textFont = FL_HELVETICA;
constexpr Fl_Fontsize textSize = 12;

inline Fl_Color fltkColour(const IColor& colour) {
  return fl_rgb_color(colour.redMix(), colour.greenMix(), colour.blueMix());
}
