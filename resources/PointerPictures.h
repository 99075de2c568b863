#pragma once

#include <span>

#include "platform/window/Resources.h"

// The pointer pictures bound into the program: the frame icon, the main window's button pictures
// and the product-information icon, each 32 x 32 and, for Start, Stop and product information,
// also 40 x 40 for large screens.
std::span<const PointerPicture> programPointers();
