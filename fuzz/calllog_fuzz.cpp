// Any bytes as the call log: the lines come back as a plain splitter of the same bytes finds them
// (a longer line than 252 characters not at all), a line is a call exactly when it has six
// commas, and a call appended afterwards reads back as the last line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/calllog.h"
#include "fuzz/scratchfile.h"

namespace {

constexpr char endOfFileMark = 26;

// The lines of a log as a text file holds them, found the plain way: a last Ctrl-Z ends the file,
// CR LF is a line end as LF is, a last line needs no line end, a line longer than the reader takes
// is no line, and a line's text ends at a NUL in it.
std::vector<std::string> referenceLines(std::string_view bytes) {
  if (bytes.ends_with(endOfFileMark)) {
    bytes.remove_suffix(1);
  }
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (!(bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')) {
      text += bytes[at];
    }
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    if (end - start <= static_cast<std::size_t>(calllog::maxLineLength)) {
      const std::string line = text.substr(start, end - start);
      lines.push_back(line.substr(0, line.find('\0')));
    }
    start = end + 1;
  }
  return lines;
}

// The last line the log holds; checks every line and its split on the way.
std::string readAndSplitAll() {
  std::string last;
  calllog::readLines([&](std::string_view line) {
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
  std::vector<std::string> lines;
  calllog::readLines([&](std::string_view line) { lines.emplace_back(line); });
  require(lines == referenceLines(std::string_view(reinterpret_cast<const char*>(data), size)),
          "the log's lines are those a plain splitter finds");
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
