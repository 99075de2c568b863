#include "platform/fltk/FltkListKeys.h"

#include <FL/Enumerations.H>

#include <algorithm>

std::optional<long> rowAfterKey(int key, long selected, long rows, long pageRows) {
  if (rows <= 0) {
    return std::nullopt;
  }
  const long page = std::max(1L, pageRows - 1);
  long target;
  switch (key) {
    case FL_Up:
      target = selected - 1;
      break;
    case FL_Down:
      target = selected + 1;
      break;
    case FL_Page_Up:
      target = selected - page;
      break;
    case FL_Page_Down:
      target = selected + page;
      break;
    case FL_Home:
      target = 0;
      break;
    case FL_End:
      target = rows - 1;
      break;
    default:
      return std::nullopt;
  }
  return std::clamp(target, 0L, rows - 1);
}
