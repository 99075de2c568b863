// The text forms of the value fields, against the worked examples.

#include "meter/displayform.h"

#include <gtest/gtest.h>

namespace {

// Each value is formatted by its form's function: seconds for duration and countdown, hundredths
// for cost. So 108 gives "1.08", and 90 seconds of countdown give "01:30".
TEST(DisplayForm, DurationCountdownAndCost) {
  struct Case {
    const char* form;
    IString (*format)(std::int32_t);
    std::int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {"duration", displayform::duration, 0, "00:00:00"},
      {"duration", displayform::duration, 59, "00:00:59"},
      {"duration", displayform::duration, 3599, "00:59:59"},
      {"duration", displayform::duration, 3600, "01:00:00"},
      {"duration", displayform::duration, 3661, "01:01:01"},
      {"duration", displayform::duration, 100 * 3600, "0100:00:00"},  // two-digit rule past 99
      {"countdown", displayform::unitRest, 0, "00:00"},
      {"countdown", displayform::unitRest, 21, "00:21"},
      {"countdown", displayform::unitRest, 90, "01:30"},
      {"countdown", displayform::unitRest, 240, "04:00"},
      {"cost", displayform::cost, 0, "0.00"},
      {"cost", displayform::cost, 12, "0.12"},
      {"cost", displayform::cost, 108, "1.08"},
      {"cost", displayform::cost, 1200, "12.00"},
      {"cost", displayform::cost, 49236, "492.36"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.format(c.value), c.text) << c.form << " of " << c.value;
  }
}

TEST(DisplayForm, SecondsPerUnitAndPricePerMinute) {
  struct Case {
    std::uint32_t unitTenths;
    const char* secondsPerUnit;
    const char* pricePerMinute;
  };
  // Every expected price is 60 divided by the seconds per unit, times 0.12, cut to at most three
  // decimals with trailing zeros dropped: 60 / 12.8 = 4.6875, and times 0.12 that is 0.5625, shown
  // as "0.562"; 7.2 seconds give exactly 1.
  const Case cases[] = {
      {20, "2", "3.6"},       {53, "5.3", "1.358"},   {72, "7.2", "1"},
      {128, "12.8", "0.562"},  // cut, not rounded
      {167, "16.7", "0.431"}, {215, "21.5", "0.334"}, {260, "26", "0.276"},
      {900, "90", "0.08"},    {2400, "240", "0.03"},
  };
  // One unit length in tenths of a second feeds both forms; the seconds drop a zero tenth, so 260
  // gives "26".
  for (const Case& c : cases) {
    EXPECT_EQ(displayform::secondsPerUnit(c.unitTenths), c.secondsPerUnit) << c.unitTenths;
    EXPECT_EQ(displayform::pricePerMinute(c.unitTenths), c.pricePerMinute) << c.unitTenths;
  }
}

}  // namespace
