#include "meter/meterwindow.h"

#include <new>

#include "files/callrecord.h"
#include "files/settings.h"
#include "meter/infodialog.h"
#include "meter/logwindow.h"
#include "meter/setupdialog.h"
#include "resources/ResourceIds.h"
#include "tariffs/TariffZones.h"
#include "tariffs/tariff.h"

meterwindow::meterwindow(unsigned long id)
    : IFrameWindow(id),
      title(this),
      startButton(ID_START, this),
      stopButton(ID_STOP, this),
      logButton(ID_LOG, this),
      infoButton(ID_INFO, this),
      setupButton(ID_SETUP, this),
      exitButton(ID_EXIT, this),
      zoneList(ID_ZONELIST, this),
      durationField(ID_DURATIONFIELD, this),
      unitRestField(ID_UNITRESTFIELD, this),
      costField(ID_COSTFIELD, this),
      secondsPerUnitField(ID_SECONDSPERUNITFIELD, this),
      pricePerMinuteField(ID_PRICEPERMINUTEFIELD, this) {
  // Each button shows the picture with its own id.
  for (IGraphicPushButton* button :
       {&startButton, &stopButton, &logButton, &infoButton, &setupButton, &exitButton}) {
    button->setGraphic(button->id());
  }
  loadSettings();
  for (const char* name : zoneNames) {
    zoneList.add(IListBox::end, name);
  }
  zoneList.select(0);
  resetMeter();
  stopButton.disable();
  updateTitle();
  ICommandHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(this);
}

meterwindow::~meterwindow() {
  saveSettings();
  ICommandHandler::stopHandlingEventsFor(this);
  ISelectHandler::stopHandlingEventsFor(this);
}

int meterwindow::selectedZone() const {
  return static_cast<int>(zoneList.selection());
}

IBase::Boolean meterwindow::onCommand(ICommandEvent& event) {
  switch (event.commandId()) {
    case ID_START:
      start();
      return true;
    case ID_STOP:
      stop();
      return true;
    case ID_LOG:
      runWindow(logWindow);
      return true;
    case ID_SETUP:
      runWindow(setupDialog);
      return true;
    case ID_INFO:
      // Allocation fails quietly when memory is short: then nothing is shown.
      infoDialog = new (std::nothrow) infodialog(this);
      if (infoDialog != nullptr) {
        infoDialog->close();
        delete infoDialog;
        infoDialog = nullptr;
      }
      return true;
    case ID_EXIT:
      close();
      return true;
    default:
      return false;
  }
}

// The window runs modally inside its constructor; it is gone again before the command returns.
template <class Window>
void meterwindow::runWindow(Window*& slot) {
  slot = new (std::nothrow) Window(this);
  delete slot;
  slot = nullptr;
}

void meterwindow::start() {
  // The call's start is recorded whatever the log switch says, so that a call whose logging is
  // switched on during the call is logged with its own start, not an older call's.
  logCall(callStart);
  stopButton.enable();
  // The next press ends the call: the focus goes to Stop before Start gives it up, so that where
  // it lands never depends on the keys pressed before.
  stopButton.setFocus();
  startButton.disable();
  resetMeter();
  costPfennig = unitPricePfennig;
  zoneList.disable();
  unitSecondsLeft = tariff().unitLength(selectedZone()) / 10;
  meterTimer.handleEventsFor(this);
}

void meterwindow::stop() {
  startButton.enable();
  startButton.setFocus();  // and the next press starts a call
  stopButton.disable();
  meterTimer.stopHandlingEventsFor(this);
  zoneList.enable();
  if (settings.logEnabled != 0) {
    logCall(callStop);
  }
}

IBase::Boolean meterwindow::onSelect(IControlEvent& event) {
  if (event.controlId() == ID_ZONELIST) {
    unitTenths = static_cast<std::uint32_t>(tariff().unitLength(selectedZone()));
    updateDisplay();
  }
  return true;
}
