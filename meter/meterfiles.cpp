// The main window's side of the settings profile and the call log: what goes to the files, and
// the message boxes when it does not get there.

#include <ctime>

#include "files/calllog.h"
#include "files/callrecord.h"
#include "files/profile.h"
#include "files/settings.h"
#include "meter/meterwindow.h"
#include "platform/base/IDate.h"
#include "platform/base/IException.h"
#include "platform/base/ITime.h"
#include "platform/base/LocalClock.h"
#include "platform/window/IMessageBox.h"
#include "tariffs/TariffZones.h"

namespace {

constexpr ULONG fileErrorStyle = MB_OK | MB_ERROR | MB_MOVEABLE;

}  // namespace

void meterwindow::loadSettings() {
  profile::load(settings);
}

// Runs after the frame has gone, so the box stands alone with an empty title.
void meterwindow::saveSettings() {
  if (!profile::save(settings)) {
    IMessageBox(this).show("CFG-Datei konnte nicht erstellt werden.", fileErrorStyle, 0);
  }
}

void meterwindow::logCall(int event) {
  // One reading of the clock for both, so that a call begun at midnight never takes the time of
  // one day and the date of the next.
  const std::tm now = localNow();
  IString time = ITime(now).asString("%T");
  IString date = IDate(now).asString("%d.%m.%Y");
  if (event == callStart) {
    callrecord[startDate] = date;
    callrecord[beginTime] = time;
    callrecord[zoneName] = IString(zoneNames[selectedZone()]);
    return;
  }
  callrecord[endTime] = time;
  callrecord[durationSeconds] =
      IString(static_cast<unsigned long>(static_cast<std::uint32_t>(elapsedSeconds)));
  appendLogLine();
}

void meterwindow::appendLogLine() {
  formatDisplay();
  bool written = false;
  try {
    written = calllog::appendLine(calllog::formatLine(callrecord, costPfennig, costText));
  } catch (const IException&) {
    written = false;
  }
  if (!written) {
    IMessageBox(this).show("Log-Datei konnte nicht erstellt werden.", fileErrorStyle, 0);
  }
}
