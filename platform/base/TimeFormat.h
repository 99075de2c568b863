#pragma once

#include <ctime>

#include "platform/base/IString.h"

// The text of the given date and time fields as strftime writes it for `pattern`.
// A null or empty pattern gives an empty text.
IString formatTimeFields(const char* pattern, const std::tm& fields);
