// The call-log window's rows from a log of 100 000 and of 1 000 000 calls, beside the reference:
// a plain std::getline pass over the same file. The window opens on the headless screen and is
// closed at once, so the figure is reading, splitting, making the rows and giving them back.
//   calllog_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "files/calllog.h"
#include "meter/logwindow.h"
#include "platform/headless/HeadlessSession.h"
#include "platform/window/IFrameWindow.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

namespace fs = std::filesystem;

// Calls as the meter logs them: a date, two times, seconds, units with the cost, a zone.
std::string logOf(long calls) {
  constexpr std::array zones = {"Ort/City Bereich", "Region 50km", "Fernzone", "D1",
                                "01901(2,3,5)-xxx", "Welt III",    "E-Plus!",  "Euro I"};
  std::string log;
  log.reserve(static_cast<std::size_t>(calls) * 64);
  char line[128];
  for (long call = 0; call < calls; ++call) {
    const long seconds = 1 + call * 7919 % 3600;
    const long units = 1 + seconds / 90;
    std::snprintf(line, sizeof line,
                  "%02ld.%02ld.1997,%02ld:%02ld:%02ld,%02ld:%02ld:%02ld,%ld,%ld,"
                  "%ld.%02ld DM,%s\r\n",
                  1 + call % 28, 1 + call % 12, 8 + call % 12, call % 60, call * 7 % 60,
                  9 + call % 12, call * 3 % 60, call * 11 % 60, seconds, units, units * 12 / 100,
                  units * 12 % 100, zones[static_cast<std::size_t>(call) % zones.size()]);
    log += line;
  }
  return log;
}

// A folder of its own for each size, holding the call log; the process works in it.
class LogFolder {
 public:
  explicit LogFolder(long calls)
      : folder_(fs::temp_directory_path() / ("tarvolo-calllog-bench-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(calls))) {
    fs::create_directories(folder_);
    std::ofstream(folder_ / calllog::fileName, std::ios::binary) << logOf(calls);
  }
  ~LogFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void enter() const { fs::current_path(folder_); }

 private:
  fs::path folder_;
};

const LogFolder& folderFor(long calls) {
  static std::map<long, std::unique_ptr<LogFolder>> folders;
  std::unique_ptr<LogFolder>& folder = folders[calls];
  if (!folder) {
    folder = std::make_unique<LogFolder>(calls);
  }
  return *folder;
}

void GetlineReference(benchmark::State& state) {
  folderFor(state.range(0)).enter();
  for (auto _ : state) {
    std::ifstream file(calllog::fileName);
    std::string line;
    std::size_t characters = 0;
    while (std::getline(file, line)) {
      characters += line.size();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CallLogWindowRows(benchmark::State& state) {
  folderFor(state.range(0)).enter();
  HeadlessSession session;
  IResourceLibrary::use(programResources());
  IFrameWindow owner(ID_METERWINDOW);
  owner.show();
  for (auto _ : state) {
    session.whenWaiting([&] { session.closeActive(); });
    delete new logwindow(&owner);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(GetlineReference)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(CallLogWindowRows)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
