#pragma once

// The tariff zones of the zone list and their unit lengths in tenths of a second.
// A zone's index is its position in the list and its row in both tables.

// Every charge unit costs the same, whatever its length.
constexpr int unitPricePfennig = 12;

constexpr int zoneCount = 21;
constexpr int hoursPerDay = 24;

// Columns of offdayUnits.
constexpr int nightBand = 0;  // hours 0 to 4 and 21 to 23
constexpr int dayBand = 1;    // hours 5 to 20
constexpr int bandCount = 2;

extern const char* const zoneNames[zoneCount];

// Row: zone; column: the hour of the local time of day.
extern const int workdayUnits[zoneCount][hoursPerDay];

// Row: zone; column: nightBand or dayBand. Values of their own, not taken from workdayUnits.
extern const int offdayUnits[zoneCount][bandCount];
