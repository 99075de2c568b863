/*
 * Keeps one pointer to the program's resource table, set by use, and looks up dialog templates and
 * pointer pictures in it by id; before use is called, both lookups return null.
 */
#include "platform/window/Resources.h"

namespace {
const ResourceTable* programResources = nullptr;
}

void IResourceLibrary::use(const ResourceTable& table) {
  programResources = &table;
}

const DialogTemplate* IResourceLibrary::dialog(unsigned long id) {
  if (programResources == nullptr) {
    return nullptr;
  }
  // A linear search, so the first template with a matching frame id wins.
  for (const DialogTemplate* candidate : programResources->dialogs) {
    if (candidate->frame.id == id) {
      return candidate;
    }
  }
  return nullptr;
}

const PointerPicture* IResourceLibrary::pointer(unsigned long id) {
  if (programResources == nullptr) {
    return nullptr;
  }
  for (const PointerPicture& candidate : programResources->pointers) {
    if (candidate.id == id) {
      return &candidate;
    }
  }
  return nullptr;
}
