#pragma once

#include "platform/base/IGeometry.h"

// Dialog units of the templates to pixels: an average character is about 7 x 16 pixels, a dialog
// unit a quarter of its width and an eighth of its height. Template positions count from the lower
// left of the parent; pixels from the top left.
constexpr int dialogUnitsToPixelsX(int units) {
  return units * 7 / 4;
}
constexpr int dialogUnitsToPixelsY(int units) {
  return units * 2;
}

constexpr IRectangle dialogRectangleToPixels(int x, int y, int cx, int cy, int parentHeight) {
  return IRectangle{dialogUnitsToPixelsX(x), parentHeight - dialogUnitsToPixelsY(y + cy),
                    dialogUnitsToPixelsX(cx), dialogUnitsToPixelsY(cy)};
}
