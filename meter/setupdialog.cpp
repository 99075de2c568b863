/*
 * Shows the Setup dialog modally from inside its constructor. The four check boxes and the
 * alarm-minute spin button are first filled from the shared settings, and the dialog's own command
 * handler writes them back only when OK is pressed. Cancel dismisses it with the settings
 * untouched. The spin field's text becomes a number through fieldNumber, which keeps it within
 * what an int32 setting holds.
 */
#include "meter/setupdialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "files/settings.h"
#include "resources/ResourceIds.h"

namespace {

// The spin button offers 1 to 999, and its text limit of three characters matches the width of
// 999.
constexpr long lowestAlarmMinute = 1;
constexpr long highestAlarmMinute = 999;
constexpr unsigned long alarmMinuteDigits = 3;

// The field's text as a number, read as strtol does; kept within what a setting can hold.
std::int32_t fieldNumber(const IString& text) {
  // asInt gives 0 for text with no leading number, and long may be wider than int32. With a 64-bit
  // long, 5000000000 is clamped to 2147483647.
  long value = text.asInt();
  return static_cast<std::int32_t>(std::clamp<long>(value, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

setupdialog::setupdialog(IWindow* owner)
    : IFrameWindow(ID_SETUPDIALOG, desktopWindow(), owner),
      okButton(ID_OK, this),
      acousticAlarmCheck(ID_ACOUSTICALARM, this),
      alarmMessageCheck(ID_ALARMMESSAGE, this),
      tonePerUnitCheck(ID_TONEPERUNIT, this),
      logEnabledCheck(ID_LOGENABLED, this),
      alarmMinutesSpin(ID_ALARMMINUTES, this) {
  acousticAlarmCheck.select(settings.acousticAlarm != 0);
  alarmMessageCheck.select(settings.alarmMessage != 0);
  tonePerUnitCheck.select(settings.tonePerUnit != 0);
  logEnabledCheck.select(settings.logEnabled != 0);
  alarmMinutesSpin.setRange(IRange(lowestAlarmMinute, highestAlarmMinute), false);
  alarmMinutesSpin.setLimit(alarmMinuteDigits);
  // Written as it stands, also outside the range: 0, or a value from the profile.
  alarmMinutesSpin.setText(IString(static_cast<long>(settings.alarmMinutes)));
  // The handler is attached before the dialog is shown, because showModally returns only after OK
  // or Cancel has dismissed it.
  handleEventsFor(this);
  setFocus();
  showModally();
}

setupdialog::~setupdialog() {
  stopHandlingEventsFor(this);
}

IBase::Boolean setupdialog::onCommand(ICommandEvent& event) {
  switch (event.commandId()) {
    case ID_OK:
      // Each switch is stored as 1 or 0, which the constructor's != 0 test reads back.
      settings.acousticAlarm = acousticAlarmCheck.isSelected() ? 1 : 0;
      settings.alarmMessage = alarmMessageCheck.isSelected() ? 1 : 0;
      settings.tonePerUnit = tonePerUnitCheck.isSelected() ? 1 : 0;
      settings.logEnabled = logEnabledCheck.isSelected() ? 1 : 0;
      // The value is not checked against 1..999 here, so a typed 0 is stored as it stands.
      settings.alarmMinutes = fieldNumber(alarmMinutesSpin.text());
      dismiss(ID_OK);
      return true;
    case ID_CANCEL:
      dismiss(ID_CANCEL);
      return true;
    default:
      // Other commands pass on to other handlers.
      return false;
  }
}
