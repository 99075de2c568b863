/*
 * Keyboard arithmetic for lists: which row a key selects, how far to scroll to show it, and which
 * item a typed character picks. None of it touches a window.
 */
#include "platform/window/ListKeys.h"

#include <algorithm>

namespace {

// The program's texts are plain ASCII where they are letters.
char foldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<long> rowAfterKey(ListKey key, long selected, long rows, long pageRows) {
  if (rows <= 0) {
    return std::nullopt;
  }
  // A page is pageRows-1 rows, but at least 1. With 10 rows shown, Page Down from row 3 aims at
  // 12, and the result is then clamped into 0..rows-1; from -1, Down gives 0.
  const long page = std::max(1L, pageRows - 1);
  long target = selected;
  switch (key) {
    case ListKey::up:
      target = selected - 1;
      break;
    case ListKey::down:
      target = selected + 1;
      break;
    case ListKey::pageUp:
      target = selected - page;
      break;
    case ListKey::pageDown:
      target = selected + page;
      break;
    case ListKey::home:
      target = 0;
      break;
    case ListKey::end:
      target = rows - 1;
      break;
  }
  return std::clamp(target, 0L, rows - 1);
}

long topShowingRow(long row, long top, long rowHeight, long viewHeight, long rows) {
  if (rowHeight <= 0 || row < 0 || row >= rows) {
    return top;
  }
  const long rowTop = row * rowHeight;
  const long page = std::max(1L, viewHeight / rowHeight);
  long wanted;
  if (rowTop < top) {
    wanted = rowTop;
  } else if (rowTop + rowHeight > top + viewHeight) {
    // A row below the view goes onto the bottom line: row 12, height 10 and view 50 give a page of
    // 5 and a top of 80, which shows rows 8 to 12.
    wanted = (row - page + 1) * rowHeight;
  } else {
    return top;
  }
  // The top never goes past (rows - page) rows, so the last row never rises above the bottom line.
  return std::clamp(wanted, 0L, std::max(0L, rows - page) * rowHeight);
}

std::optional<long> itemAfterCharacter(const std::vector<std::string>& items, long selected,
                                       char typed) {
  const long count = static_cast<long>(items.size());
  // A selection outside the list starts the search before item 0. Each item is tried once, the
  // selected one last, and an empty list skips the loop, so there is no modulo by zero.
  const long from = selected >= 0 && selected < count ? selected : -1;
  for (long step = 1; step <= count; ++step) {
    const long item = (from + step) % count;
    const std::string& text = items[static_cast<std::size_t>(item)];
    if (!text.empty() && foldCase(text.front()) == foldCase(typed)) {
      return item;
    }
  }
  return std::nullopt;
}
