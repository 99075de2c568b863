// One timer tick that repaints a window the way the meter's does: ten value fields with colour and
// text, then the title and the window-list entry. First on a frame of our own, then the real main
// window with a call running.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "meter/meterwindow.h"
#include "platform/base/IColor.h"
#include "platform/controls/ITextControl.h"
#include "platform/headless/HeadlessSession.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/IHandler.h"
#include "platform/window/ITitle.h"
#include "platform/window/Resources.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

constexpr ULONG benchDialogId = 800;
constexpr ULONG firstFieldId = 801;
constexpr ULONG tickTimerId = 1;
constexpr ULONG tickMilliseconds = 1000;
constexpr std::size_t fieldCount = 10;

// The value fields stand one above the other.
constexpr DialogItem field(int index) {
  DialogItem item{firstFieldId, WindowKind::staticText, 10, 10, 60, 8, WS_VISIBLE | SS_TEXT,
                  "00:00:00"};
  item.id += index;
  item.y += 10 * index;
  return item;
}
constexpr DialogItem benchItems[fieldCount] = {field(0), field(1), field(2), field(3), field(4),
                                               field(5), field(6), field(7), field(8), field(9)};
constexpr DialogTemplate benchDialog{
    {benchDialogId, WindowKind::frame, 10, 10, 160, 120, 0x94000080, "Bench"},
    FCF_TITLEBAR | FCF_SYSMENU,
    benchItems,
};
const DialogTemplate* const benchDialogs[] = {&benchDialog};
const ResourceTable benchResources{benchDialogs, {}};

// "hh:mm:ss" by hand: printf would cost as much as the window system's part of the tick.
IString clockText(long seconds) {
  char text[] = "00:00:00";
  const long parts[] = {seconds / 3600 % 100, seconds / 60 % 60, seconds % 60};
  for (int part = 0; part < 3; ++part) {
    text[3 * part] = static_cast<char>('0' + parts[part] / 10);
    text[3 * part + 1] = static_cast<char>('0' + parts[part] % 10);
  }
  return IString(text);
}

// A frame of ten value fields that a one-second timer repaints.
class TenFieldWindow : public IFrameWindow, public IHandler {
 public:
  TenFieldWindow()
      : IFrameWindow(benchDialogId),
        fields{{{firstFieldId + 0, this},
                {firstFieldId + 1, this},
                {firstFieldId + 2, this},
                {firstFieldId + 3, this},
                {firstFieldId + 4, this},
                {firstFieldId + 5, this},
                {firstFieldId + 6, this},
                {firstFieldId + 7, this},
                {firstFieldId + 8, this},
                {firstFieldId + 9, this}}} {
    addToWindowList();
    IHandler::handleEventsFor(this);
    WindowSystem::instance().startTimer(handle(), tickTimerId, tickMilliseconds);
  }
  ~TenFieldWindow() override { IHandler::stopHandlingEventsFor(this); }

  Boolean dispatchHandlerEvent(IEvent& event) override {
    if (event.eventId() != WM_TIMER || event.parameter1() != tickTimerId) {
      return false;
    }
    tick();
    return true;
  }

  long ticks = 0;

 private:
  void tick() {
    ++ticks;
    const IColor red(IColor::red);
    for (std::size_t index = 0; index < fields.size(); ++index) {
      fields[index].setForegroundColor(red);
      fields[index].setText(clockText(ticks + static_cast<long>(index)));
    }
    removeFromWindowList();
    title.setText(IString("Bench [") + clockText(ticks) + "]");
    addToWindowList();
  }

  ITitle title{this};
  std::array<IStaticText, fieldCount> fields;
};

void BM_TimerTickWithTenControls(benchmark::State& state) {
  IResourceLibrary::use(benchResources);
  HeadlessSession session;
  TenFieldWindow window;
  for (auto _ : state) {
    session.advanceSeconds(1);
    session.pump();
  }
  state.SetItemsProcessed(window.ticks);
}
BENCHMARK(BM_TimerTickWithTenControls);

// The main window writes its profile in the current directory: it runs in a fresh temporary one.
class TemporaryDirectory {
 public:
  TemporaryDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarvolo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::filesystem::filesystem_error("no temporary directory",
                                              std::error_code(errno, std::generic_category()));
    }
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }
  ~TemporaryDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

// The real main window after Start: one timer message is one second of the call.
void BM_MeterTick(benchmark::State& state) {
  TemporaryDirectory directory;
  IResourceLibrary::use(programResources());
  HeadlessSession session;
  meterwindow window(ID_METERWINDOW);
  window.show();
  session.system().inputClick(session.control(window.handle(), ID_START));
  session.pump();
  const std::int32_t startSeconds = window.elapsedSeconds;
  for (auto _ : state) {
    session.advanceSeconds(1);
    session.pump();
  }
  state.SetItemsProcessed(window.elapsedSeconds - startSeconds);
}
BENCHMARK(BM_MeterTick);

}  // namespace
