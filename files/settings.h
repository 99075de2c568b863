#pragma once

#include <cstdint>

// The five settings, in the order of the profile. Switches are on at any non-zero value.
struct settingsrecord {
  std::int32_t alarmMinutes = 0;
  std::int32_t acousticAlarm = 0;
  std::int32_t alarmMessage = 0;
  std::int32_t tonePerUnit = 0;
  std::int32_t logEnabled = 0;

  friend bool operator==(const settingsrecord&, const settingsrecord&) = default;
};

// The program-wide settings; all 0 until the profile is loaded.
extern settingsrecord settings;
