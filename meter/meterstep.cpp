// The meter of the main window: the one-second step, the display texts and the title.

#include <cstdint>

#include "files/settings.h"
#include "meter/displayform.h"
#include "meter/meterwindow.h"
#include "platform/base/IColor.h"
#include "platform/sound/DosBeep.h"
#include "platform/window/IMessageBox.h"
#include "tariffs/TariffZones.h"
#include "tariffs/tariff.h"

namespace {

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::uint32_t tenthsPerSecond = 10;
constexpr ULONG toneFrequency = 1440;
constexpr ULONG alarmToneMilliseconds = 500;
constexpr ULONG unitToneMilliseconds = 50;
constexpr const char* alarmText = "Die als Zeitgrenze angebene Zeit wurde erreicht !";

// Counters wrap instead of overflowing, however long a call runs.
std::int32_t wrappingAdd(std::int32_t value, std::int32_t step) {
  // Adding as unsigned wraps modulo 2^32 with no undefined behaviour, and converting back gives
  // the two's-complement value: 2147483647 plus 1 becomes -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                   static_cast<std::uint32_t>(step));
}

}  // namespace

void meterwindow::resetMeter() {
  int zone = selectedZone();
  elapsedSeconds = 0;
  unitSecondsLeft = 0;
  costPfennig = 0;
  unitTenths = static_cast<std::uint32_t>(tariff().unitLength(zone));
  updateDisplay();
}

void meterwindow::advance() {
  // Re-read every second, so a zone change shows at once in the two per-unit texts but reaches the
  // countdown only at its next refill.
  unitTenths = static_cast<std::uint32_t>(tariff().unitLength(selectedZone()));
  elapsedSeconds = wrappingAdd(elapsedSeconds, 1);

  // The alarm minute as a whole number of seconds: a minute value from the profile however large
  // never wraps round into a second that the call reaches.
  if (settings.alarmMinutes * secondsPerMinute == elapsedSeconds) {
    // Each alarm form has its own switch; with both on, the box comes before the tone.
    if (settings.alarmMessage != 0) {
      IMessageBox(this).show(alarmText, MB_OK | MB_INFORMATION, 0);
    }
    if (settings.acousticAlarm != 0) {
      DosBeep(toneFrequency, alarmToneMilliseconds);
    }
  }

  // A count of 1 means the unit ends this second: the countdown refills and one unit price is
  // charged. Otherwise it only counts down by one.
  if (unitSecondsLeft == 1) {
    if (settings.tonePerUnit != 0) {
      DosBeep(toneFrequency, unitToneMilliseconds);
    }
    // Integer division drops the tenths: a unit of 215 tenths refills to 21 seconds.
    unitSecondsLeft = static_cast<std::int32_t>(unitTenths / tenthsPerSecond);
    costPfennig = wrappingAdd(costPfennig, unitPricePfennig);
  } else {
    unitSecondsLeft = wrappingAdd(unitSecondsLeft, -1);
  }
  updateDisplay();
}

void meterwindow::onTimer() {
  advance();
  // updateTitle uses the costText that advance has just refreshed through updateDisplay, so it
  // must come second.
  updateTitle();
}

// Only the five text members change here, no control; appendLogLine calls it so that the logged
// cost matches the current counters.
void meterwindow::formatDisplay() {
  durationText = displayform::duration(elapsedSeconds);
  unitRestText = displayform::unitRest(unitSecondsLeft);
  costText = displayform::cost(costPfennig);
  secondsPerUnitText = displayform::secondsPerUnit(unitTenths);
  pricePerMinuteText = displayform::pricePerMinute(unitTenths);
}

void meterwindow::updateDisplay() {
  formatDisplay();
  const IColor red(IColor::red);
  const struct {
    IStaticText& field;
    IString text;
  } fields[] = {
      {durationField, durationText},
      {unitRestField, unitRestText},
      {costField, costText + " DM"},
      {secondsPerUnitField, secondsPerUnitText},
      {pricePerMinuteField, pricePerMinuteText},
  };
  // The colour is set again on every update, together with the text.
  for (const auto& [field, text] : fields) {
    field.setForegroundColor(red);
    field.setText(text);
  }
}

void meterwindow::updateTitle() {
  removeFromWindowList();
  title.setText(IString("Tarvolo 2.0 [") + costText + " DM]");
  addToWindowList();
}
