// The window-system core on the headless screen: handler chain, timers, modal loops, message
// boxes, the end of the run and the user's input.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/IException.h"
#include "platform/controls/IListBox.h"
#include "platform/controls/ITextControl.h"
#include "platform/headless/HeadlessSession.h"
#include "platform/window/IApplication.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/IMessageBox.h"
#include "platform/window/ISelectHandler.h"
#include "platform/window/ITitle.h"

namespace {

// Ids of the test dialog and its controls. The template below places the controls under these ids,
// and the tests find them again through session.control, session.click and the control wrappers.
constexpr ULONG testDialogId = 900;
constexpr ULONG okId = 901;
constexpr ULONG otherId = 902;
constexpr ULONG listId = 903;
constexpr ULONG textId = 904;

// Only okId carries BS_DEFAULT, which is why Enter presses it in the input tests. The four numbers
// of each entry are position and size in dialog units, read from the lower left of the frame.
constexpr DialogItem testItems[] = {
    {okId, WindowKind::pushButton, 10, 10, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, "~Ok"},
    {otherId, WindowKind::pushButton, 60, 10, 40, 14, WS_VISIBLE | WS_TABSTOP, "Other"},
    {listId, WindowKind::listBox, 10, 30, 80, 40, WS_VISIBLE | WS_TABSTOP, ""},
    {textId, WindowKind::staticText, 100, 30, 40, 8, WS_VISIBLE | SS_TEXT, "label"},
};
// Its id is in the resource table, so IFrameWindow(testDialogId) builds the frame from this
// template rather than giving the standard frame.
constexpr DialogTemplate testDialog{
    {testDialogId, WindowKind::frame, 10, 10, 160, 90, 0x94000080, "Test"},
    FCF_TITLEBAR | FCF_SYSMENU,
    testItems,
};
// 200 x 82 dialog units (350 x 164 pixels), 28 x 71 units (49 x 142 pixels) from the pointer.
constexpr ULONG pointerDialogId = 910;
// Unlike testDialog, this template has no controls, and the placement test expects its frames to
// be placed relative to the pointer.
constexpr DialogTemplate pointerDialog{
    {pointerDialogId, WindowKind::frame, 28, 71, 200, 82, 0x94000480, "By the pointer"},
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON,
    {},
};
// Only these two ids have templates. Any other id, such as 300 or 777, has no template and gives
// the standard frame.
const DialogTemplate* const testDialogs[] = {&testDialog, &pointerDialog};
// SetUp installs this table before each test, so every frame id a test constructs is looked up
// here.
const ResourceTable testResources{testDialogs, {}};

// A handler that records what it saw and answers with a fixed result.
class RecordingHandler : public IHandler {
 public:
  // log is held by reference, so the vector must outlive the handler. The handlers of one test
  // share a single log to show the order in which they were asked.
  RecordingHandler(std::string name, std::vector<std::string>& log, bool result)
      : name_(std::move(name)), log_(log), result_(result) {}
  // Only WM_COMMAND is logged and answered with result_. Every other message gets false, so this
  // handler never ends the chain for a message it did not log.
  Boolean dispatchHandlerEvent(IEvent& event) override {
    if (event.eventId() == WM_COMMAND) {
      log_.push_back(name_);
      return result_;
    }
    return false;
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  // True claims the message and ends the search along the chain; false lets the next handler be
  // asked.
  bool result_;
};

// Counts only WM_TIMER messages of timer id 1. Messages of other timers reach it but leave ticks
// unchanged, which the stopped-timer test relies on.
class TimerCounter : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override {
    if (event.eventId() == WM_TIMER && event.parameter1() == 1) {
      ++ticks;
      // onTick runs after the increment, so it sees the count including this tick. It may open a
      // nested modal run, during which later timer messages reach this same handler before this
      // call returns.
      if (onTick) {
        onTick();
      }
      return true;
    }
    return false;
  }
  int ticks = 0;
  std::function<void()> onTick;
};

// Each test gets a fresh HeadlessSession, built before SetUp runs. SetUp then installs the test
// resources.
class WindowSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { IResourceLibrary::use(testResources); }
  HeadlessSession session;
};

// first is attached first and claims the message, so the chain asks third, second, then first, and
// the send returns true. Once first and second are detached only third is asked, and its false
// makes the send false.
TEST_F(WindowSystemTest, HandlersAreAskedLastAttachedFirstUntilOneTakesTheMessage) {
  IFrameWindow frame(testDialogId);
  std::vector<std::string> log;
  RecordingHandler first("first", log, true);
  RecordingHandler second("second", log, false);
  RecordingHandler third("third", log, false);
  first.handleEventsFor(&frame);
  second.handleEventsFor(&frame);
  third.handleEventsFor(&frame);

  EXPECT_TRUE(session.system().sendMessage(frame.handle(), WM_COMMAND, okId));
  EXPECT_EQ(log, (std::vector<std::string>{"third", "second", "first"}));

  log.clear();
  // Second sits in the middle of the chain and first at its end, so these two calls show that
  // removal works from both places.
  second.stopHandlingEventsFor(&frame);
  first.stopHandlingEventsFor(&frame);
  EXPECT_FALSE(session.system().sendMessage(frame.handle(), WM_COMMAND, okId));
  EXPECT_EQ(log, (std::vector<std::string>{"third"}));
}

// Leaving the inner block destroys shortLived while it is still attached. The send afterwards
// finds no handler and logs nothing, so destruction is expected to detach it.
TEST_F(WindowSystemTest, AHandlerThatGoesAwayDetachesItself) {
  IFrameWindow frame(testDialogId);
  std::vector<std::string> log;
  {
    RecordingHandler shortLived("short", log, true);
    shortLived.handleEventsFor(&frame);
    EXPECT_EQ(shortLived.numberOfWindows(), 1u);
  }
  EXPECT_FALSE(session.system().sendMessage(frame.handle(), WM_COMMAND, okId));
  EXPECT_TRUE(log.empty());
  // A null window is refused with IInvalidParameter rather than ignored.
  EXPECT_THROW(RecordingHandler("x", log, true).handleEventsFor(nullptr), IInvalidParameter);
}

// A 1000 ms timer posts one message for each whole period reached. After WinStopTimer, three more
// seconds add nothing.
TEST_F(WindowSystemTest, ManualSecondsGiveExactlyOneTimerMessageEach) {
  IFrameWindow frame(testDialogId);
  TimerCounter counter;
  counter.handleEventsFor(&frame);
  WinStartTimer(IThread::current().anchorBlock(), frame.handle(), 1, 1000);
  session.advanceSeconds(7);
  session.pump();
  EXPECT_EQ(counter.ticks, 7);

  // At 7999 ms the eighth period is not yet due, and at 8000 ms it is.
  session.clock().advance(std::chrono::milliseconds(999));
  session.pump();
  EXPECT_EQ(counter.ticks, 7);
  session.clock().advance(std::chrono::milliseconds(1));
  session.pump();
  EXPECT_EQ(counter.ticks, 8);

  WinStopTimer(IThread::current().anchorBlock(), frame.handle(), 1);
  session.advanceSeconds(3);
  session.pump();
  EXPECT_EQ(counter.ticks, 8);
}

// Periods are counted from the start time, not from the last delivery. At 3500 ms the due times
// 1000, 2000 and 3000 have passed, so 3 messages are posted and the next is due at 4000 ms.
TEST_F(WindowSystemTest, ALateCheckPostsEveryMissedPeriodAndKeepsTheSchedule) {
  IFrameWindow frame(testDialogId);
  TimerCounter counter;
  counter.handleEventsFor(&frame);
  WinStartTimer(1, frame.handle(), 1, 1000);
  session.clock().advance(std::chrono::milliseconds(3500));
  session.pump();
  EXPECT_EQ(counter.ticks, 3);
  // Still due at whole seconds from the start, not 1000 ms after the late one.
  EXPECT_EQ(*session.system().nextTimerDue(), IClock::time_point(std::chrono::seconds(4)));

  // A thread held up for a long time (stopped, busy, blocked) still gets one message a period.
  session.clock().advance(std::chrono::milliseconds(600));
  // The clock now reads 34100 ms, past the due times 4000 to 34000, which are 31 periods; 3 + 31
  // gives the 34 ticks expected.
  session.clock().advance(std::chrono::seconds(30));
  session.pump();
  EXPECT_EQ(counter.ticks, 34);
}

// Two timers on one frame each post 5 messages after 5 seconds, 10 in all. Stopping timer 1
// removes its 5 already queued. The 5 of timer 2 reach TimerCounter but are not counted, so ticks
// stays 0.
TEST_F(WindowSystemTest, AStoppedTimerDeliversNoneOfThePeriodsAlreadyPosted) {
  IFrameWindow frame(testDialogId);
  TimerCounter counter;
  counter.handleEventsFor(&frame);
  WinStartTimer(1, frame.handle(), 1, 1000);
  WinStartTimer(1, frame.handle(), 2, 1000);
  session.clock().advance(std::chrono::seconds(5));
  // postDueTimers queues the due messages without dispatching them, so the queue can be counted
  // before the stop.
  session.system().postDueTimers();
  EXPECT_EQ(session.system().queuedMessages(), 10u);
  WinStopTimer(1, frame.handle(), 1);
  EXPECT_EQ(session.system().queuedMessages(), 5u);  // the other timer's stay
  session.pump();
  EXPECT_EQ(counter.ticks, 0);
}

// The whenWaiting steps run in order, one each time a run waits. In the dialog's run 3 seconds
// pass, and the third tick opens a box. In the box's run 2 more seconds pass, and ticks 4 and 5
// are dispatched there. Enter then closes the box, so ticksWhenBoxClosed is 5. Back in the
// dialog's run, the last step closes the dialog and showModally returns 2.
TEST_F(WindowSystemTest, TimerMessagesKeepComingInsideModalRunsAndNestedMessageBoxes) {
  IFrameWindow owner(testDialogId);
  owner.show();
  TimerCounter counter;
  counter.handleEventsFor(&owner);
  int ticksWhenBoxClosed = -1;
  // The third tick opens a message box from inside its own handling.
  counter.onTick = [&] {
    // Only the third tick opens a box. Ticks 4 and 5 arrive while it is open and call this lambda
    // again, which does nothing for them.
    if (counter.ticks == 3) {
      IMessageBox(&owner).show("tick three", MB_OK | MB_INFORMATION);
      ticksWhenBoxClosed = counter.ticks;
    }
  };
  WinStartTimer(1, owner.handle(), 1, 1000);

  // Owned by owner, so its modal run keeps owner disabled until the run ends, as the later
  // isEnabled check expects.
  IFrameWindow dialog(testDialogId, IWindow::desktopWindow(), &owner);
  session.whenWaiting([&] { session.advanceSeconds(3); });
  session.whenWaiting([&] {
    EXPECT_EQ(session.messageBoxText(), "tick three");
    session.advanceSeconds(2);  // dispatched inside the box
  });
  session.whenWaiting([&] { session.enter(); });  // OK of the box
  session.whenWaiting([&] {
    EXPECT_EQ(session.activeFrame(), dialog.handle());
    session.closeActive();
  });
  unsigned long result = dialog.showModally();

  EXPECT_EQ(result, 2u);
  EXPECT_EQ(counter.ticks, 5);
  EXPECT_EQ(ticksWhenBoxClosed, 5);
  EXPECT_TRUE(owner.isEnabled());
  EXPECT_FALSE(dialog.isValid());  // a closed frame is destroyed
}

// While the dialog's run waits, a click on the owner's OK and a close of the owner are both
// dropped before queuing. The owner's handler logs nothing and the owner survives. dismiss then
// ends the run with 42 as its result.
TEST_F(WindowSystemTest, TheOwnerOfAModalFrameTakesNoInput) {
  IFrameWindow owner(testDialogId);
  owner.show();
  std::vector<std::string> log;
  RecordingHandler ownerCommands("owner", log, true);
  ownerCommands.handleEventsFor(&owner);
  IFrameWindow dialog(testDialogId, IWindow::desktopWindow(), &owner);
  session.whenWaiting([&] {
    session.system().inputClick(session.control(owner.handle(), okId));
    session.system().inputClose(owner.handle());
    EXPECT_EQ(session.system().queuedMessages(), 0u);
    session.system().dismiss(dialog.handle(), 42);
  });
  EXPECT_EQ(dialog.showModally(), 42u);
  EXPECT_TRUE(owner.isValid());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(dialog.isValid());  // dismissed, not closed: hidden until its object goes
  EXPECT_FALSE(dialog.isVisible());
}

// run returns only once both frames are gone. The first step closes second and the loop goes on.
// The second step closes main, the last frame, and that ends the loop. stepsLeft 0 shows both
// steps were used.
TEST_F(WindowSystemTest, DestroyingTheLastFrameEndsTheApplicationLoop) {
  auto main = std::make_unique<IFrameWindow>(testDialogId);
  main->show();
  auto second = std::make_unique<IFrameWindow>(testDialogId);
  second->show();
  session.whenWaiting([&] { session.system().inputClose(second->handle()); });
  session.whenWaiting([&] { session.system().inputClose(main->handle()); });
  IApplication::current().run();
  EXPECT_FALSE(main->isValid());
  EXPECT_FALSE(second->isValid());
  EXPECT_EQ(session.screen().stepsLeft(), 0u);
}

// A WM_QUIT posted with a window handle closes that window instead of ending the loop at once.
TEST_F(WindowSystemTest, AQuitNamingAWindowClosesThatWindow) {
  IFrameWindow frame(testDialogId);
  frame.show();
  session.system().postMessage(frame.handle(), WM_QUIT);
  IApplication::current().run();  // the close destroys the last frame, whose quit ends the loop
  EXPECT_FALSE(frame.isValid());
}

// As at the end of a session: the window's modal windows close first, and the window itself only
// once their runs have unwound, so that nothing runs on inside a run whose owner is gone.
TEST_F(WindowSystemTest, AQuitNamingAWindowClosesItsModalWindowsFirst) {
  IFrameWindow owner(testDialogId);
  owner.show();
  IFrameWindow dialog(testDialogId, IWindow::desktopWindow(), &owner);
  // Posted while the dialog's run waits. It first ends that run with result 2 and leaves owner
  // open.
  session.whenWaiting([&] { session.system().postMessage(owner.handle(), WM_QUIT); });
  EXPECT_EQ(dialog.showModally(), 2u);
  EXPECT_FALSE(dialog.isValid());
  EXPECT_TRUE(owner.isValid());
  IApplication::current().run();  // the quit comes round again and closes the owner
  EXPECT_FALSE(owner.isValid());
}

// With no handler, a command returns false and leaves the frame open. Once the frame has a client,
// an unhandled command is passed on to the client's handler chain.
TEST_F(WindowSystemTest, UnhandledCommandsGoToTheClientOrEndWithoutEffect) {
  IFrameWindow frame(testDialogId);
  EXPECT_FALSE(session.system().sendMessage(frame.handle(), WM_COMMAND, otherId));
  EXPECT_TRUE(frame.isValid());

  std::vector<std::string> log;
  IFrameWindow clientFrame(ULONG{777});  // no template: the standard frame
  RecordingHandler clientCommands("client", log, true);
  clientCommands.handleEventsFor(&clientFrame);
  frame.setClient(&clientFrame);
  // The return value is not checked here; the log shows that the client's handler got the command.
  session.system().sendMessage(frame.handle(), WM_COMMAND, otherId);
  EXPECT_EQ(log, std::vector<std::string>{"client"});
}

// Id 300 has no template, so the frame gets FCF_STANDARD_FRAME, stays hidden and has no children.
// Asking for a dialog resource with a missing id throws IInvalidParameter instead.
TEST_F(WindowSystemTest, AMissingTemplateGivesTheStandardFrame) {
  IFrameWindow frame(ULONG{300});
  const WindowRecord& record = session.record(frame.handle());
  EXPECT_EQ(record.id, 300u);
  EXPECT_EQ(record.frameFlags, FCF_STANDARD_FRAME);
  EXPECT_FALSE(record.visible);
  EXPECT_TRUE(record.children.empty());
  EXPECT_THROW(
      IFrameWindow(ULONG{301}, IWindow::desktopWindow(), nullptr, IFrameWindow::dialogResource),
      IInvalidParameter);
}

// Horizontal units scale by 1.75 and vertical units by 2. x 10 gives 17 where 17.5 would be exact,
// width 160 gives 280 and height 90 gives 180. The bottom edge 20 pixels up puts the top at 768 -
// 20 - 180.
TEST_F(WindowSystemTest, TemplatePositionsBecomePixelsFromTheTopLeft) {
  IFrameWindow frame(testDialogId);
  // 160 x 90 dialog units at (10, 10) from the lower left of a 768-pixel-high desktop.
  EXPECT_EQ(frame.rect(), (IRectangle{17, 768 - 200, 280, 180}));
  IPushButton ok(okId, &frame);
  // The button's 40 x 14 units become 70 x 28 pixels. Its y of 10 units is 20 pixels above the
  // frame's bottom, so its top is 180 - 20 - 28 = 132 within the frame.
  EXPECT_EQ(ok.rect(), (IRectangle{17, 180 - 48, 70, 28}));
  // Wrapping an id for which the frame has no control throws IInvalidParameter.
  EXPECT_THROW(IStaticText(12345, &frame), IInvalidParameter);
}

// Clicking other gives otherId, the same click after disable gives nothing, Enter gives the
// BS_DEFAULT button okId, and Escape gives DID_CANCEL. The single pump at the end dispatches all
// of them in input order.
TEST_F(WindowSystemTest, InputReachesOnlyEnabledControls) {
  IFrameWindow frame(testDialogId);
  frame.show();
  // Records each command id in the order dispatched and claims it.
  class CommandLog : public ICommandHandler {
   public:
    explicit CommandLog(std::vector<ULONG>& ids) : ids_(ids) {}
    Boolean onCommand(ICommandEvent& event) override {
      ids_.push_back(event.commandId());
      return true;
    }
    std::vector<ULONG>& ids_;
  };
  std::vector<ULONG> ids;
  CommandLog commands(ids);
  commands.handleEventsFor(&frame);
  IPushButton other(otherId, &frame);

  session.click(otherId);
  other.disable();
  session.click(otherId);
  session.enter();   // the default push button
  session.escape();  // the cancel command
  session.pump();
  EXPECT_EQ(ids, (std::vector<ULONG>{otherId, okId, DID_CANCEL}));
}

// add(1, "b") inserts before "c", giving a, b, c. A user pick of item 2 moves the selection. A
// pick of item 7, past the last index 2, changes nothing, and the queue holds a single message, so
// that pick added none.
TEST_F(WindowSystemTest, AListSelectionNotifiesItsFrame) {
  IFrameWindow frame(testDialogId);
  frame.show();
  IListBox list(listId, &frame);
  list.add(IListBox::end, "a").add(IListBox::end, "c").add(1, "b");
  EXPECT_EQ(list.itemText(1), "b");
  EXPECT_EQ(list.selection(), IBaseListBox::notFound);
  list.select(0);
  session.select(listId, 2);
  EXPECT_EQ(list.selection(), 2);
  session.select(listId, 7);  // no such item
  EXPECT_EQ(list.selection(), 2);
  EXPECT_EQ(session.system().queuedMessages(), 1u);
}

// The keys and typed characters of a list box select as a click does: the frame hears of every
// new selection, and of none when the selection stays or the list is disabled.
TEST_F(WindowSystemTest, AListBoxsKeysAndTypedCharactersSelectLikeAClick) {
  IFrameWindow frame(testDialogId);
  frame.show();
  IListBox list(listId, &frame);
  // Indexes 0 to 6. Region 50km at 1 and Region 200km at 2 are the only items that begin with the
  // letter typed below, in either case.
  for (const char* item : {"Ort", "Region 50km", "Region 200km", "D1", "D2", "Euro I", "Welt I"}) {
    list.add(IListBox::end, item);
  }
  // Logs the list's selection at each LN_SELECT from the list, and claims every select event.
  class Selections : public ISelectHandler {
   public:
    explicit Selections(const IListBox& list) : list_(list) {}
    Boolean onSelect(IControlEvent& event) override {
      if (event.controlId() == listId && event.notificationId() == LN_SELECT) {
        selected.push_back(list_.selection());
      }
      return true;
    }
    std::vector<long> selected;

   private:
    const IListBox& list_;
  } selections(list);
  selections.handleEventsFor(&frame);
  // Starts the selection at 0. Any notification from this is pumped and cleared so that only the
  // inputs below are recorded.
  list.select(0);
  session.pump();
  selections.selected.clear();

  constexpr long pageRows = 3;  // a page moves by 2 items
  // From 0: End gives 6, End again stays, Page Up gives 4, Home 0, Page Down 2 and Down 3. Typed r
  // searches on from 3 and wraps to 1, R gives 2, r wraps to 1 again, and x matches nothing. That
  // yields 6, 4, 0, 2, 3, 1, 2, 1, with no entry for the two inputs that change nothing.
  const std::function<void()> inputs[] = {
      [&] { session.listKey(listId, ListKey::end, pageRows); },
      [&] { session.listKey(listId, ListKey::end, pageRows); },  // stays: no notification
      [&] { session.listKey(listId, ListKey::pageUp, pageRows); },
      [&] { session.listKey(listId, ListKey::home, pageRows); },
      [&] { session.listKey(listId, ListKey::pageDown, pageRows); },
      [&] { session.listKey(listId, ListKey::down, pageRows); },
      [&] { session.typeInList(listId, 'r'); },
      [&] { session.typeInList(listId, 'R'); },
      [&] { session.typeInList(listId, 'r'); },  // round to the first
      [&] { session.typeInList(listId, 'x'); },  // no such item
  };
  // Each input is pumped before the next, so each notification reads the selection that its own
  // input set.
  for (const auto& input : inputs) {
    input();
    session.pump();
  }
  EXPECT_EQ(selections.selected, (std::vector<long>{6, 4, 0, 2, 3, 1, 2, 1}));

  // Once the list is disabled, keys and typed characters queue nothing and the selection stays at
  // 1.
  list.disable();
  session.listKey(listId, ListKey::end, pageRows);
  session.typeInList(listId, 'W');
  EXPECT_EQ(session.system().queuedMessages(), 0u);
  EXPECT_EQ(list.selection(), 1);
}

// An entry takes the title when it is added, cut from 70 to 60 characters, and keeps that text
// when the title changes later. A second remove is accepted, and a fresh add takes the current
// title.
TEST_F(WindowSystemTest, WindowListEntriesKeepTheirTitleCutTo60) {
  IFrameWindow frame(testDialogId);
  ITitle title(&frame);
  title.setText(std::string(70, 'x').c_str());
  frame.addToWindowList();
  EXPECT_EQ(session.system().windowListEntry(frame.handle()), std::string(60, 'x'));
  title.setText("changed");
  EXPECT_EQ(session.system().windowListEntry(frame.handle()), std::string(60, 'x'));
  frame.removeFromWindowList();
  frame.removeFromWindowList();
  EXPECT_TRUE(session.system().windowList().empty());
  frame.addToWindowList();
  EXPECT_EQ(session.system().windowList(), std::vector<std::string>{"changed"});
}

// While the box is open its caption is the owner's title and the owner is disabled. OK returns
// IMessageBox::ok and enables the owner again. Once the owner's window is destroyed, a box still
// shows, with an empty caption, and leaves no frames behind.
TEST_F(WindowSystemTest, AMessageBoxShowsItsOwnersTitleOrNoneWhenTheOwnerIsGone) {
  auto owner = std::make_unique<IFrameWindow>(testDialogId);
  ITitle(owner.get()).setText("Owner title");
  owner->show();
  std::string caption;
  session.whenWaiting([&] {
    caption = session.title(session.activeFrame());
    EXPECT_FALSE(owner->isEnabled());
    session.click(IMessageBox::okButtonId);
  });
  EXPECT_EQ(IMessageBox(owner.get()).show("text", MB_OK | MB_ERROR | MB_MOVEABLE), IMessageBox::ok);
  EXPECT_EQ(caption, "Owner title");
  EXPECT_TRUE(owner->isEnabled());

  owner->close();
  EXPECT_FALSE(owner->isValid());
  IApplication::current().run();  // takes the quit of the last frame, as at the end of the program
  session.whenWaiting([&] {
    caption = session.title(session.activeFrame());
    EXPECT_EQ(session.messageBoxText(), "alone");
    session.enter();
  });
  // owner still holds the C++ object, but its window was destroyed by close.
  IMessageBox(owner.get()).show("alone", MB_OK | MB_ERROR | MB_MOVEABLE);
  EXPECT_EQ(caption, "");
  EXPECT_TRUE(session.system().frames().empty());
}

// --- modal runs seen by the user: what is dismissed goes, the focus comes back, clicks on a
// waiting frame bring the modal one forward

class NestedModalRuns : public WindowSystemTest {
 protected:
  // The base SetUp must run first, so the template is installed before the frames are built from
  // testDialogId.
  void SetUp() override {
    WindowSystemTest::SetUp();
    ownerFrame = std::make_unique<IFrameWindow>(testDialogId);
    dialogFrame = std::make_unique<IFrameWindow>(testDialogId, IWindow::desktopWindow(), &owner());
    owner().show();
    // The dialog's OK dismisses it, as a dialog's command handler does.
    okEnds.handleEventsFor(&dialog());
  }

  IFrameWindow& owner() { return *ownerFrame; }
  IFrameWindow& dialog() { return *dialogFrame; }

  // Shows a message box owned by the owner from inside the dialog's run, as a timer's alarm would.
  void openBoxThen(const std::function<void()>& whileBoxIsOpen) {
    session.whenWaiting([&] {
      IMessageBox(&owner()).show("alarm", MB_OK | MB_INFORMATION);
      boxClosed = true;
    });
    session.whenWaiting(whileBoxIsOpen);
  }

  // Handles only okId: it counts the command and dismisses the frame named by the event with okId,
  // which showModally then returns. Other commands go on down the chain.
  class OkEnds : public ICommandHandler {
   public:
    explicit OkEnds(int& oks) : oks_(oks) {}
    Boolean onCommand(ICommandEvent& event) override {
      if (event.commandId() != okId) {
        return false;
      }
      ++oks_;
      WindowSystem::instance().dismiss(event.handle(), okId);
      return true;
    }
    int& oks_;
  };

  // Members are destroyed in reverse order, so okEnds goes before dialogFrame, and dialogFrame
  // before ownerFrame.
  std::unique_ptr<IFrameWindow> ownerFrame;
  std::unique_ptr<IFrameWindow> dialogFrame;
  // Declared before okEnds, which holds a reference to it.
  int oks = 0;
  OkEnds okEnds{oks};
  bool boxClosed = false;
};

// With the box open over the dialog, a click on the dialog's OK is still handled once. The dialog
// is dismissed and hidden at once and takes no more input, so a second click and an Enter queue
// nothing and the box stays active. Closing the box lets the dialog's run end with okId, and the
// focus goes to the owner.
TEST_F(NestedModalRuns, ADismissedDialogGoesAtOnceAndTakesNoMoreInputWhileABoxIsOpenOverIt) {
  openBoxThen([&] {
    HWND box = session.activeFrame();
    session.system().inputClick(session.control(dialog().handle(), okId));
    session.pump();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_FALSE(session.system().takesInput(dialog().handle()));
    session.system().inputClick(session.control(dialog().handle(), okId));
    session.system().inputEnter(dialog().handle());
    EXPECT_EQ(session.system().queuedMessages(), 0u);
    EXPECT_EQ(session.activeFrame(), box);
    session.click(IMessageBox::okButtonId);
  });
  EXPECT_EQ(dialog().showModally(), okId);
  EXPECT_TRUE(boxClosed);
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(owner().isEnabled());
  EXPECT_EQ(session.screen().focusedFrame(), owner().handle());
}

// The focus set on other before the box opens is remembered in the dialog's record. When the box
// closes, the dialog gets the focus back with other still its focused control. The owner stays
// disabled until OK ends the run.
TEST_F(NestedModalRuns, WhenTheBoxEndsTheFocusGoesBackToTheDialogStillOpen) {
  IPushButton other(otherId, &dialog());
  session.whenWaiting([&] { session.system().setFocus(other.handle()); });
  openBoxThen([&] {
    EXPECT_EQ(session.screen().focusedFrame(), session.activeFrame());
    session.enter();
  });
  session.whenWaiting([&] {
    EXPECT_EQ(session.screen().focusedFrame(), dialog().handle());
    EXPECT_EQ(session.record(dialog().handle()).focus, other.handle());
    EXPECT_FALSE(owner().isEnabled());
    session.system().inputClick(session.control(dialog().handle(), okId));
  });
  EXPECT_EQ(dialog().showModally(), okId);
  EXPECT_EQ(session.screen().focusedFrame(), owner().handle());
}

// Activating the owner while the dialog waits hands the focus to the dialog. With a box open as
// well, activating the owner brings the box, the innermost modal frame, forward, while activating
// the dialog leaves the focus on the dialog.
TEST_F(NestedModalRuns, AClickOnAWaitingFrameBringsTheInnermostModalFrameForward) {
  session.whenWaiting([&] {
    session.system().setFocus(owner().handle());  // as if the focus had gone astray
    session.system().inputActivate(owner().handle());
    EXPECT_EQ(session.screen().focusedFrame(), dialog().handle());
  });
  openBoxThen([&] {
    HWND box = session.activeFrame();
    for (HWND clicked : {owner().handle(), dialog().handle()}) {
      session.system().setFocus(clicked);
      session.system().inputActivate(clicked);
      EXPECT_EQ(session.screen().focusedFrame(), clicked == owner().handle() ? box : clicked)
          << "clicked " << clicked;
    }
    session.click(IMessageBox::okButtonId);
  });
  // Runs after the box has closed, in the dialog's run; OK then ends it through OkEnds.
  session.whenWaiting([&] { session.system().inputClick(session.control(okId)); });
  dialog().showModally();
}

// The other ways back to a waiting frame: a key (as a click), the window manager's focus (its task
// bar or window list), a restore after a minimise. A modal frame that the user minimised comes
// back with a click or a key, not when the window manager only hands the focus on to its owner.
TEST_F(NestedModalRuns, EveryWayBackToAWaitingFrameBringsTheModalFrameForward) {
  // what names the case in failure output. dialogMinimised is applied to the dialog before the way
  // back is taken. comesForward says whether the focus must end on the dialog.
  struct Case {
    const char* what;
    bool dialogMinimised;
    std::function<void(HWND)> wayBack;
    bool comesForward;
  };
  WindowSystem& system = session.system();
  // A frame shown without having been minimised first does not count as a way back, so the dialog
  // stays behind in that case.
  const Case cases[] = {
      {"a click or a key", false, [&](HWND frame) { system.inputActivate(frame); }, true},
      {"the window manager's focus", false,
       [&](HWND frame) { system.inputFocusedByWindowManager(frame); }, true},
      {"restored after a minimise", false,
       [&](HWND frame) {
         system.inputMinimised(frame, true);
         system.inputMinimised(frame, false);
       },
       true},
      {"shown, never minimised", false, [&](HWND frame) { system.inputMinimised(frame, false); },
       false},
      {"a click or a key, the dialog minimised", true,
       [&](HWND frame) { system.inputActivate(frame); }, true},
      {"the focus handed on, the dialog minimised", true,
       [&](HWND frame) { system.inputFocusedByWindowManager(frame); }, false},
      {"restored with its minimised dialog", true,
       [&](HWND frame) {
         system.inputMinimised(frame, true);
         system.inputMinimised(frame, false);
       },
       true},
  };
  session.whenWaiting([&] {
    for (const Case& c : cases) {
      // Each case sets the dialog's minimised state afresh, so no case depends on the outcome of
      // the one before.
      system.inputMinimised(dialog().handle(), c.dialogMinimised);
      system.setFocus(owner().handle());  // where the window manager put it
      c.wayBack(owner().handle());
      const bool forward = session.screen().focusedFrame() == dialog().handle();
      EXPECT_EQ(forward, c.comesForward) << c.what;
      // A minimised dialog that comes forward is expected to be restored; one left behind stays
      // minimised.
      EXPECT_EQ(session.record(dialog().handle()).minimised, c.dialogMinimised && !forward)
          << c.what;
    }
    // All cases run within one wait of the dialog's run; the click on OK then ends it.
    session.system().inputClick(session.control(okId));
  });
  dialog().showModally();
}

// An alarm box that comes while its owner is minimised gets the focus when the owner comes back.
TEST_F(NestedModalRuns, ABoxThatCameWhileItsOwnerWasMinimisedComesForwardWithIt) {
  // The owner is minimised before the box opens from inside the dialog's run.
  session.whenWaiting([&] {
    session.system().inputMinimised(owner().handle(), true);
    IMessageBox(&owner()).show("alarm", MB_OK | MB_INFORMATION);
    boxClosed = true;
  });
  session.whenWaiting([&] {
    HWND box = session.activeFrame();
    session.system().setFocus(owner().handle());
    // Restoring the owner brings the box forward, even though the focus was just put on the owner.
    session.system().inputMinimised(owner().handle(), false);
    EXPECT_EQ(session.screen().focusedFrame(), box);
    session.enter();
  });
  session.whenWaiting([&] { session.system().inputClick(session.control(okId)); });
  dialog().showModally();
  EXPECT_TRUE(boxClosed);
}

// --- Enter and the default push button

TEST_F(WindowSystemTest, EnterPressesTheDefaultButtonUnlessTheUserTurnedToAnother) {
  struct Case {
    const char* what;
    bool defaultEnabled;
    enum { none, toolkit, user } focusOnOther;
    std::vector<ULONG> commands;
  };
  const Case cases[] = {
      {"no focus on a button: the default", true, Case::none, {okId}},
      {"the focus on another button: that one", true, Case::toolkit, {otherId}},
      {"the user's choice: that one", true, Case::user, {otherId}},
      {"the default disabled: nothing", false, Case::none, {}},
      {"the focus fell to another button: nothing", false, Case::toolkit, {}},
      {"the user turned to another button: that one", false, Case::user, {otherId}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds a fresh frame and handler, so no focus or enabled state carries over from
    // the case before.
    IFrameWindow frame(testDialogId);
    frame.show();
    std::vector<ULONG> ids;
    class CommandLog : public ICommandHandler {
     public:
      explicit CommandLog(std::vector<ULONG>& ids) : ids_(ids) {}
      Boolean onCommand(ICommandEvent& event) override {
        ids_.push_back(event.commandId());
        return true;
      }
      std::vector<ULONG>& ids_;
    } commands(ids);
    commands.handleEventsFor(&frame);
    IPushButton(okId, &frame).enable(c.defaultEnabled);
    if (c.focusOnOther == Case::toolkit) {
      session.focus(otherId);
    } else if (c.focusOnOther == Case::user) {
      session.userFocus(otherId);
    }
    session.enter();
    session.pump();
    EXPECT_EQ(ids, c.commands);
  }
}

// --- placement by the pointer

TEST_F(WindowSystemTest, AFrameAlignedToThePointerStandsBesideItAndWhollyOnTheDesktop) {
  struct Case {
    const char* what;
    IPoint pointer;
    IPoint topLeft;
  };
  const Case cases[] = {
      {"right of and above the pointer", {500, 400}, {549, 94}},
      {"near the top left: pushed down", {10, 100}, {59, 0}},
      {"near the right edge: pushed left", {1000, 700}, {1024 - 350, 394}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer is moved before the frame is built, so placement uses the pointer as it stands
    // at construction.
    session.screen().movePointer(c.pointer);
    IFrameWindow frame(pointerDialogId);
    EXPECT_EQ(frame.rect(), (IRectangle{c.topLeft.x, c.topLeft.y, 350, 164}));
  }
  // The pointer does not move a frame placed from the lower left of its parent.
  EXPECT_EQ(IFrameWindow(testDialogId).rect(), (IRectangle{17, 768 - 200, 280, 180}));
}

}  // namespace
