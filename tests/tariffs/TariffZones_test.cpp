/*
 * Checks the tariff tables against literal copies. Each zone name is checked character for
 * character, each workday cell by zone and hour, and each zone's night and day values for other
 * days. The workday test also proves that its own runs cover every hour of every zone exactly
 * once, so no cell of workdayUnits escapes comparison.
 */
#include "tariffs/TariffZones.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Compared as std::string, so the runs of blanks inside the 01904 and 01907 names must match
// exactly.
TEST(ZoneNames, AreTheListTextsExactlyBlanksIncluded) {
  const char* const expected[zoneCount] = {
      "Ort/City Bereich",
      "Region 50km",
      "Region 200km",
      "Fernzone",
      "C-Netz",
      "C-Netz (Mobilbox)",
      "D1",
      "D2",
      "E-Plus!",
      "Euro I",
      "Euro II",
      "Welt I",
      "Welt II",
      "Welt III",
      "Welt IV",
      "01803-xxx",
      "01805-xxx",
      "01901(2,3,5)-xxx",
      "01904(6)    -xxx",
      "01907(9)    -xxx",
      "01908-xxx",
  };
  for (int zone = 0; zone < zoneCount; ++zone) {
    EXPECT_EQ(std::string(zoneNames[zone]), expected[zone]) << "zone " << zone;
  }
}

// The workday tariff as runs of hours, both ends included.
struct HourRun {
  int zone;
  int fromHour;
  int toHour;
  int unitTenths;
};

constexpr HourRun workdayRuns[] = {
    {0, 0, 4, 2400},  {0, 5, 8, 1500},  {0, 9, 17, 900},  {0, 18, 20, 1500}, {0, 21, 23, 2400},
    {1, 0, 1, 600},   {1, 2, 4, 1200},  {1, 5, 8, 450},   {1, 9, 11, 260},   {1, 12, 17, 300},
    {1, 18, 20, 450}, {1, 21, 23, 600}, {2, 0, 1, 300},   {2, 2, 4, 1200},   {2, 5, 8, 215},
    {2, 9, 11, 120},  {2, 12, 17, 135}, {2, 18, 20, 215}, {2, 21, 23, 300},  {3, 0, 4, 250},
    {3, 5, 8, 200},   {3, 9, 11, 115},  {3, 12, 17, 125}, {3, 18, 20, 200},  {3, 21, 23, 250},
    {4, 0, 8, 115},   {4, 9, 17, 54},   {4, 18, 23, 115}, {5, 0, 8, 167},    {5, 9, 17, 114},
    {5, 18, 23, 167}, {6, 0, 8, 130},   {6, 9, 17, 54},   {6, 18, 23, 130},  {7, 0, 8, 130},
    {7, 9, 17, 54},   {7, 18, 23, 130}, {8, 0, 8, 128},   {8, 9, 17, 53},    {8, 18, 23, 128},
    {9, 0, 8, 90},    {9, 9, 17, 72},   {9, 18, 23, 90},  {10, 0, 23, 56},   {11, 0, 2, 50},
    {11, 3, 13, 54},  {11, 14, 23, 50}, {12, 0, 23, 30},  {13, 0, 23, 26},   {14, 0, 23, 23},
    {15, 0, 23, 300}, {16, 0, 23, 150}, {17, 0, 23, 60},  {18, 0, 23, 90},   {19, 0, 23, 30},
    {20, 0, 23, 20},
};

TEST(WorkdayUnits, EveryCellMatchesItsRunOfHours) {
  // Counts how many runs include each cell. A 0 left at the end marks a gap and a 2 marks an
  // overlap between runs.
  std::array<std::array<int, hoursPerDay>, zoneCount> runsCovering{};
  for (const HourRun& run : workdayRuns) {
    for (int hour = run.fromHour; hour <= run.toHour; ++hour) {
      ++runsCovering[run.zone][hour];
      EXPECT_EQ(workdayUnits[run.zone][hour], run.unitTenths)
          << "zone " << run.zone << " hour " << hour;
    }
  }
  // The runs themselves must cover each hour of each zone once, or a cell would go unchecked.
  for (int zone = 0; zone < zoneCount; ++zone) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
      EXPECT_EQ(runsCovering[zone][hour], 1) << "zone " << zone << " hour " << hour;
    }
  }
}

TEST(OffdayUnits, MatchTheNightAndDayValuesOfEveryZone) {
  // Column 0 is compared with nightBand and column 1 with dayBand. Zone 0's 2400 and 1500 are also
  // its workday values for hours 0-4 and 5-8.
  constexpr int expected[zoneCount][2] = {
      {2400, 1500}, {600, 450}, {300, 215}, {250, 200}, {115, 115}, {167, 167}, {130, 130},
      {130, 130},   {128, 128}, {90, 90},   {56, 56},   {54, 50},   {30, 30},   {26, 26},
      {23, 23},     {300, 300}, {150, 150}, {60, 60},   {90, 90},   {30, 30},   {20, 20},
  };
  for (int zone = 0; zone < zoneCount; ++zone) {
    EXPECT_EQ(offdayUnits[zone][nightBand], expected[zone][0]) << "zone " << zone;
    EXPECT_EQ(offdayUnits[zone][dayBand], expected[zone][1]) << "zone " << zone;
  }
}

}  // namespace
