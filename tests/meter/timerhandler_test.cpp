// The meter's clock: timer 1 every second while attached, one tick per timer message, every
// other message passed on.

#include "meter/timerhandler.h"

#include <gtest/gtest.h>

#include "platform/base/IException.h"
#include "platform/window/IFrameWindow.h"
#include "tests/meter/meterfixture.h"

namespace {

// Counts the messages that reach it behind the timer handler.
class PassedOn : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override {
    if (event.eventId() == WM_TIMER) {
      timerIds.push_back(event.parameter1());
    }
    return false;
  }
  std::vector<MPARAM> timerIds;
};

using TimerHandler = MeterTest;

TEST_F(TimerHandler, APlainTimerHandlerStartsAndStopsItsTimerButPassesItsTicksOn) {
  IFrameWindow frame(ULONG{700});
  PassedOn behind;
  behind.handleEventsFor(&frame);
  timerhandler clock;
  EXPECT_EQ(clock.timerId, 0u);
  clock.handleEventsFor(&frame);
  EXPECT_EQ(clock.timerId, 1u);
  EXPECT_TRUE(session.system().timerRunning(frame.handle(), 1));
  session.advanceSeconds(2);
  session.pump();
  EXPECT_EQ(behind.timerIds, (std::vector<MPARAM>{1, 1}));

  clock.stopHandlingEventsFor(&frame);
  EXPECT_EQ(clock.timerId, 1u);
  EXPECT_FALSE(session.system().timerRunning(frame.handle(), 1));
  EXPECT_THROW(clock.handleEventsFor(nullptr), IInvalidParameter);
}

TEST_F(TimerHandler, TicksTheMeterOncePerTimerMessageAndPassesOtherTimersOn) {
  meterwindow& main = open();
  PassedOn behind;
  behind.handleEventsFor(&main);  // attached before Start: the tick handler is asked first
  startAndRun(3);
  WinStartTimer(1, main.handle(), 2, 1000);
  tick(2);
  EXPECT_EQ(main.elapsedSeconds, 5);
  EXPECT_EQ(behind.timerIds, (std::vector<MPARAM>{2, 2}));
}

// However long the thread was held up (a stopped process, a slow disk, a blocked tone), every
// second of the call is one tick.
TEST_F(TimerHandler, AThreadHeldUpForSecondsLosesNoneOfThem) {
  meterwindow& main = open();
  startAndRun(2);
  session.clock().advance(std::chrono::seconds(10));
  session.pump();
  EXPECT_EQ(main.elapsedSeconds, 12);
  EXPECT_EQ(field(ID_DURATIONFIELD), "00:00:12");
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.12 DM]");
  session.clock().advance(std::chrono::seconds(80));
  session.pump();
  EXPECT_EQ(main.elapsedSeconds, 92);
  EXPECT_EQ(title(), "Tarvolo 2.0 [0.24 DM]");  // a second unit of 90 seconds
}

TEST_F(TimerHandler, NoTickAfterTheMainWindowIsGone) {
  meterwindow& main = open();
  startAndRun(2);
  main.close();
  tick(3);
  EXPECT_EQ(main.elapsedSeconds, 2);
  EXPECT_FALSE(session.system().timerRunning(main.handle(), 1));
}

}  // namespace
