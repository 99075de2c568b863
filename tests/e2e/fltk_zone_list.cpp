// The zone list of the main window on the real screen (it needs a display; fltk_gtest.sh runs it
// under Xvfb): where it stands after the keys, with the focus on it and on the buttons. A key
// reaches the window as FLTK's X event handling hands it on, so it takes FLTK's own way through
// the controls: to the control with the focus, then as a shortcut to every control.

// Before FLTK's headers, which bring X11's macros (None among them).
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <cstring>
#include <optional>

#include "platform/controls/IListBox.h"
#include "platform/fltk/FltkListBox.h"
#include "platform/fltk/FltkLook.h"
#include "platform/fltk/FltkPeer.h"
#include "platform/fltk/FltkScreen.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/Resources.h"
#include "platform/window/WindowSystem.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "tariffs/TariffZones.h"

namespace {

class ZoneListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    screen_ = new FltkScreen("tarvolo");
    WindowSystem::instance().useScreen(screen_);
    IResourceLibrary::use(programResources());
  }

  static void TearDownTestSuite() {
    WindowSystem::instance().reset();
    delete screen_;  // and it leaves the core
    screen_ = nullptr;
  }

  // The main window as the program makes it: the zones, the first selected, the focus given to
  // the frame (which hands it to Start), shown and drawn.
  void SetUp() override {
    window_.emplace(ID_METERWINDOW);
    IListBox zones(ID_ZONELIST, &*window_);
    for (const char* name : zoneNames) {
      zones.add(IListBox::end, name);
    }
    zones.select(0);
    window_->setFocus();
    window_->show();
    list_ = dynamic_cast<FltkListBox*>(widgetOf(ID_ZONELIST));
    ASSERT_NE(list_, nullptr);
    // The list takes its items when it is first drawn.
    waitUntil([this] { return list_->size() == zoneCount && list_->damage() == 0; });
    ASSERT_EQ(list_->size(), zoneCount) << "the zone list was not drawn";
    ASSERT_TRUE(list_->scrollbar.visible());
    fl_font(textFont, textSize);
    rowHeight_ = fl_height();
    viewHeight_ = list_->h() - Fl::box_dh(list_->box());
    rowsShown_ = viewHeight_ / rowHeight_;
    ASSERT_LT(rowsShown_, zoneCount);
  }

  void TearDown() override {
    window_.reset();
    WindowSystem::instance().reset();
    Fl::flush();
  }

  Fl_Widget* widgetOf(unsigned long id) const {
    const HWND control = WindowSystem::instance().childWithId(window_->handle(), id);
    for (Fl_Window* window = Fl::first_window(); window != nullptr;
         window = Fl::next_window(window)) {
      for (int i = 0; i < window->children(); ++i) {
        FltkPeer* peer = FltkPeer::of(window->child(i));
        if (peer != nullptr && peer->hwnd() == control) {
          return window->child(i);
        }
      }
    }
    return nullptr;
  }

  template <class Condition>
  static void waitUntil(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Fl::wait(0.05);
    }
    Fl::flush();
  }

  // A key as FLTK's X event handling hands it to the window that has the keyboard focus.
  void press(int key, const char* text = "") {
    Fl::e_keysym = key;
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(std::strlen(text));
    Fl::handle(FL_KEYBOARD, list_->window());
    Fl::flush();
  }

  void focusOn(unsigned long id) {
    Fl_Widget* control = widgetOf(id);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->take_focus());
  }

  long selectedZone() const { return static_cast<long>(list_->value()) - 1; }

  bool selectedRowWhollyShown() const {
    const long row = selectedZone();
    return row >= 0 && row * rowHeight_ >= list_->position() &&
           (row + 1) * rowHeight_ <= list_->position() + viewHeight_;
  }

  // How far the list stands scrolled down with `row` on its bottom row.
  int topWithBottomRow(long row) const {
    return static_cast<int>((row - rowsShown_ + 1) * rowHeight_);
  }

  static FltkScreen* screen_;
  std::optional<IFrameWindow> window_;
  FltkListBox* list_ = nullptr;
  int rowHeight_ = 0;
  int viewHeight_ = 0;
  int rowsShown_ = 0;
};

FltkScreen* ZoneListTest::screen_ = nullptr;

const char* keyName(int key) {
  switch (key) {
    case FL_Up:
      return "Up";
    case FL_Down:
      return "Down";
    case FL_Page_Up:
      return "Page Up";
    case FL_Page_Down:
      return "Page Down";
    case FL_Home:
      return "Home";
    case FL_End:
      return "End";
    default:
      return "another key";
  }
}

constexpr int navigationKeys[] = {FL_End, FL_Page_Down, FL_Down, FL_Home, FL_Up, FL_Page_Up};

// With the focus on Start, as the program starts, the keys leave the list where it stands: at its
// start with the first zone selected, and at its end with the last.
TEST_F(ZoneListTest, KeysWithTheFocusOnStartLeaveTheListWhereItStands) {
  ASSERT_EQ(Fl::focus(), widgetOf(ID_START));
  for (int key : navigationKeys) {
    press(key);
    EXPECT_EQ(list_->position(), 0) << keyName(key);
    EXPECT_EQ(selectedZone(), 0) << keyName(key);
    EXPECT_EQ(Fl::focus(), widgetOf(ID_START)) << keyName(key);
  }
  IListBox(ID_ZONELIST, &*window_).select(zoneCount - 1);
  const int end = list_->position();
  ASSERT_TRUE(selectedRowWhollyShown());
  for (int key : navigationKeys) {
    press(key);
    EXPECT_EQ(list_->position(), end) << keyName(key);
    EXPECT_EQ(selectedZone(), zoneCount - 1) << keyName(key);
  }
}

// The pointer resting on the scroll bar makes it the control below the mouse, which FLTK asks
// first for a key that the control with the focus left: the keys still leave the list alone.
TEST_F(ZoneListTest, KeysWithThePointerOnTheScrollBarLeaveTheListWhereItStands) {
  IListBox(ID_ZONELIST, &*window_).select(zoneCount - 1);
  const int end = list_->position();
  Fl_Window* window = list_->window();
  Fl::e_x = list_->scrollbar.x() + list_->scrollbar.w() / 2;
  Fl::e_y = list_->scrollbar.y() + list_->scrollbar.h() / 2;
  Fl::e_x_root = window->x_root() + Fl::e_x;
  Fl::e_y_root = window->y_root() + Fl::e_y;
  Fl::e_state = 0;
  Fl::handle(FL_MOVE, window);  // onto the list
  Fl::handle(FL_MOVE, window);  // and within it
  ASSERT_EQ(Fl::focus(), widgetOf(ID_START));
  for (int key : navigationKeys) {
    press(key);
    EXPECT_EQ(list_->position(), end) << keyName(key);
    EXPECT_EQ(selectedZone(), zoneCount - 1) << keyName(key);
  }
}

// The arrows move the focus between the controls as in every window of the program: from a
// button to the control above or below it, here the zone list, which keeps its place.
TEST_F(ZoneListTest, AnArrowFromAButtonUnderTheListGivesItTheFocus) {
  struct Case {
    unsigned long button;
    int key;
  };
  for (const Case& c : {Case{ID_EXIT, FL_Up}, Case{ID_SETUP, FL_Down}}) {
    focusOn(c.button);
    press(c.key);
    EXPECT_EQ(Fl::focus(), static_cast<Fl_Widget*>(list_)) << c.button << ' ' << keyName(c.key);
    EXPECT_EQ(list_->position(), 0) << c.button << ' ' << keyName(c.key);
    EXPECT_EQ(selectedZone(), 0) << c.button << ' ' << keyName(c.key);
  }
}

// The list's own keys and a typed letter: the list moves only when the selected zone would not be
// shown whole, and then onto the nearest whole row.
TEST_F(ZoneListTest, ItsOwnKeysScrollTheListAsLittleAsTheSelectionNeeds) {
  struct Step {
    int key;
    const char* text;
    long zone;
    int top;  // in rows
  };
  const int last = zoneCount - rowsShown_;  // the top row with the last zone on the bottom row
  const Step steps[] = {
      {FL_End, "", zoneCount - 1, last},
      {FL_Page_Up, "", zoneCount - rowsShown_, last},  // now on the top row: no move
      {FL_Up, "", zoneCount - rowsShown_ - 1, last - 1},
      {'e', "e", 8, 8},  // E-Plus!, above: onto the top row
      {FL_Down, "", 9, 8},
      {'w', "w", 11, 8},
      {'0', "0", 15, 15 - rowsShown_ + 1},  // 01803-xxx, below: onto the bottom row
      {FL_Home, "", 0, 0},
  };
  focusOn(ID_ZONELIST);
  for (const Step& step : steps) {
    press(step.key, step.text);
    EXPECT_EQ(selectedZone(), step.zone) << keyName(step.key) << ' ' << step.text;
    EXPECT_EQ(list_->position(), step.top * rowHeight_) << keyName(step.key) << ' ' << step.text;
  }
}

// A zone selected by the program shows whole on the bottom row when it was below.
TEST_F(ZoneListTest, AZoneSelectedByTheProgramComesOntoTheNearestRow) {
  IListBox zones(ID_ZONELIST, &*window_);
  zones.select(12);
  EXPECT_EQ(list_->position(), topWithBottomRow(12));
  zones.select(10);
  EXPECT_EQ(list_->position(), topWithBottomRow(12));
  zones.select(2);
  EXPECT_EQ(list_->position(), 2 * rowHeight_);
  EXPECT_TRUE(selectedRowWhollyShown());
}

// The mouse wheel turned at a place of the list's window.
void turnWheelAt(Fl_Window* window, int x, int y) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_x_root = window->x_root() + x;
  Fl::e_y_root = window->y_root() + y;
  Fl::e_dx = 0;
  Fl::e_dy = 2;
  Fl::handle(FL_MOUSEWHEEL, window);
  Fl::flush();
}

// The mouse wheel turned over a button is not the list's: FLTK offers it to every control.
TEST_F(ZoneListTest, TheWheelOverAButtonLeavesTheList) {
  for (unsigned long button : {ID_START, ID_EXIT}) {
    const Fl_Widget* control = widgetOf(button);
    ASSERT_NE(control, nullptr);
    turnWheelAt(list_->window(), control->x() + control->w() / 2, control->y() + control->h() / 2);
    EXPECT_EQ(list_->position(), 0) << button;
  }
}

// The mouse wheel over the list and its scroll bar still scroll it, whatever is selected.
TEST_F(ZoneListTest, TheWheelAndTheScrollBarStillScrollIt) {
  Fl_Window* window = list_->window();
  turnWheelAt(window, list_->x() + 10, list_->y() + 10);
  EXPECT_GT(list_->position(), 0) << "the wheel";
  EXPECT_EQ(selectedZone(), 0);
  const int overItems = list_->position();
  turnWheelAt(window, list_->scrollbar.x() + list_->scrollbar.w() / 2,
              list_->scrollbar.y() + list_->scrollbar.h() / 2);
  EXPECT_GT(list_->position(), overItems) << "the wheel over the scroll bar";

  // A press on the scroll bar's lower arrow, and its release.
  const int before = list_->position();
  Fl::e_x = list_->scrollbar.x() + list_->scrollbar.w() / 2;
  Fl::e_y = list_->scrollbar.y() + list_->scrollbar.h() - 4;
  Fl::e_x_root = window->x_root() + Fl::e_x;
  Fl::e_y_root = window->y_root() + Fl::e_y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_state = FL_BUTTON1;
  Fl::handle(FL_PUSH, window);
  Fl::e_state = 0;
  Fl::handle(FL_RELEASE, window);
  Fl::flush();
  EXPECT_GT(list_->position(), before) << "the scroll bar's arrow";
  EXPECT_EQ(selectedZone(), 0);
}

}  // namespace
