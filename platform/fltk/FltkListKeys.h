#pragma once

#include <optional>

#include "platform/window/ListKeys.h"

// The list key that an FLTK key is: the arrows up and down, Page Up and Page Down, Home and End
// (also from the keypad, and with Ctrl); nothing for any other key.
std::optional<ListKey> listKeyOf(int key);
