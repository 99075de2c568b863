// A test program for the real screen, driven from outside with xdotool.
//
//   fltk_probe            a dialog with a control of every kind, and a standard frame whose client
//                         is a container
//   fltk_probe program    the program's own windows (main window, Setup, product information and a
//                         details view like the call log), filled with sample values, to look at
//
// It prints one line per message its frames receive, and a few more, for the test to read:
//   PLACE <id> <left> <top> <width> <height>   a control was made here in its frame (pixels)
//   READY                                      the windows are built and about to show
//   COMMAND <id>                               WM_COMMAND
//   SELECT <id> <index> / ENTER <id>           LN_SELECT / LN_ENTER of a list box
//   CHECK <id> <0|1>                           a check box was clicked; its state now
//   TEXT <id> <text>                           the text of a spin field changed
//   ROW <id> <row>                             the selected row of a container changed
//   MESSAGEBOX <result>                        a message box was answered
//   TICK <n>                                   a timer message while the message box is open
//   CLOSE <id>                                 WM_CLOSE of a frame; the frame is then destroyed
// The application loop ends when the last frame is gone; the exit code is then 0.

#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/ICnrCtl.h"
#include "platform/controls/ICnrObj.h"
#include "platform/controls/IContainerColumn.h"
#include "platform/controls/IListBox.h"
#include "platform/controls/ISpinButton.h"
#include "platform/controls/ITextControl.h"
#include "platform/fltk/FltkScreen.h"
#include "platform/window/IApplication.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/IHandler.h"
#include "platform/window/IMessageBox.h"
#include "platform/window/ITitle.h"
#include "platform/window/WindowSystem.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

using enum WindowKind;

// --- the probe dialog

constexpr ULONG probeDialogId = 900;
constexpr ULONG okId = 901;
constexpr ULONG otherId = 902;
constexpr ULONG listId = 903;
constexpr ULONG labelId = 904;
constexpr ULONG checkId = 905;
constexpr ULONG spinId = 906;
constexpr ULONG disabledId = 907;
constexpr ULONG messageId = 908;
constexpr ULONG redTextId = 910;
constexpr ULONG secondCheckId = 911;
constexpr ULONG minutesId = 912;
constexpr ULONG pictureIconId = 913;
constexpr ULONG errorIconId = 914;
constexpr ULONG informationIconId = 915;
constexpr ULONG groupId = 920;
constexpr ULONG pictureButtonId = ID_START;  // a button's picture carries the button's id

constexpr ULONG containerFrameId = 950;
constexpr ULONG containerId = 951;

constexpr ULONG textStyle = WS_VISIBLE | WS_GROUP | SS_TEXT;
constexpr ULONG buttonStyle = WS_VISIBLE | WS_TABSTOP;
constexpr ULONG checkStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr ULONG iconStyle = WS_VISIBLE | WS_GROUP | SS_ICON;

constexpr DialogItem probeItems[] = {
    {checkId, checkBox, 96, 128, 70, 10, checkStyle, "~Check"},
    {secondCheckId, checkBox, 96, 116, 70, 10, checkStyle, "Second"},
    {spinId, spinButton, 96, 98, 32, 12, buttonStyle | WS_GROUP | SPBS_MASTER | SPBS_NUMERICONLY,
     ""},
    {minutesId, staticText, 132, 100, 20, 8, textStyle, "Min"},
    {labelId, staticText, 96, 80, 80, 8, textStyle, "Left and top"},
    {redTextId, staticText, 96, 70, 80, 8, textStyle | DT_VCENTER, ""},
    {pictureIconId, staticIcon, 180, 112, 20, 16, iconStyle, "", ID_PRODUCTICON},
    {informationIconId, staticIcon, 180, 92, 20, 16, iconStyle, "", SPTR_ICONINFORMATION},
    {errorIconId, staticIcon, 206, 92, 20, 16, iconStyle, "", SPTR_ICONERROR},
    {groupId, groupBox, 90, 64, 144, 80, WS_VISIBLE | WS_GROUP | SS_GROUPBOX, ""},
    {listId, listBox, 6, 40, 80, 104, buttonStyle, ""},
    {okId, pushButton, 6, 5, 40, 14, buttonStyle | BS_DEFAULT, "~Ok"},
    {otherId, pushButton, 50, 5, 40, 14, buttonStyle, "Other"},
    {disabledId, pushButton, 94, 5, 44, 14, buttonStyle | WS_DISABLED, "Disabled"},
    {messageId, pushButton, 142, 5, 44, 14, buttonStyle, "Message"},
    {pictureButtonId, pushButton, 200, 4, 29, 22, buttonStyle, ""},
};

// 240 x 150 dialog units, 20 pixels below the top of a 768-pixel desktop.
constexpr DialogTemplate probeDialog{
    {probeDialogId, frame, 10, 224, 240, 150, 0x94000080, "Probe"},
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON,
    probeItems,
};

const ResourceTable& probeResources() {
  static std::vector<const DialogTemplate*> dialogs = [] {
    std::vector<const DialogTemplate*> all{&probeDialog};
    for (const DialogTemplate* dialog : programResources().dialogs) {
      all.push_back(dialog);
    }
    return all;
  }();
  static const ResourceTable table{dialogs, programResources().pointers};
  return table;
}

// --- what the test reads

template <class... Fields>
void report(std::string_view what, const Fields&... fields) {
  std::cout << what;
  ((std::cout << ' ' << fields), ...);
  std::cout << std::endl;
}

// Prints every message of the frames it handles; a close goes on to the frame's own handling.
class MessagePrinter : public IHandler {
 public:
  Boolean dispatchHandlerEvent(IEvent& event) override {
    switch (event.eventId()) {
      case WM_COMMAND:
        return command(event, lowWord(event.parameter1()));
      case WM_CONTROL:
        return control(lowWord(event.parameter1()), highWord(event.parameter1()),
                       event.parameter2());
      case WM_TIMER:
        return tick(event.handle());
      case WM_CLOSE:
        report("CLOSE", WindowSystem::instance().record(event.handle()).id);
        return false;
      default:
        return false;
    }
  }

 private:
  Boolean command(IEvent& event, ULONG id) {
    report("COMMAND", id);
    if (id == messageId) {
      // The timer's messages must keep coming while the box runs its modal loop.
      ticks_ = 0;
      WinStartTimer(IThread::current().anchorBlock(), event.handle(), tickTimerId, 100);
      IMessageBox box(event.window());
      box.setTitle("Probe Message");
      report("MESSAGEBOX", box.show("The dialog takes no input\nwhile this box is open.",
                                    MB_OK | MB_INFORMATION | MB_MOVEABLE));
    }
    return true;
  }

  Boolean control(ULONG id, ULONG notification, HWND window) {
    const WindowRecord& source = WindowSystem::instance().record(window);
    if (source.kind == listBox && notification == LN_SELECT) {
      report("SELECT", id, source.selection);
    } else if (source.kind == listBox && notification == LN_ENTER) {
      report("ENTER", id);
    } else if (source.kind == checkBox) {
      report("CHECK", id, source.checked ? 1 : 0);
    }
    return true;
  }

  Boolean tick(HWND frame) {
    report("TICK", ++ticks_);
    if (ticks_ == ticksPerMessageBox) {
      WinStopTimer(IThread::current().anchorBlock(), frame, tickTimerId);
    }
    return true;
  }

  static constexpr ULONG tickTimerId = 1;
  static constexpr int ticksPerMessageBox = 3;
  int ticks_ = 0;
};

// Shows through the real screen and reports where controls stand and the changes that post no
// message.
class WatchingScreen : public IScreen {
 public:
  explicit WatchingScreen(IScreen& shown) : shown_(shown) {}

  void windowCreated(HWND window) override {
    shown_.windowCreated(window);
    const WindowRecord& created = WindowSystem::instance().record(window);
    if (created.kind != frame) {
      report("PLACE", created.id, created.bounds.left, created.bounds.top, created.bounds.width,
             created.bounds.height);
    }
  }
  void windowDestroyed(HWND window) override { shown_.windowDestroyed(window); }
  void waitForInput(std::optional<IClock::time_point> deadline) override {
    shown_.waitForInput(deadline);
  }
  ISize desktopSize() const override { return shown_.desktopSize(); }
  IPoint pointerPosition() const override { return shown_.pointerPosition(); }

  void windowChanged(HWND window, WindowAspect aspect) override {
    shown_.windowChanged(window, aspect);
    const WindowRecord& changed = WindowSystem::instance().record(window);
    if (aspect == WindowAspect::text && changed.kind == spinButton) {
      auto [last, isNew] = lastText_.try_emplace(window, changed.text);
      if (isNew || last->second != changed.text) {
        last->second = changed.text;
        report("TEXT", changed.id, changed.text);
      }
    } else if (aspect == WindowAspect::selection && changed.kind == container) {
      report("ROW", changed.id, changed.container.selectedRow);
    }
  }

 private:
  IScreen& shown_;
  std::map<HWND, std::string> lastText_;
};

// --- a container in details view

class SampleRow : public ICnrObj {
 public:
  SampleRow(const char* name, const char* value, const char* note)
      : ICnrObj(name), name_(name), value_(value), note_(note) {}
  IString name_;
  IString value_;
  IString note_;
};

struct SampleColumn {
  IString SampleRow::*field;
  const char* heading;
  ULONG separators;
};

ICnrCtl* makeDetailsView(IFrameWindow& frame, ULONG id, const std::vector<SampleColumn>& columns,
                         const std::vector<std::vector<const char*>>& rows) {
  auto* container = new ICnrCtl(id, &frame, &frame);
  container->setSingleSelection();
  std::vector<IContainerColumn*> made;
  for (const SampleColumn& sample : columns) {
    auto* column = new IContainerColumn(sample.field);
    column->setHeadingText(sample.heading);
    column->showSeparators(sample.separators);
    container->addColumn(column);
    made.push_back(column);
  }
  for (IContainerColumn* column : made) {
    column->justifyData(IContainerColumn::top, IContainerColumn::right);
  }
  for (const std::vector<const char*>& cells : rows) {
    container->addObject(new SampleRow(cells.at(0), cells.at(1), cells.at(2)));
  }
  container->showDetailsView();
  frame.setClient(container);
  container->setFocus();
  return container;
}

constexpr ULONG bothSeparators =
    IContainerColumn::verticalSeparator | IContainerColumn::horizontalSeparator;

void placeFrame(IWindow& frame, int left, int top) {
  IRectangle bounds = frame.rect();
  WindowSystem::instance().setBounds(frame.handle(),
                                     IRectangle{left, top, bounds.width, bounds.height});
}

void resizeFrame(IWindow& frame, int width, int height) {
  IRectangle bounds = frame.rect();
  WindowSystem::instance().setBounds(frame.handle(),
                                     IRectangle{bounds.left, bounds.top, width, height});
}

// --- the two sets of windows

int runProbe() {
  IFrameWindow dialog(probeDialogId);
  dialog.setIcon(PTR_PROGRAM);
  IListBox list(listId, &dialog);
  for (const char* item : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel",
                           "India", "Juliett", "Kilo", "Lima", "Mike"}) {
    list.add(IListBox::end, item);
  }
  list.select(0);
  IStaticText redText(redTextId, &dialog);
  redText.setForegroundColor(IColor(IColor::red));
  redText.setText("Tarvolo 2.0");
  ICheckBox(secondCheckId, &dialog).select();
  INumericSpinButton spin(spinId, &dialog);
  spin.setRange(IRange(1, 999));
  spin.setLimit(3);
  spin.setText("5");
  IGraphicPushButton(pictureButtonId, &dialog).setGraphic(pictureButtonId);

  IFrameWindow details(containerFrameId, IWindow::desktopWindow(), &dialog,
                       IFrameWindow::noDialogResource);
  ITitle(&details).setText("Probe Container");
  details.setIcon(PTR_PROGRAM);
  placeFrame(details, 460, 20);
  resizeFrame(details, 420, 200);
  ICnrCtl* container =
      makeDetailsView(details, containerId,
                      {{&SampleRow::name_, "Name", bothSeparators},
                       {&SampleRow::value_, "Value", bothSeparators},
                       {&SampleRow::note_, "Note", IContainerColumn::horizontalSeparator}},
                      {{"first", "1", "one"},
                       {"second", "22", "two"},
                       {"third", "333", "three (long note)"},
                       {"fourth", "4444", "four"}});

  MessagePrinter printer;
  printer.handleEventsFor(&dialog);
  printer.handleEventsFor(&details);
  details.show();
  dialog.show();
  dialog.setFocus();
  report("READY");
  IApplication::current().run();
  delete container;
  return 0;
}

int runProgramWindows() {
  IFrameWindow meter(ID_METERWINDOW);
  ITitle(&meter).setText("Tarvolo 2.0 [0.48 DM]");
  meter.setIcon(PTR_PROGRAM);
  placeFrame(meter, 20, 20);
  for (ULONG button : {ID_START, ID_STOP, ID_LOG, ID_INFO, ID_SETUP, ID_EXIT}) {
    IGraphicPushButton(button, &meter).setGraphic(button);
  }
  IPushButton(ID_START, &meter).disable();
  IListBox zones(ID_ZONELIST, &meter);
  for (const char* zone : {"Ort/City Bereich", "Regio 50", "Regio 200", "Fern", "Mobil D1"}) {
    zones.add(IListBox::end, zone);
  }
  zones.select(0);
  zones.disable();
  const std::pair<ULONG, const char*> values[] = {
      {ID_DURATIONFIELD, "00:05:15"},   {ID_UNITRESTFIELD, "00:45"},      {ID_COSTFIELD, "0.48 DM"},
      {ID_SECONDSPERUNITFIELD, "90.0"}, {ID_PRICEPERMINUTEFIELD, "0.08"},
  };
  for (const auto& [field, text] : values) {
    IStaticText value(field, &meter);
    value.setForegroundColor(IColor(IColor::red));
    value.setText(text);
  }

  IFrameWindow setup(ID_SETUPDIALOG, IWindow::desktopWindow(), &meter);
  placeFrame(setup, 400, 20);
  ICheckBox(ID_ACOUSTICALARM, &setup).select();
  ICheckBox(ID_LOGENABLED, &setup).select();
  INumericSpinButton minutes(ID_ALARMMINUTES, &setup);
  minutes.setRange(IRange(1, 999));
  minutes.setLimit(3);
  minutes.setText("15");

  IFrameWindow info(ID_INFODIALOG, IWindow::desktopWindow(), &meter);
  placeFrame(info, 20, 240);
  IStaticText product(ID_PRODUCTTEXT, &info);
  product.setForegroundColor(IColor(IColor::red));
  product.setText("Tarvolo 2.0");

  IFrameWindow log(ID_LOGWINDOW, IWindow::desktopWindow(), &meter, IFrameWindow::noDialogResource);
  ITitle(&log).setText("Detail Modus");
  log.setIcon(PTR_PROGRAM);
  placeFrame(log, 360, 300);
  resizeFrame(log, 600, 160);
  // The call log's six columns, squeezed into the sample row's three fields.
  ICnrCtl* container =
      makeDetailsView(log, ID_LOGCONTAINER,
                      {{&SampleRow::name_, "Datum", bothSeparators},
                       {&SampleRow::value_, "Einheiten", bothSeparators},
                       {&SampleRow::note_, "Zone", IContainerColumn::horizontalSeparator}},
                      {{"14.03.1997", "4 (0.48 DM)", "Ort/City Bereich"},
                       {"14.03.1997", "12 (1.44 DM)", "Fern"},
                       {"15.03.1997", "1 (0.12 DM)", "Mobil D1"}});

  MessagePrinter printer;
  printer.handleEventsFor(&meter);
  for (IFrameWindow* frame : {&meter, &setup, &info, &log}) {
    frame->show();
  }
  report("READY");
  IApplication::current().run();
  delete container;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  FltkScreen screen("tarvolo");
  WatchingScreen watching(screen);
  WindowSystem::instance().useScreen(&watching);
  IResourceLibrary::use(probeResources());
  std::string mode = argc > 1 ? argv[1] : "";
  int result = mode == "program" ? runProgramWindows() : runProbe();
  WindowSystem::instance().useScreen(nullptr);
  return result;
}
