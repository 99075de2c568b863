// The end of a session (a logout, a closed terminal, a shutdown, Ctrl-C): the signal closes the
// main window as the window manager's close does, whatever is open at the time.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/window/IApplication.h"
#include "platform/window/TerminationSignals.h"
#include "tests/meter/meterfixture.h"

namespace {

class Termination : public MeterTest {
 protected:
  void TearDown() override {
    TerminationSignals::closeOnSignal(0);
    MeterTest::TearDown();
  }

  meterwindow& openClosingOnTermination() {
    meterwindow& main = open();
    IApplication::current().closeOnTermination(main);
    return main;
  }
};

TEST_F(Termination, EachSignalClosesTheMainWindowAndTheSettingsAreSaved) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    writeProfile({});
    openClosingOnTermination();
    session.whenWaiting([&] { clickMain(ID_SETUP); });
    session.whenWaiting([&] {
      session.click(ID_TONEPERUNIT);
      session.click(ID_OK);
    });
    session.whenWaiting([&] { std::raise(signal); });
    IApplication::current().run();  // ends as the window's close ends it
    EXPECT_FALSE(session.system().exists(frame()));
    window.reset();
    EXPECT_EQ(readFile("TARVOKE.INI"),
              bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(session.screen().stepsLeft(), 0u);
  }
}

// The alarm box of a running call, opened inside the Setup dialog: both close (Setup as
// cancelled), the interrupted step finishes on a window that still exists, then the main window
// closes. The call is not logged, as with the window's close.
TEST_F(Termination, ModalWindowsCloseFirstNewestFirstAndTheCallIsNotLogged) {
  const settingsrecord loaded{.alarmMinutes = 1, .alarmMessage = 1, .logEnabled = 1};
  writeProfile(loaded);
  openClosingOnTermination();
  std::string alarm;
  session.whenWaiting([&] {
    clickMain(ID_START);
    clickMain(ID_SETUP);
  });
  session.whenWaiting([&] {
    session.click(ID_TONEPERUNIT);  // not confirmed
    session.advanceSeconds(60);
  });
  session.whenWaiting([&] {
    alarm = session.messageBoxText();
    std::raise(SIGTERM);
  });
  IApplication::current().run();
  EXPECT_EQ(alarm, "Die als Zeitgrenze angebene Zeit wurde erreicht !");
  EXPECT_EQ(window->elapsedSeconds, 60);
  EXPECT_EQ(session.system().frames().size(), 0u);
  window.reset();
  EXPECT_FALSE(exists("TARVOKE.DAT"));
  EXPECT_EQ(settings, loaded);
  EXPECT_EQ(session.screen().stepsLeft(), 0u);
}

// Nobody may be there to answer a box when the session ends the program (a logout, a shutdown):
// a profile that cannot be written is reported on standard error, and the exit code says so.
TEST_F(Termination, ASignalEndsTheSessionWithoutABoxWhenTheSettingsCannotBeSaved) {
  std::filesystem::create_directory("TARVOKE.INI");
  openClosingOnTermination();
  std::string box;
  session.whenWaiting([&] { std::raise(SIGTERM); });
  session.whenWaiting([&] {
    box = session.messageBoxText();
    session.enter();
  });
  IApplication::current().run();
  testing::internal::CaptureStderr();
  window.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "CFG-Datei konnte nicht erstellt werden.\n");
  EXPECT_EQ(box, "");
  EXPECT_EQ(IApplication::current().exitCode(), meterwindow::settingsNotSavedExitCode);
}

// The box of a profile that cannot be written after Exit waits for OK; a signal while it is open
// ends the program as a signal before it would have.
TEST_F(Termination, ASignalWhileTheSettingsBoxIsOpenEndsTheProgram) {
  std::filesystem::create_directory("TARVOKE.INI");
  openClosingOnTermination();
  std::string box;
  bool answered = false;
  session.whenWaiting([&] { clickMain(ID_EXIT); });
  session.whenWaiting([&] {
    box = session.messageBoxText();
    std::raise(SIGHUP);
  });
  session.whenWaiting([&] {
    answered = true;
    session.enter();
  });
  IApplication::current().run();
  testing::internal::CaptureStderr();
  window.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "CFG-Datei konnte nicht erstellt werden.\n");
  EXPECT_EQ(box, "CFG-Datei konnte nicht erstellt werden.");
  EXPECT_FALSE(answered);
  EXPECT_EQ(session.system().frames().size(), 0u);
  EXPECT_EQ(IApplication::current().exitCode(), meterwindow::settingsNotSavedExitCode);
}

// Signals that come while the program is busy count once; after the window is gone they change
// nothing.
TEST_F(Termination, ASignalAfterTheWindowHasGoneChangesNothing) {
  openClosingOnTermination();
  session.whenWaiting([&] {
    std::raise(SIGHUP);
    std::raise(SIGTERM);
  });
  IApplication::current().run();
  std::raise(SIGTERM);
  session.pump();
  EXPECT_EQ(session.system().queuedMessages(), 0u);
}

}  // namespace
