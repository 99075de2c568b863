#include "files/calllog.h"

#include <cstdint>
#include <string_view>

#include "platform/ClassicStream.h"
#include "tariffs/TariffZones.h"

namespace {

// A new log is an ordinary file: read and write for its owner, read for others (umask applies).
constexpr int newLogRights = 0644;

// The log opened for appending as text; it can tell whether the text already there ends with a
// complete line.
class logappender : public classic::ofstream {
 public:
  logappender() : classic::ofstream(calllog::fileName, app, newLogRights) {}

  bool endsWithCompleteLine() const {
    const int last = lastByteOfFile();
    return last == -1 || last == '\n';  // -1: empty, or nothing that can be looked at
  }
};

// Cuts `rest` at its first comma: the text before it, and `rest` becomes the text after it.
std::optional<std::string_view> takeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

IString text(std::string_view bytes) {
  return IString(bytes.data(), bytes.size());
}

}  // namespace

IString calllog::formatLine(const IString (&record)[7], long costPfennig, const IString& costText) {
  const std::uint32_t units = static_cast<std::uint32_t>(costPfennig) / unitPricePfennig;
  return record[0] + "," + record[1] + "," + record[2] + "," + record[3] + "," +
         IString(static_cast<unsigned long>(units)) + "," + costText + " DM" + "," + record[6];
}

bool calllog::appendLine(const IString& line) {
  logappender file;
  if (file.fail()) {
    return false;
  }
  if (!file.endsWithCompleteLine()) {
    file.put('\n');  // a hand-edited last line would otherwise swallow this one in its zone
  }
  file.write(line.c_str(), line.length());
  file.put('\n');
  const bool written = !file.fail();
  file.close();
  return written && !file.fail();
}

void calllog::readLines(const std::function<void(const IString&)>& eachLine) {
  classic::ifstream file(fileName);
  if (file.fail()) {
    return;
  }
  char buffer[maxLineLength + 1];
  while (file.getline(buffer, sizeof buffer)) {
    eachLine(IString(buffer));
  }
  file.close();
}

std::optional<logfields> parseLogLine(IString line) {
  std::string_view rest = line.str();
  logfields fields;
  for (std::size_t position = 0; position <= 4; ++position) {
    const auto field = takeField(rest);
    if (!field) {
      return std::nullopt;
    }
    fields[position] = text(*field);
  }
  const auto cost = takeField(rest);
  if (!cost) {
    return std::nullopt;
  }
  fields[4] = fields[4] + " (" + text(*cost) + ")";
  fields[6] = text(rest);
  return fields;
}
