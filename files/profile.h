#pragma once

#include "files/settings.h"

// The settings profile: five 32-bit little-endian integers at offsets 0 to 19, nothing else.
// Bytes from offset 20 on are neither read nor written, and the file is never truncated.
class profile {
 public:
  static constexpr const char* fileName = "TARVOKE.INI";

  // Reads the five settings into `target`, creating an empty profile when there is none; a
  // profile that may only be read is read. Any failure (a short or unreadable profile) sets all
  // five to 0.
  static void load(settingsrecord& target);
  // Writes the five settings over offsets 0 to 19; false when they did not reach the file, which
  // then holds what it held before as far as the save changed it.
  static bool save(const settingsrecord& source);
};
