// The cost of a command on its way through a frame's handler chain: sent at once, and posted
// through the message queue.

#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessSession.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/Resources.h"

namespace {

constexpr ULONG benchDialogId = 700;
constexpr ULONG okId = 701;

constexpr DialogItem benchItems[] = {
    {okId, WindowKind::pushButton, 10, 10, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, "~Ok"},
};
constexpr DialogTemplate benchDialog{
    {benchDialogId, WindowKind::frame, 10, 10, 160, 90, 0x94000080, "Bench"},
    FCF_TITLEBAR | FCF_SYSMENU,
    benchItems,
};
const DialogTemplate* const benchDialogs[] = {&benchDialog};
const ResourceTable benchResources{benchDialogs, {}};

// Looks at every command and passes it on.
class PassingHandler : public ICommandHandler {
 protected:
  Boolean onCommand(ICommandEvent&) override { return false; }
};

// Takes every command.
class TakingHandler : public ICommandHandler {
 public:
  long commands = 0;

 protected:
  Boolean onCommand(ICommandEvent&) override {
    ++commands;
    return true;
  }
};

// A frame with four command handlers: the three attached last pass a command on, the one attached
// first takes it, so every command is offered to all four.
struct FourHandlerFrame {
  FourHandlerFrame() {
    taker.handleEventsFor(&frame);
    for (PassingHandler& passer : passers) {
      passer.handleEventsFor(&frame);
    }
  }
  HWND handle() const { return frame.handle(); }

  IFrameWindow frame{benchDialogId};
  TakingHandler taker;
  PassingHandler passers[3];
};

void BM_DispatchThroughFourHandlers(benchmark::State& state) {
  IResourceLibrary::use(benchResources);
  HeadlessSession session;
  FourHandlerFrame frame;
  WindowSystem& system = session.system();
  for (auto _ : state) {
    benchmark::DoNotOptimize(system.sendMessage(frame.handle(), WM_COMMAND, okId));
  }
  state.SetItemsProcessed(frame.taker.commands);
}
BENCHMARK(BM_DispatchThroughFourHandlers);

// The same command posted, then dispatched from the queue: `range(0)` messages per dispatch.
void BM_PostAndDispatchThroughFourHandlers(benchmark::State& state) {
  IResourceLibrary::use(benchResources);
  HeadlessSession session;
  FourHandlerFrame frame;
  WindowSystem& system = session.system();
  const auto batch = state.range(0);
  for (auto _ : state) {
    for (auto message = 0; message < batch; ++message) {
      system.postMessage(frame.handle(), WM_COMMAND, okId);
    }
    system.dispatchPending();
  }
  state.SetItemsProcessed(frame.taker.commands);
}
BENCHMARK(BM_PostAndDispatchThroughFourHandlers)->Arg(1)->Arg(16);

}  // namespace
