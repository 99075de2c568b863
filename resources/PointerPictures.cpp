/*
 * Builds a table of the XPM pointer pictures bound into the program, keyed by resource id, with an
 * optional 40 x 40 version, and hands it out as a span. The XPM files are included inside the
 * anonymous namespace, so their arrays stay local to this file.
 */
#include "resources/PointerPictures.h"

#include "resources/ResourceIds.h"

namespace {

#include "resources/pointers/pointer100.xpm"
#include "resources/pointers/pointer101.xpm"
#include "resources/pointers/pointer101_40.xpm"
#include "resources/pointers/pointer102.xpm"
#include "resources/pointers/pointer102_40.xpm"
#include "resources/pointers/pointer103.xpm"
#include "resources/pointers/pointer104.xpm"
#include "resources/pointers/pointer120.xpm"
#include "resources/pointers/pointer121.xpm"
#include "resources/pointers/pointer121_40.xpm"

// A button's picture carries the button's id. The product-information icon is the frame icon.
constexpr PointerPicture pointers[] = {
    {PTR_PROGRAM, pointer100_xpm},
    {ID_START, pointer101_xpm, pointer101_40_xpm},
    {ID_STOP, pointer102_xpm, pointer102_40_xpm},
    {ID_LOG, pointer103_xpm},
    {ID_EXIT, pointer104_xpm},
    {ID_SETUP, pointer120_xpm},
    {ID_INFO, pointer121_xpm, pointer121_40_xpm},
    {ID_PRODUCTICON, pointer100_xpm},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const PointerPicture> programPointers() {
  return pointers;
}
