#pragma once

#include <optional>

// Where a key takes the one selected row of a list, as in any list: Up and Down by a row, Page Up
// and Page Down by a page less one row, Home and End (with Ctrl too) to the first and last row.
// `selected` is -1 when no row is selected (Down then selects the first); `pageRows` is how many
// rows the list shows at once. Nothing for any other key, or when the list has no rows.
std::optional<long> rowAfterKey(int key, long selected, long rows, long pageRows);
