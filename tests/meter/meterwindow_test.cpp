// The main window and its meter on the headless window system: start-up, a metered call, the
// unit timeline, zone changes, alarms and tones, the end of the run.

#include <gtest/gtest.h>

#include <functional>

#include "platform/window/IApplication.h"
#include "platform/window/IMessageBox.h"
#include "tariffs/TariffZones.h"
#include "tariffs/tariff.h"
#include "tests/meter/meterfixture.h"

namespace {

constexpr ULONG valueFields[] = {ID_DURATIONFIELD, ID_UNITRESTFIELD, ID_COSTFIELD,
                                 ID_SECONDSPERUNITFIELD, ID_PRICEPERMINUTEFIELD};
const RecordingSpeaker::Tone alarmTone{1440, 500};
const RecordingSpeaker::Tone unitTone{1440, 50};

using MeterWindow = MeterTest;

TEST_F(MeterWindow, StartsIdleWithZoneZeroSelectedAndAnEmptyProfile) {
  open();
  const WindowRecord& list = session.record(session.control(frame(), ID_ZONELIST));
  ASSERT_EQ(list.items.size(), 21u);
  for (int zone = 0; zone < zoneCount; ++zone) {
    EXPECT_EQ(list.items[zone], zoneNames[zone]);
  }
  EXPECT_EQ(list.selection, 0);
  EXPECT_TRUE(session.enabled(frame(), ID_START));
  EXPECT_FALSE(session.enabled(frame(), ID_STOP));
  EXPECT_TRUE(session.enabled(frame(), ID_ZONELIST));
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:00:00");
  EXPECT_EQ(field(ID_UNITRESTFIELD), "00:00");
  EXPECT_EQ(field(ID_COSTFIELD), "0.00 DM");
  EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), "90");
  EXPECT_EQ(field(ID_PRICEPERMINUTEFIELD), "0.08");
  for (ULONG id : valueFields) {
    EXPECT_EQ(session.record(session.control(frame(), id)).foreground, IColor(IColor::red)) << id;
  }
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.00 DM]");
  EXPECT_EQ(session.system().windowListEntry(frame()), "Tarvolo 2.0 [0.00 DM]");
  for (ULONG button : {ID_START, ID_STOP, ID_LOG, ID_SETUP, ID_INFO, ID_EXIT}) {
    EXPECT_EQ(session.record(session.control(frame(), button)).picture, button);
  }
  // The first start leaves an empty profile behind at once.
  EXPECT_TRUE(exists("TARVOKE.INI"));
  EXPECT_EQ(readFile("TARVOKE.INI"), "");
}

TEST_F(MeterWindow, MetersACallBetweenStartAndStop) {
  open();
  clickMain(ID_START);
  session.pump();
  // Start refreshes neither the fields nor the title; the first step does.
  EXPECT_FALSE(session.enabled(frame(), ID_START));
  EXPECT_TRUE(session.enabled(frame(), ID_STOP));
  EXPECT_FALSE(session.enabled(frame(), ID_ZONELIST));
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:00:00");
  EXPECT_EQ(field(ID_COSTFIELD), "0.00 DM");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.00 DM]");

  tick(1);
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:00:01");
  EXPECT_EQ(field(ID_UNITRESTFIELD), "01:29");
  EXPECT_EQ(field(ID_COSTFIELD), "0.12 DM");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.12 DM]");

  tick(89);
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:01:30");
  EXPECT_EQ(field(ID_UNITRESTFIELD), "01:30");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.24 DM]");
  EXPECT_EQ(session.system().windowListEntry(frame()), "Tarvolo 2.0 [0.24 DM]");

  stop();
  EXPECT_TRUE(session.enabled(frame(), ID_START));
  EXPECT_FALSE(session.enabled(frame(), ID_STOP));
  EXPECT_TRUE(session.enabled(frame(), ID_ZONELIST));
  tick(5);  // no tick reaches the meter after Stop
  EXPECT_EQ(window->elapsedSeconds, 90);
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:01:30");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.24 DM]");
  EXPECT_FALSE(exists("TARVOKE.DAT"));  // logging is off
}

// Units begin at 0, N, 2N, ... seconds: the countdown runs N-1 ... 1, then N again.
TEST_F(MeterWindow, FollowsTheUnitTimeline) {
  struct Case {
    const char* what;
    int zone;
    int hours;
    int unitSeconds;
    const char* secondsPerUnit;
  };
  const Case cases[] = {
      {"zone 0 on a workday morning", 0, 10, 90, "90"},
      {"zone 2 early on a workday", 2, 6, 21, "21.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pinTime(c.hours, 0, 0);
    open();
    session.select(ID_ZONELIST, c.zone);
    clickMain(ID_START);
    session.pump();
    const int n = c.unitSeconds;
    for (int k = 1; k <= 3 * n; ++k) {
      tick(1);
      int countdown = k % n == 0 ? n : n - k % n;
      ASSERT_EQ(window->unitSecondsLeft, countdown) << "step " << k;
      ASSERT_EQ(window->costPfennig, 12 * (1 + k / n)) << "step " << k;
      ASSERT_NE(field(ID_UNITRESTFIELD), "00:00");
    }
    EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), c.secondsPerUnit);
    stop();
    window.reset();
  }
}

TEST_F(MeterWindow, AZoneChangeWhileIdleShowsTheNewUnitAndKeepsTheLastCall) {
  open();
  startAndRun(100);
  stop();
  session.select(ID_ZONELIST, 8);  // E-Plus!: 53 tenths at 10:15 on a workday
  session.pump();
  EXPECT_EQ(window->unitTenths, 53u);
  EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), "5.3");
  EXPECT_EQ(field(ID_PRICEPERMINUTEFIELD), "1.358");
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:01:40");
  EXPECT_EQ(field(ID_COSTFIELD), "0.24 DM");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.24 DM]");
}

TEST_F(MeterWindow, TheZoneListTakesNoSelectionDuringACall) {
  open();
  startAndRun(3);
  session.select(ID_ZONELIST, 5);
  session.pump();
  EXPECT_EQ(session.record(session.control(frame(), ID_ZONELIST)).selection, 0);
  EXPECT_EQ(window->unitTenths, 900u);
}

// Home, End, Page Up, Page Down and a typed character select a zone as a click does: the unit of
// the new zone shows at once. During a call the list takes no key.
TEST_F(MeterWindow, TheZoneListsKeysSelectAZoneAsAClickDoes) {
  open();
  constexpr long pageRows = 5;  // a page moves by 4 zones
  struct Step {
    const char* what;
    std::function<void()> input;
    long zone;
  };
  const Step steps[] = {
      {"End", [&] { session.listKey(ID_ZONELIST, ListKey::end, pageRows); }, 20},
      {"Page Up", [&] { session.listKey(ID_ZONELIST, ListKey::pageUp, pageRows); }, 16},
      {"Home", [&] { session.listKey(ID_ZONELIST, ListKey::home, pageRows); }, 0},
      {"Page Down", [&] { session.listKey(ID_ZONELIST, ListKey::pageDown, pageRows); }, 4},
      {"e: E-Plus!", [&] { session.typeInList(ID_ZONELIST, 'e'); }, 8},
      {"E again: Euro I", [&] { session.typeInList(ID_ZONELIST, 'E'); }, 9},
      {"e again: Euro II", [&] { session.typeInList(ID_ZONELIST, 'e'); }, 10},
      {"e again: round to E-Plus!", [&] { session.typeInList(ID_ZONELIST, 'e'); }, 8},
  };
  for (const Step& step : steps) {
    step.input();
    session.pump();
    EXPECT_EQ(session.record(session.control(frame(), ID_ZONELIST)).selection, step.zone)
        << step.what;
    const int unitTenths = tariff().unitLength(static_cast<int>(step.zone));
    EXPECT_EQ(window->unitTenths, static_cast<std::uint32_t>(unitTenths)) << step.what;
  }
  EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), "5.3");  // E-Plus!: 53 tenths at 10:15 on a workday

  startAndRun(2);
  session.listKey(ID_ZONELIST, ListKey::home, pageRows);
  session.typeInList(ID_ZONELIST, 'w');
  session.pump();
  EXPECT_EQ(session.record(session.control(frame(), ID_ZONELIST)).selection, 8);
  EXPECT_EQ(window->unitTenths, 53u);
}

// Zone 0 goes from 150 to 90 seconds at 09:00 on a workday: the running unit counts down
// unchanged, the next one is 90 seconds long.
TEST_F(MeterWindow, TakesANewUnitLengthAtTheChangeOfHour) {
  pinTime(8, 59, 50);
  open();
  startAndRun(10);
  EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), "150");
  EXPECT_EQ(window->unitSecondsLeft, 140);
  pinTime(9, 0, 0);
  tick(1);
  EXPECT_EQ(field(ID_SECONDSPERUNITFIELD), "90");
  EXPECT_EQ(field(ID_PRICEPERMINUTEFIELD), "0.08");
  EXPECT_EQ(window->unitSecondsLeft, 139);
  tick(139);
  EXPECT_EQ(window->unitSecondsLeft, 90);
  EXPECT_EQ(window->costPfennig, 24);
}

// Start is the default button: Enter starts a call. Start then disables itself and the toolkit
// hands the focus to Stop; a second Enter must not end the call unless the user turned to Stop.
TEST_F(MeterWindow, EnterStartsACallAndASecondEnterLeavesItRunning) {
  struct Case {
    const char* what;
    std::function<void(HeadlessSession&)> beforeSecondEnter;
    bool running;
  };
  const Case cases[] = {
      {"the focus stays on Start", [](HeadlessSession&) {}, true},
      {"the focus fell to Stop", [](HeadlessSession& s) { s.focus(ID_STOP); }, true},
      {"the user turned to Stop", [](HeadlessSession& s) { s.userFocus(ID_STOP); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    session.system().setFocus(frame());
    session.enter();
    session.pump();
    ASSERT_FALSE(session.enabled(frame(), ID_START));
    tick(1);
    c.beforeSecondEnter(session);
    session.enter();
    session.pump();
    tick(1);
    EXPECT_EQ(session.enabled(frame(), ID_STOP), c.running);
    EXPECT_EQ(window->elapsedSeconds, c.running ? 2 : 1);
    window.reset();
  }
}

// After Start the focus is on Stop and after Stop on Start, wherever the focus was before and
// however the button was pressed: a second Space ends the call, a third starts the next one.
TEST_F(MeterWindow, StartHandsTheFocusToStopAndStopBackToStart) {
  struct Case {
    const char* what;
    std::function<void(HeadlessSession&)> pressStart;
    std::function<void(HeadlessSession&)> pressStop;
  };
  const Case cases[] = {
      {"Enter at a fresh start, then a click on Stop",
       [](HeadlessSession& s) {
         s.system().setFocus(s.activeFrame());
         s.enter();
       },
       [](HeadlessSession& s) { s.click(ID_STOP); }},
      {"Space on buttons the user turned to",
       [](HeadlessSession& s) {
         s.userFocus(ID_START);
         s.click(ID_START);
       },
       [](HeadlessSession& s) {
         s.userFocus(ID_STOP);
         s.click(ID_STOP);
       }},
      {"clicks while the focus is on the call-log button",
       [](HeadlessSession& s) {
         s.focus(ID_LOG);
         s.click(ID_START);
       },
       [](HeadlessSession& s) {
         s.userFocus(ID_LOG);
         s.click(ID_STOP);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    c.pressStart(session);
    session.pump();
    ASSERT_TRUE(session.enabled(frame(), ID_STOP));
    EXPECT_EQ(session.record(frame()).focus, session.control(frame(), ID_STOP));
    tick(1);
    c.pressStop(session);
    session.pump();
    ASSERT_TRUE(session.enabled(frame(), ID_START));
    EXPECT_EQ(session.record(frame()).focus, session.control(frame(), ID_START));
    window.reset();
  }
}

TEST_F(MeterWindow, TheAlarmShowsItsBoxThenSoundsOnceWhileTheMeterKeepsCounting) {
  writeProfile({.alarmMinutes = 1, .acousticAlarm = 1, .alarmMessage = 1});
  open();
  std::string caption;
  session.whenWaiting([&] {
    EXPECT_EQ(session.messageBoxText(), "Die als Zeitgrenze angebene Zeit wurde erreicht !");
    caption = session.title(session.activeFrame());
    EXPECT_TRUE(session.tones().empty());  // the tone comes after the box
    session.advanceSeconds(10);            // dispatched inside the box
  });
  session.whenWaiting([&] {
    EXPECT_EQ(field(ID_DURATIONFIELD), "00:01:10");
    EXPECT_EQ(title(), "Tarvolo 2.0 [0.12 DM]");
    session.enter();
  });
  startAndRun(60);
  EXPECT_EQ(caption, "Tarvolo 2.0 [0.12 DM]");
  EXPECT_EQ(session.screen().stepsLeft(), 0u);
  EXPECT_EQ(session.tones(), std::vector<RecordingSpeaker::Tone>{alarmTone});
  EXPECT_EQ(window->elapsedSeconds, 70);
  EXPECT_EQ(window->unitSecondsLeft, 20);

  tick(120);  // no second alarm in this call
  EXPECT_EQ(session.tones().size(), 1u);

  stop();
  session.whenWaiting([&] { session.enter(); });
  startAndRun(60);  // a new call alarms again
  EXPECT_EQ(session.tones().size(), 2u);
}

TEST_F(MeterWindow, AlarmSwitchesAndMinutes) {
  struct Case {
    const char* what;
    settingsrecord alarm;
    int seconds;
    bool box;
    std::vector<RecordingSpeaker::Tone> tones;
  };
  const Case cases[] = {
      {"0 minutes never fires", {0, 1, 1, 0, 0}, 200, false, {}},
      {"box and tone", {1, 1, 1, 0, 0}, 70, true, {alarmTone}},
      {"tone only", {2, 1, 0, 0, 0}, 130, false, {alarmTone}},
      {"both switches off", {1, 0, 0, 0, 0}, 70, false, {}},
      {"negative minutes never fire", {-5, 1, 1, 0, 0}, 70, false, {}},
      // 71582789 minutes wrap round to 44 seconds in 32 bits; the alarm must not fire then.
      {"a huge minute value does not wrap", {71582789, 1, 1, 0, 0}, 70, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t tonesBefore = session.tones().size();
    writeProfile(c.alarm);
    open();
    bool boxShown = false;
    if (c.box) {
      session.whenWaiting([&] {
        boxShown = true;
        session.enter();
      });
    }
    startAndRun(c.seconds);
    EXPECT_EQ(boxShown, c.box);
    std::vector<RecordingSpeaker::Tone> tones(session.tones().begin() + tonesBefore,
                                              session.tones().end());
    EXPECT_EQ(tones, c.tones);
    window.reset();
  }
}

TEST_F(MeterWindow, SoundsTheUnitToneAtEveryUnitButTheFirst) {
  writeProfile({.tonePerUnit = 1});
  open();
  session.select(ID_ZONELIST, 20);  // 2-second units
  session.pump();
  clickMain(ID_START);
  session.pump();
  EXPECT_TRUE(session.tones().empty());
  tick(7);
  EXPECT_EQ(session.tones(), (std::vector<RecordingSpeaker::Tone>{unitTone, unitTone, unitTone}));
  EXPECT_EQ(field(ID_COSTFIELD), "0.48 DM");
}

TEST_F(MeterWindow, ExitDuringACallEndsTheRunWithoutALogLineButSavesTheSettings) {
  writeFile("TARVOKE.INI", bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  open();
  EXPECT_EQ(settings.logEnabled, 1);
  session.whenWaiting([&] { clickMain(ID_START); });
  session.whenWaiting([&] { session.advanceSeconds(5); });
  session.whenWaiting([&] { clickMain(ID_EXIT); });
  IApplication::current().run();
  EXPECT_FALSE(window->isValid());
  EXPECT_EQ(window->elapsedSeconds, 5);
  window.reset();  // the end of main: the settings are written
  EXPECT_EQ(readFile("TARVOKE.INI"),
            bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(exists("TARVOKE.DAT"));
}

TEST_F(MeterWindow, TheWindowsCloseEndsTheRunLikeTheExitButton) {
  open();
  session.whenWaiting([&] { session.system().inputClose(frame()); });
  IApplication::current().run();
  EXPECT_FALSE(window->isValid());
  window.reset();
  EXPECT_EQ(readFile("TARVOKE.INI"), std::string(20, '\0'));
}

TEST_F(MeterWindow, LeavesOtherCommandsUnhandled) {
  open();
  EXPECT_FALSE(session.system().sendMessage(frame(), WM_COMMAND, DID_CANCEL));
  EXPECT_FALSE(session.system().sendMessage(frame(), WM_COMMAND, 999));
  EXPECT_TRUE(window->isValid());
  EXPECT_EQ(window->elapsedSeconds, 0);
}

}  // namespace
