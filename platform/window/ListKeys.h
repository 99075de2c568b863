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

// The item that a typed character (code page 850) selects: the next one after `selected` whose
// text starts with it, whatever the case of a letter, round from the last item to the first. So
// the same character typed again moves on to the next such item. Nothing when no item starts
// with it.
std::optional<long> itemAfterCharacter(const std::vector<std::string>& items, long selected,
                                       char typed);
