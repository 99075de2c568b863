#pragma once

#include <cstdint>

#include "meter/timerhandler.h"
#include "platform/controls/IListBox.h"
#include "platform/controls/ITextControl.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/ISelectHandler.h"
#include "platform/window/ITitle.h"

class setupdialog;
class logwindow;
class infodialog;

// The main window: the zone list, six picture buttons, five red value fields and the title with
// the running cost. It is its own command handler (the buttons) and selection handler (the zone
// list), and it owns the meter of the call.
class meterwindow : public IFrameWindow, public ICommandHandler, public ISelectHandler {
 public:
  // The exit code of a run that the session ended (a signal) without the settings saved.
  static constexpr int settingsNotSavedExitCode = 2;

  explicit meterwindow(unsigned long id);
  ~meterwindow() override;  // saves the settings first

  // --- the meter
  void resetMeter();     // clears the call, reloads the unit length, refreshes the fields
  void advance();        // one second of the call
  void onTimer();        // one timer message: a second, then the title
  void formatDisplay();  // the five display texts from the meter state
  void updateDisplay();  // formatDisplay, then the five value fields
  void updateTitle();    // the title and the window-list entry with the running cost

  // --- settings and call log
  void loadSettings();
  void saveSettings();
  void saveSettingsWithoutScreen();  // reports a failure on standard error
  void logCall(int event);
  void appendLogLine();

 protected:
  Boolean onCommand(ICommandEvent& event) override;
  Boolean onSelect(IControlEvent& event) override;

 private:
  void start();
  void stop();
  int selectedZone() const;
  template <class Window>
  void runWindow(Window*& slot);

  ITitle title;
  IString durationText;
  IString unitRestText;
  IString costText;
  IString secondsPerUnitText;
  IString pricePerMinuteText;
  setupdialog* setupDialog = nullptr;
  logwindow* logWindow = nullptr;
  infodialog* infoDialog = nullptr;

 public:
  // The meter state; the call log reads it.
  std::int32_t elapsedSeconds = 0;
  std::int32_t unitSecondsLeft = 0;
  std::int32_t costPfennig = 0;
  std::uint32_t unitTenths = 0;

 private:
  IGraphicPushButton startButton;
  IGraphicPushButton stopButton;
  IGraphicPushButton logButton;
  IGraphicPushButton infoButton;
  IGraphicPushButton setupButton;
  IGraphicPushButton exitButton;
  IListBox zoneList;
  IStaticText durationField;
  IStaticText unitRestField;
  IStaticText costField;
  IStaticText secondsPerUnitField;
  IStaticText pricePerMinuteField;
  tickhandler meterTimer;
};
