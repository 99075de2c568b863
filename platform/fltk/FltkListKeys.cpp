/*
 * Maps the six FLTK navigation keys to the core's list keys, and gives nothing for any other key
 * code.
 */
#include "platform/fltk/FltkListKeys.h"

#include <FL/Enumerations.H>

std::optional<ListKey> listKeyOf(int key) {
  switch (key) {
    case FL_Up:
      return ListKey::up;
    case FL_Down:
      return ListKey::down;
    case FL_Page_Up:
      return ListKey::pageUp;
    case FL_Page_Down:
      return ListKey::pageDown;
    case FL_Home:
      return ListKey::home;
    case FL_End:
      return ListKey::end;
    default:
      return std::nullopt;
  }
}
