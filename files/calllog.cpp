#include "files/calllog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ClassicStream.h"
#include "tariffs/TariffZones.h"

namespace {

// A new log is an ordinary file: read and write for its owner, read for others (umask applies).
constexpr int newLogRights = 0644;

// The log opened for appending as text, locked against other appenders while it is open.
class logappender : public classic::ofstream {
 public:
  logappender() : classic::ofstream(calllog::fileName, app, newLogRights) {}

  bool endsWithCompleteLine() const {
    const int last = lastByteOfFile();
    return last == -1 || last == '\n';  // -1: empty, or nothing that can be looked at
  }

  // Appends `text` in one write and has it reach the disk. When any of that fails the log is cut
  // back to its length before, so that it holds whole lines only (a full disk leaves no piece).
  bool appendWhole(const std::string& text) {
    struct stat before;
    if (::fstat(descriptor(), &before) != 0) {
      return false;
    }
    write(text.data(), text.size());
    syncToDisk();
    if (fail()) {
      if (::ftruncate(descriptor(), before.st_size) == 0) {
        ::fsync(descriptor());
      }
      return false;
    }
    close();
    return !fail();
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
  // A hand-edited last line without its line end would otherwise swallow this one in its zone.
  std::string text(file.endsWithCompleteLine() ? 0 : 1, '\n');
  text.append(line.c_str(), line.length());
  text += '\n';
  return file.appendWhole(text);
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
