// The main window's side of the settings profile and the call log: what goes to the files, and
// the message boxes when it does not get there.

#include <ctime>
#include <iostream>

#include "files/calllog.h"
#include "files/callrecord.h"
#include "files/profile.h"
#include "files/settings.h"
#include "meter/meterwindow.h"
#include "platform/base/IDate.h"
#include "platform/base/IException.h"
#include "platform/base/ITime.h"
#include "platform/base/LocalClock.h"
#include "platform/window/IApplication.h"
#include "platform/window/IMessageBox.h"
#include "tariffs/TariffZones.h"

namespace {

constexpr ULONG fileErrorStyle = MB_OK | MB_ERROR | MB_MOVEABLE;
const char* const settingsNotSaved = "CFG-Datei konnte nicht erstellt werden.";

// Where nobody may be there to answer a box. A standard error that nobody reads any more takes
// nothing, and that changes nothing.
void reportUnattended(const char* text) {
  std::cerr << text << std::endl;
}

}  // namespace

void meterwindow::loadSettings() {
  profile::load(settings);
}

// Runs after the frame has gone, so the box stands alone with an empty title. When the session
// ends the program (a logout, a shutdown, a closed terminal), nobody may be there to answer the
// box, and it would hold the end up: the text goes to standard error instead, and the exit code
// tells. A signal that comes while the box is open closes it and ends the program the same way.
void meterwindow::saveSettings() {
  if (profile::save(settings)) {
    return;
  }
  ICurrentApplication& application = IApplication::current();
  if (!application.sessionEnding()) {
    IMessageBox(this).show(settingsNotSaved, fileErrorStyle, 0);
  }
  if (application.sessionEnding()) {
    reportUnattended(settingsNotSaved);
    application.setExitCode(settingsNotSavedExitCode);
  }
}

// The screen has gone (its server ended): no box can be shown, and the program's exit code tells
// only that the screen went.
void meterwindow::saveSettingsWithoutScreen() {
  if (!profile::save(settings)) {
    reportUnattended(settingsNotSaved);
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
