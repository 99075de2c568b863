#pragma once

#include <optional>
#include <string>
#include <vector>

// The keys that move the one selected row of a list.
enum class ListKey { up, down, pageUp, pageDown, home, end };

// Where a key takes the one selected row of a list, as in any list: Up and Down by a row, Page Up
// and Page Down by a page less one row, Home and End to the first and last row. `selected` is -1
// when no row is selected (Down then selects the first); `pageRows` is how many rows the list
// shows at once. Nothing when the list has no rows.
std::optional<long> rowAfterKey(ListKey key, long selected, long rows, long pageRows);

// How far a list of `rows` rows, each `rowHeight` high, is scrolled down once its selected `row`
// is brought into a view `viewHeight` high, from `top` (both in the same units as the row
// height). It moves as little as it takes: a row wholly shown stays where it is, even with the
// list between rows as the user's scroll bar may leave it; a row above comes onto the top row, a
// row below onto the bottom row. A list that moves stands on a row's edge, and never past the last
// row: with more rows than the view holds, the last row is on the bottom row, not above it.
long topShowingRow(long row, long top, long rowHeight, long viewHeight, long rows);

// The item that a typed character (code page 850) selects: the next one after `selected` whose
// text starts with it, whatever the case of a letter, round from the last item to the first. So
// the same character typed again moves on to the next such item. Nothing when no item starts
// with it.
std::optional<long> itemAfterCharacter(const std::vector<std::string>& items, long selected,
                                       char typed);
