// The windows the main window opens: Setup, product information and the call log. Each runs
// modally while the meter keeps counting behind it.

#include <gtest/gtest.h>

#include "platform/controls/ICnrCtl.h"
#include "platform/controls/IContainerColumn.h"
#include "tests/meter/meterfixture.h"

namespace {

class Dialogs : public MeterTest {
 protected:
  // Clicks `button` of the main window and runs `script` while the window it opens waits.
  void openFromMain(ULONG button, const std::function<void()>& script) {
    // The script is queued before the click, because the click opens the window whose wait runs
    // it; a stepsLeft() of 0 afterwards shows that this script, and any script it queued in turn,
    // were all used.
    session.whenWaiting(script);
    clickMain(button);
    session.pump();
    EXPECT_EQ(session.screen().stepsLeft(), 0u);
  }
  // Reads the recorded check state of the control with that id.
  bool checked(ULONG id) const { return session.record(session.control(id)).checked; }
};

TEST_F(Dialogs, SetupShowsTheSettingsAsTheyAre) {
  struct Case {
    const char* what;
    settingsrecord profile;
    const char* minutes;
    bool acoustic, message, tone, log;
  };
  // Each case shows the stored values unchanged: 0 lies below the spin range of 1 to 999, 5000
  // lies above it and past the three-character limit, and a switch stored as 7 shows as checked.
  const Case cases[] = {
      {"all off: 0 shows below the range", {}, "0", false, false, false, false},
      {"15 minutes, three switches", {15, 1, 0, 1, 1}, "15", true, false, true, true},
      {"a switch stored as 7 is on", {5000, 7, 0, 0, 0}, "5000", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeProfile(c.profile);
    open();
    openFromMain(ID_SETUP, [&] {
      EXPECT_EQ(session.title(session.activeFrame()), "Setup");
      EXPECT_EQ(session.text(session.activeFrame(), ID_ALARMMINUTES), c.minutes);
      EXPECT_EQ(checked(ID_ACOUSTICALARM), c.acoustic);
      EXPECT_EQ(checked(ID_ALARMMESSAGE), c.message);
      EXPECT_EQ(checked(ID_TONEPERUNIT), c.tone);
      EXPECT_EQ(checked(ID_LOGENABLED), c.log);
      const WindowRecord& spin = session.record(session.control(ID_ALARMMINUTES));
      EXPECT_EQ(spin.spinLower, 1);
      EXPECT_EQ(spin.spinUpper, 999);
      EXPECT_EQ(spin.textLimit, 3u);
      session.click(ID_CANCEL);
    });
    // Leaving with the cancel button keeps the settings exactly as loaded, 7 and 5000 included.
    EXPECT_EQ(settings, c.profile);
    // Ends the main window, so the next case's open() reads the profile that writeProfile has just
    // written.
    window.reset();
  }
}

TEST_F(Dialogs, SetupOkStoresAllFiveAndAbbruchNone) {
  struct Case {
    const char* what;
    settingsrecord before;
    std::function<void(HeadlessSession&)> edit;
    settingsrecord after;
  };
  // The after values are what OK keeps: each switch is stored as 0 or 1, and the minutes come from
  // the field's text, not from the loaded value.
  const Case cases[] = {
      {"OK without a change", {}, [](HeadlessSession& s) { s.click(ID_OK); }, {}},
      {"a switch of 7 is stored as 1",
       {5, 7, 0, 0, 0},
       [](HeadlessSession& s) { s.click(ID_OK); },
       {5, 1, 0, 0, 0}},
      {"007 is 7",
       {},
       [](HeadlessSession& s) {
         s.type(ID_ALARMMINUTES, "007");
         s.click(ID_OK);
       },
       {7, 0, 0, 0, 0}},
      {"an emptied field is 0",
       {15, 0, 0, 0, 0},
       [](HeadlessSession& s) {
         // An empty field gives 0 even though the spin range starts at 1.
         s.type(ID_ALARMMINUTES, "");
         s.click(ID_OK);
       },
       {0, 0, 0, 0, 0}},
      {"digits only, at most three",
       {},
       [](HeadlessSession& s) {
         // The letter is dropped and the three-character limit keeps 1, 2 and 4, so the minutes
         // are 124.
         s.type(ID_ALARMMINUTES, "12a45");
         s.click(ID_OK);
       },
       {124, 0, 0, 0, 0}},
      {"every switch flipped",
       {1, 1, 0, 1, 0},
       [](HeadlessSession& s) {
         // Starting from {1, 1, 0, 1, 0}, each of the four switches changes, giving {1, 0, 1, 0,
         // 1}; the minutes stay 1.
         for (ULONG id : {ID_ACOUSTICALARM, ID_ALARMMESSAGE, ID_TONEPERUNIT, ID_LOGENABLED}) {
           s.click(id);
         }
         s.click(ID_OK);
       },
       {1, 0, 1, 0, 1}},
      {"Enter on a check box is OK",
       {},
       [](HeadlessSession& s) {
         s.click(ID_TONEPERUNIT);
         s.focus(ID_TONEPERUNIT);
         s.enter();
       },
       {0, 0, 0, 1, 0}},
      {"Abbruch stores nothing",
       {3, 0, 1, 0, 0},
       [](HeadlessSession& s) {
         // Both changes are made before the cancel button, and neither reaches the settings.
         s.click(ID_LOGENABLED);
         s.type(ID_ALARMMINUTES, "9");
         s.click(ID_CANCEL);
       },
       {3, 0, 1, 0, 0}},
      {"closing it stores nothing",
       {3, 0, 1, 0, 0},
       [](HeadlessSession& s) {
         s.click(ID_LOGENABLED);
         s.closeActive();
       },
       {3, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeProfile(c.before);
    open();
    openFromMain(ID_SETUP, [&] { c.edit(session); });
    EXPECT_EQ(settings, c.after);
    // Afterwards the main window is active again.
    EXPECT_EQ(session.activeFrame(), frame());
    EXPECT_EQ(session.system().frames().size(), 1u);  // the dialog is gone
    window.reset();
  }
}

// Escape does not end Setup: the next wait still finds the dialog active, and only the cancel
// button closes it, as openFromMain's count of used steps requires.
TEST_F(Dialogs, EscapeLeavesSetupOpen) {
  open();
  openFromMain(ID_SETUP, [&] {
    HWND dialog = session.activeFrame();
    session.escape();
    session.whenWaiting([&, dialog] {
      EXPECT_EQ(session.activeFrame(), dialog);
      session.click(ID_CANCEL);
    });
  });
}

TEST_F(Dialogs, SetupDuringACallTakesEffectFromTheNextStep) {
  open();
  session.select(ID_ZONELIST, 20);  // 2-second units
  startAndRun(70);
  // Setup is opened 70 seconds into the call, and its script lets three more seconds pass before
  // it changes anything.
  openFromMain(ID_SETUP, [&] {
    session.advanceSeconds(3);  // the meter keeps counting behind the dialog
    session.whenWaiting([&] {
      session.click(ID_TONEPERUNIT);
      session.click(ID_ALARMMESSAGE);
      session.click(ID_ACOUSTICALARM);
      session.type(ID_ALARMMINUTES, "1");  // a minute already passed in this call
      session.click(ID_OK);
    });
  });
  // The seconds counted behind the dialog are kept: 70 + 3 = 73.
  EXPECT_EQ(window->elapsedSeconds, 73);
  // OK turns tone per unit on without playing a tone at once; only the next unit change plays one.
  EXPECT_TRUE(session.tones().empty());
  tick(2);  // one unit change, no alarm
  EXPECT_EQ(session.tones(),
            std::vector<RecordingSpeaker::Tone>{(RecordingSpeaker::Tone{1440, 50})});
}

// The meter keeps ticking inside Setup, so the alarm box can open over it; OK in Setup then ends
// Setup at once, though its run returns only when the box has gone.
TEST_F(Dialogs, SetupIsGoneAtOnceAfterOkUnderTheAlarmBox) {
  writeProfile({.alarmMinutes = 1, .alarmMessage = 1});
  open();
  // These 59 seconds, plus one more inside Setup, reach the one-minute alarm, whose box then opens
  // over Setup.
  startAndRun(59);
  HWND setup = 0;
  openFromMain(ID_SETUP, [&] {
    setup = session.activeFrame();
    session.advanceSeconds(1);  // the alarm opens its box from inside Setup's run
    session.whenWaiting([&] {
      ASSERT_NE(session.messageBoxText(), "");
      HWND box = session.activeFrame();
      // Setup is reached through its own handle with inputClick, because the active frame is now
      // the alarm box.
      session.system().inputClick(session.control(setup, ID_TONEPERUNIT));
      session.system().inputClick(session.control(setup, ID_OK));
      session.whenWaiting([&, box] {
        // OK has already stored the switch and hidden Setup while the box is still open.
        EXPECT_EQ(settings.tonePerUnit, 1);
        EXPECT_FALSE(session.record(setup).visible);
        // A second OK, or a change, can no longer reach it.
        session.system().inputClick(session.control(setup, ID_TONEPERUNIT));
        session.system().inputClick(session.control(setup, ID_OK));
        // Clicks on the hidden Setup queue nothing, so neither a second OK nor a change can land.
        EXPECT_EQ(session.system().queuedMessages(), 0u);
        EXPECT_EQ(session.activeFrame(), box);
        session.enter();
      });
    });
  });
  // Once the box ends, Setup's run returns and its window is destroyed; the stored switch stays,
  // focus goes back to the main window, and the meter stands at 60 seconds.
  EXPECT_FALSE(session.system().exists(setup));
  EXPECT_EQ(settings.tonePerUnit, 1);
  EXPECT_EQ(session.activeFrame(), frame());
  EXPECT_EQ(session.screen().focusedFrame(), frame());
  EXPECT_EQ(window->elapsedSeconds, 60);
}

TEST_F(Dialogs, WhenTheAlarmBoxOverSetupEndsTheUserGoesOnInSetup) {
  writeProfile({.alarmMinutes = 1, .alarmMessage = 1});
  open();
  startAndRun(59);
  openFromMain(ID_SETUP, [&] {
    HWND setup = session.activeFrame();
    session.advanceSeconds(1);
    session.whenWaiting([&] { session.enter(); });  // OK of the box
    // After the alarm box ends, Setup is active and focused again and can still be cancelled.
    session.whenWaiting([&, setup] {
      EXPECT_EQ(session.activeFrame(), setup);
      EXPECT_EQ(session.screen().focusedFrame(), setup);
      session.click(ID_CANCEL);
    });
  });
}

TEST_F(Dialogs, ProductInformationShowsTheNameInRedAndEndsWithOkOrClose) {
  open();
  for (auto end : {std::function<void()>([&] { session.click(ID_OK); }),
                   std::function<void()>([&] { session.enter(); }),
                   std::function<void()>([&] { session.closeActive(); })}) {
    openFromMain(ID_INFO, [&] {
      HWND dialog = session.activeFrame();
      EXPECT_EQ(session.title(dialog), "Produkt Information");
      const WindowRecord& product = session.record(session.control(ID_PRODUCTTEXT));
      EXPECT_EQ(product.text, "Tarvolo 2.0");
      EXPECT_EQ(product.foreground, IColor(IColor::red));
      EXPECT_EQ(session.record(session.control(ID_PRODUCTICON)).picture, ID_PRODUCTICON);
      session.escape();  // leaves it open
      session.whenWaiting([&, dialog] {
        EXPECT_EQ(session.activeFrame(), dialog);
        end();
      });
    });
    // Only the main frame is left and its info button is enabled again, so the next pass can open
    // the dialog once more.
    EXPECT_EQ(session.system().frames(), std::vector<HWND>{frame()});
    EXPECT_TRUE(session.enabled(frame(), ID_INFO));
  }
}

TEST_F(Dialogs, TheMeterKeepsCountingWhileProductInformationIsOpen) {
  open();
  startAndRun(2);
  openFromMain(ID_INFO, [&] {
    session.advanceSeconds(10);
    session.whenWaiting([&] {
      // Two seconds before the dialog and ten inside it give 12 seconds, and the title shows 0.12
      // DM.
      EXPECT_EQ(title(), "Tarvolo 2.0 [0.12 DM]");
      EXPECT_EQ(field(ID_DURATIONFIELD), "00:00:12");
      session.click(ID_OK);
    });
  });
  EXPECT_EQ(window->elapsedSeconds, 12);
}

class CallLogWindow : public Dialogs {
 protected:
  // The rows of the open call-log window, as their cell texts.
  std::vector<std::vector<std::string>> rows() const {
    // Reads the log window's container by its control id and copies every cell text, row by row
    // and column by column; with no rows the result is empty.
    const ContainerView& view = session.record(session.control(ID_LOGCONTAINER)).container;
    std::vector<std::vector<std::string>> cells(view.rowCount());
    for (std::size_t row = 0; row < cells.size(); ++row) {
      for (std::size_t column = 0; column < view.columns.size(); ++column) {
        cells[row].emplace_back(view.cell(row, column));
      }
    }
    return cells;
  }
};

TEST_F(CallLogWindow, ShowsSixHeadingsAndNoRowsWithoutALog) {
  open();
  openFromMain(ID_LOG, [&] {
    HWND logFrame = session.activeFrame();
    const WindowRecord& frameRecord = session.record(logFrame);
    EXPECT_EQ(frameRecord.text, "Detail Modus");
    EXPECT_EQ(frameRecord.picture, PTR_PROGRAM);
    EXPECT_EQ(frameRecord.id, ID_LOGWINDOW);
    EXPECT_EQ(frameRecord.frameFlags, FCF_STANDARD_FRAME);
    EXPECT_EQ(frameRecord.client, session.control(ID_LOGCONTAINER));
    const ContainerView& view = session.record(frameRecord.client).container;
    std::vector<std::string> headings;
    for (const ContainerColumnView& column : view.columns) {
      headings.push_back(column.heading);
      EXPECT_EQ(column.headingFlags, 0x10811u);
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Datum", "Begin", "Ende", "Dauer", "Einheiten", "Zone"}));
    // The first five columns share one set of data flags, while the zone column has another.
    for (std::size_t c = 0; c < 5; ++c) {
      EXPECT_EQ(view.columns[c].dataFlags, 0x8E0Au) << c;
    }
    EXPECT_EQ(view.columns[5].dataFlags, 0x8C0Au);
    EXPECT_EQ(view.attributes & CA_VIEWS, CA_DETAIL);
    EXPECT_TRUE(view.singleSelection);
    EXPECT_TRUE(rows().empty());
    session.closeActive();
  });
  EXPECT_EQ(session.system().frames(), std::vector<HWND>{frame()});
}

TEST_F(CallLogWindow, ListsTheLoggedCallsInFileOrder) {
  // Among them a damaged line: a megabyte of commas.
  writeFile("TARVOKE.DAT",
            "14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich\r\n"
            "\r\n"
            "hand-edited, not a call\r\n" +
                std::string(1 << 20, ',') +
                "\r\n"
                ",,10:20:45,315,4,0.48 DM,\r\n"
                "15.03.1997,11:00:00,11:05:18,318,53,6.36 DM,01901(2,3,5)-xxx");
  open();
  openFromMain(ID_LOG, [&] {
    using Row = std::vector<std::string>;
    // The blank line, the two-field line and the megabyte of commas give no row. A line whose date
    // and zone are empty still gives one, and a zone name with commas stays whole. Units and cost
    // are joined as "4 (0.48 DM)", and the last line counts without a closing CR LF.
    EXPECT_EQ(rows(),
              (std::vector<Row>{
                  {"14.03.1997", "10:15:30", "10:20:45", "315", "4 (0.48 DM)", "Ort/City Bereich"},
                  {"", "", "10:20:45", "315", "4 (0.48 DM)", ""},
                  {"15.03.1997", "11:00:00", "11:05:18", "318", "53 (6.36 DM)", "01901(2,3,5)-xxx"},
              }));
    // A row's six texts stand one after another in one piece of storage, which the view reads.
    const ContainerView& view = session.record(session.control(ID_LOGCONTAINER)).container;
    const char* const date = view.cell(0, 0).data();
    // "14.03.1997" takes 10 bytes plus a terminator, so the begin time starts at 11; the next 9 +
    // 9 + 4 + 12 bytes put the zone at 45.
    EXPECT_EQ(view.cell(0, 1).data(), date + 11);
    EXPECT_EQ(view.cell(0, 5).data(), date + 45);
    // Selecting row 2 and then row 0 leaves only row 0 selected.
    session.select(ID_LOGCONTAINER, 2);
    session.select(ID_LOGCONTAINER, 0);
    EXPECT_EQ(session.record(session.control(ID_LOGCONTAINER)).container.selectedRow, 0);
    session.enter();  // does nothing in the view
    session.whenWaiting([&] { session.closeActive(); });
  });
}

TEST_F(CallLogWindow, EveryOpeningReadsTheLogAgainWhileTheMeterRuns) {
  writeProfile({.logEnabled = 1});
  open();
  // The first call of one second is stopped and logged, while the second is still running when the
  // log window opens, so only one row shows.
  startAndRun(1);
  stop();
  startAndRun(4);
  openFromMain(ID_LOG, [&] {
    EXPECT_EQ(rows().size(), 1u);
    session.advanceSeconds(6);
    session.whenWaiting([&] {
      // The main window takes no input meanwhile: no second call-log window, no Stop.
      clickMain(ID_LOG);
      clickMain(ID_STOP);
      EXPECT_EQ(session.system().queuedMessages(), 0u);
      session.closeActive();
    });
  });
  // The meter counted on while the log window was open: 4 + 6 = 10.
  EXPECT_EQ(window->elapsedSeconds, 10);
  stop();
  // Opening the window again reads the file again and finds the second call, with its ten seconds
  // in the duration column.
  openFromMain(ID_LOG, [&] {
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1][3], "10");
    session.closeActive();
  });
}

}  // namespace
