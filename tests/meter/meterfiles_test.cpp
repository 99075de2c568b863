// The whole program and its files: the profile read at start and written at the end, the call
// log written at Stop, and the message boxes when a file cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/IApplication.h"
#include "tests/meter/meterfixture.h"

namespace {

const std::string workedExampleProfile =
    bytes({0x0F, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});

class MeterFiles : public MeterTest {
 protected:
  void logOn() { writeProfile({.logEnabled = 1}); }

  // Opens the Setup dialog from the main window, flips the call-log switch and confirms.
  void toggleLoggingInSetup() {
    session.whenWaiting([&] {
      session.click(ID_LOGENABLED);
      session.click(ID_OK);
    });
    clickMain(ID_SETUP);
    session.pump();
  }
};

TEST_F(MeterFiles, ALoggedCallIsOneLineWithCrLf) {
  logOn();
  open();
  startAndRun(315);
  pinTime(10, 20, 45);
  stop();
  EXPECT_EQ(readFile("TARVOKE.DAT"),
            "14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich\r\n");
}

TEST_F(MeterFiles, LogLinesOfDifferentCalls) {
  struct Case {
    const char* what;
    int zone;
    int seconds;
    int endHours, endMinutes, endSeconds, endDay;
    const char* line;
  };
  const Case cases[] = {
      {"Start then Stop at once", 0, 0, 10, 15, 30, 14,
       "14.03.1997,10:15:30,10:15:30,0,1,0.12 DM,Ort/City Bereich\r\n"},
      {"an hour and a minute", 0, 3661, 11, 16, 31, 14,
       "14.03.1997,10:15:30,11:16:31,3661,41,4.92 DM,Ort/City Bereich\r\n"},
      {"a zone with commas in its name", 17, 312, 10, 20, 42, 14,
       "14.03.1997,10:15:30,10:20:42,312,53,6.36 DM,01901(2,3,5)-xxx\r\n"},
      {"past midnight: the start's date and the next day's end time", 20, 1, 0, 0, 1, 15,
       "14.03.1997,10:15:30,00:00:01,1,1,0.12 DM,01908-xxx\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("TARVOKE.DAT");
    logOn();
    pinTime(10, 15, 30);
    open();
    session.select(ID_ZONELIST, c.zone);
    startAndRun(c.seconds);
    pinTime(c.endHours, c.endMinutes, c.endSeconds, c.endDay);
    stop();
    EXPECT_EQ(readFile("TARVOKE.DAT"), c.line);
    window.reset();
  }
}

TEST_F(MeterFiles, CallsAreAppendedInTheOrderTheyWereStopped) {
  writeFile("TARVOKE.DAT", "13.03.1997,09:00:00,09:01:00,60,1,0.12 DM,D1\r\n\x1A");
  logOn();
  open();
  startAndRun(1);
  stop();
  startAndRun(2);
  stop();
  EXPECT_EQ(readFile("TARVOKE.DAT"),
            "13.03.1997,09:00:00,09:01:00,60,1,0.12 DM,D1\r\n"
            "14.03.1997,10:15:30,10:15:30,1,1,0.12 DM,Ort/City Bereich\r\n"
            "14.03.1997,10:15:30,10:15:30,2,1,0.12 DM,Ort/City Bereich\r\n");
}

TEST_F(MeterFiles, NothingIsLoggedWithLoggingOffAtStop) {
  open();
  startAndRun(5);
  stop();
  EXPECT_FALSE(exists("TARVOKE.DAT"));

  // On at Start, switched off in Setup during the call.
  window.reset();
  logOn();
  open();
  startAndRun(5);
  toggleLoggingInSetup();
  EXPECT_EQ(settings.logEnabled, 0);
  tick(3);
  stop();
  EXPECT_FALSE(exists("TARVOKE.DAT"));
}

// Logging switched on in Setup during a call whose Start had it off: the line still carries
// this call's own start, never an older call's.
TEST_F(MeterFiles, LoggingSwitchedOnDuringACallLogsThatCallsOwnStart) {
  logOn();
  open();
  session.select(ID_ZONELIST, 6);
  startAndRun(2);
  stop();                  // an older logged call in D1
  toggleLoggingInSetup();  // off
  session.select(ID_ZONELIST, 3);
  pinTime(11, 0, 0);
  startAndRun(4);
  toggleLoggingInSetup();  // on again, during the call
  tick(1);
  pinTime(11, 0, 5);
  stop();
  EXPECT_EQ(readFile("TARVOKE.DAT"),
            "14.03.1997,10:15:30,10:15:30,2,1,0.12 DM,D1\r\n"
            "14.03.1997,11:00:00,11:00:05,5,1,0.12 DM,Fernzone\r\n");
}

// A call started in the last second of a day carries that day's date with its time, although
// the clock moves on between any two reads.
TEST_F(MeterFiles, ACallStartedAtMidnightTakesTheDateOfItsBeginTime) {
  logOn();
  open();
  localTime.reset();
  localTime.emplace(7, 3, 1997, 23, 59, 59, 1);
  startAndRun(2);
  stop();
  EXPECT_EQ(readFile("TARVOKE.DAT").substr(0, 20), "07.03.1997,23:59:59,");
}

TEST_F(MeterFiles, ALogThatCannotBeWrittenIsReportedInABoxUnderTheMainTitle) {
  std::filesystem::create_directory("TARVOKE.DAT");
  logOn();
  open();
  std::string caption;
  std::string text;
  session.whenWaiting([&] {
    caption = session.title(session.activeFrame());
    text = session.messageBoxText();
    session.enter();
  });
  startAndRun(91);
  stop();
  EXPECT_EQ(text, "Log-Datei konnte nicht erstellt werden.");
  EXPECT_EQ(caption, "Tarvolo 2.0 [0.24 DM]");
  EXPECT_EQ(session.screen().stepsLeft(), 0u);
  EXPECT_TRUE(session.enabled(frame(), ID_START));
}

TEST_F(MeterFiles, SettingsComeFromTheProfileAndGoBackUnchanged) {
  struct Case {
    const char* what;
    std::string profileBytes;
    settingsrecord loaded;
    std::string afterTheRun;
  };
  const std::string tail = "0123456789";
  const Case cases[] = {
      {"the 20-byte profile", workedExampleProfile, {15, 1, 0, 1, 1}, workedExampleProfile},
      {"a longer profile keeps its tail",
       workedExampleProfile + tail,
       {15, 1, 0, 1, 1},
       workedExampleProfile + tail},
      {"values out of range are kept",
       bytes({0xFB, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x88, 0x13, 0, 0}),
       {-5, 7, 0, 0, 5000},
       bytes({0xFB, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x88, 0x13, 0, 0})},
      {"a short profile means all off",
       workedExampleProfile.substr(0, 16),
       {},
       std::string(20, '\0')},
      {"no profile means all off", "", {}, std::string(20, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("TARVOKE.INI", c.profileBytes);
    open();
    EXPECT_EQ(settings, c.loaded);
    window.reset();
    EXPECT_EQ(readFile("TARVOKE.INI"), c.afterTheRun);
  }
}

TEST_F(MeterFiles, AProfileThatCannotBeWrittenIsReportedAloneAfterTheWindowHasGone) {
  std::filesystem::create_directory("TARVOKE.INI");
  open();
  EXPECT_EQ(settings, settingsrecord{});
  std::string caption = "not shown";
  std::string text;
  std::size_t framesOnScreen = 0;
  session.whenWaiting([&] { clickMain(ID_EXIT); });
  session.whenWaiting([&] {
    caption = session.title(session.activeFrame());
    text = session.messageBoxText();
    framesOnScreen = session.system().frames().size();
    session.enter();
  });
  IApplication::current().run();
  window.reset();
  EXPECT_EQ(text, "CFG-Datei konnte nicht erstellt werden.");
  EXPECT_EQ(caption, "");
  EXPECT_EQ(framesOnScreen, 1u);  // the box alone
  EXPECT_EQ(session.screen().stepsLeft(), 0u);
  EXPECT_EQ(IApplication::current().exitCode(), 0);
}

// A profile the user may only read keeps its settings in force for the run (here: calls are
// logged); only the save at the end is refused, with its box.
TEST_F(MeterFiles, AReadOnlyProfileIsInForceAndOnlyItsSaveFails) {
  logOn();
  std::filesystem::permissions("TARVOKE.INI", std::filesystem::perms::owner_read);
  runAsUser([&] {
    open();
    EXPECT_EQ(settings, (settingsrecord{.logEnabled = 1}));
    startAndRun(3);
    stop();
    EXPECT_TRUE(exists("TARVOKE.DAT"));
    std::string text;
    session.whenWaiting([&] {
      text = session.messageBoxText();
      session.enter();
    });
    window.reset();
    EXPECT_EQ(text, "CFG-Datei konnte nicht erstellt werden.");
    EXPECT_EQ(readFile("TARVOKE.INI"),
              bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  });
}

TEST_F(MeterFiles, SettingsChangedInSetupReachTheProfileAtTheEnd) {
  open();
  session.whenWaiting([&] {
    session.click(ID_ACOUSTICALARM);
    session.type(ID_ALARMMINUTES, "15");
    session.click(ID_OK);
  });
  clickMain(ID_SETUP);
  session.pump();
  EXPECT_EQ(readFile("TARVOKE.INI"), "");  // nothing reaches the disk before the end
  window.reset();
  EXPECT_EQ(readFile("TARVOKE.INI"),
            bytes({15, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
