/*
 * Turns the program's pointer pictures into FLTK images, kept in static maps keyed by the XPM data
 * so each image is built once and lives for the run. Controls get the 40-pixel picture on a large
 * desktop when one exists, else the 32-pixel one; frame icons always use the 32-pixel one, copied
 * into an RGB image.
 */
#include "platform/fltk/FltkPictures.h"

#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>

#include <map>

#include "platform/window/Resources.h"
#include "platform/window/WindowSystem.h"

namespace {

using XpmData = const char* const*;

bool largeScreen() {
  ISize desktop = WindowSystem::instance().desktopSize();
  return desktop.width >= 1024 && desktop.height >= 768;
}

XpmData controlPicture(ULONG id) {
  const PointerPicture* pointer = IResourceLibrary::pointer(id);
  if (pointer == nullptr) {
    return nullptr;
  }
  return pointer->xpm40 != nullptr && largeScreen() ? pointer->xpm40 : pointer->xpm32;
}

// Keyed by the picture's data, so that a program that changes its resources gets fresh images.
Fl_Pixmap* pixmap(XpmData data) {
  static std::map<XpmData, std::unique_ptr<Fl_Pixmap>> made;
  std::unique_ptr<Fl_Pixmap>& image = made[data];
  if (!image) {
    image = std::make_unique<Fl_Pixmap>(data);
  }
  return image.get();
}

Fl_Image* faded(XpmData data) {
  static std::map<XpmData, std::unique_ptr<Fl_Image>> made;
  std::unique_ptr<Fl_Image>& image = made[data];
  if (!image) {
    // The faded image is a copy of the cached pixmap, so the plain one keeps its colours.
    image.reset(pixmap(data)->copy());
    image->inactive();
  }
  return image.get();
}

}  // namespace

Fl_Image* FltkPictures::forControl(ULONG id) {
  XpmData data = controlPicture(id);
  return data != nullptr ? pixmap(data) : nullptr;
}

Fl_Image* FltkPictures::fadedForControl(ULONG id) {
  XpmData data = controlPicture(id);
  return data != nullptr ? faded(data) : nullptr;
}

std::unique_ptr<Fl_RGB_Image> FltkPictures::frameIcon(ULONG id) {
  const PointerPicture* pointer = IResourceLibrary::pointer(id);
  if (pointer == nullptr || pointer->xpm32 == nullptr) {
    return nullptr;
  }
  // The RGB image is a new object on each call, unlike the cached pixmaps, and the caller owns it.
  return std::make_unique<Fl_RGB_Image>(pixmap(pointer->xpm32));
}
