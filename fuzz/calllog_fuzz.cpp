// Any bytes as the call log: a line comes back when it has at most 252 characters (a longer one
// not at all), a line is a call exactly when it has six commas, and a call appended afterwards
// reads back as the last line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/calllog.h"
#include "fuzz/scratchfile.h"

namespace {

constexpr char endOfFileMark = 26;

// The last line the log holds; checks every line and its split on the way.
std::string readAndSplitAll() {
  std::string last;
  calllog::readLines([&](std::string_view line) {
    require(line.length() <= calllog::maxLineLength, "a line fits the reader's buffer");
    require(line.find('\0') == std::string_view::npos, "a line ends at a NUL");
    const auto fields = parseLogLine(line);
    const std::string text(line);
    require(fields.has_value() == (std::count(text.begin(), text.end(), ',') >= 6),
            "a line is a call exactly when it has six commas");
    if (fields) {
      for (std::size_t position : {0u, 1u, 2u, 3u}) {
        require((*fields)[position].indexOf(',') == 0, "fields before the zone hold no comma");
      }
      require((*fields)[5].empty(), "position 5 stays empty");
      require(text.ends_with((*fields)[6].str()), "the zone is the rest of the line");
    }
    last = text;
  });
  return last;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeInput(calllog::fileName, data, size);
  readAndSplitAll();

  std::string before(reinterpret_cast<const char*>(data), size);
  if (before.ends_with(endOfFileMark)) {
    before.pop_back();  // the one mark that appending drops
  }
  const IString call("14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,01901(2,3,5)-xxx");
  require(calllog::appendLine(call), "appending succeeds");
  const std::string after = readWhole(calllog::fileName);
  require(after.starts_with(before), "appending keeps every byte that was there");
  require(after.ends_with(call.str() + "\r\n"), "the call ends the log");
  if (before.find(endOfFileMark) == std::string::npos) {
    require(readAndSplitAll() == call.str(), "the appended call reads back as the last line");
  }
  return 0;
}
