#include "files/calllog.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/streams/ClassicStream.h"
#include "tariffs/TariffZones.h"

namespace {

// A new log is an ordinary file: read and write for its owner, read for others (umask applies).
constexpr int newLogRights = 0644;

// How long Stop waits for another program that keeps the log locked. The window waits meanwhile,
// and that program may keep it for as long as it likes: after this the line goes in without the
// lock rather than not at all. Written in one write at the end of the file (O_APPEND), it stays
// whole beside other appenders on the same machine; on a network file system a write from another
// machine may fall into it, as where the file system has no locks at all.
constexpr auto lockPatience = std::chrono::seconds(1);

// The log opened for appending as text, locked against other appenders while it is open.
class logappender : public classic::ofstream {
 public:
  logappender() : classic::ofstream(calllog::fileName, app, newLogRights, lockPatience) {}

  // A last byte that cannot be read (a log that may only be written) may end a line or not: the
  // new line then starts on a line of its own, at the cost of an empty line at most.
  bool endsWithCompleteLine() const {
    const int last = lastByteOfFile();
    return last == classic::filebuf::endOfFile || last == '\n';
  }

  // Appends `text` in one write and has it reach the disk. When any of that fails the log is cut
  // back to its length before, so that it holds whole lines only (a full disk leaves no piece);
  // but a line another program has appended since stays, and with it what came before it.
  bool appendWhole(const std::string& text) {
    if (!markEnd()) {
      return false;
    }
    write(text.data(), text.size());
    syncToDisk();
    if (fail()) {
      takeBackToMark();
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

void calllog::readLines(const std::function<void(std::string_view)>& eachLine) {
  classic::ifstream file(fileName);
  if (file.fail()) {
    return;
  }
  // Room for one character more than the longest line: a read that fills it has met a longer one,
  // and only such a read puts its closing NUL in the last place, over the mark left there.
  char buffer[maxLineLength + 2];
  char& overlongMark = buffer[sizeof buffer - 1];
  bool inOverlongLine = false;
  for (overlongMark = 1; file.getline(buffer, sizeof buffer); overlongMark = 1) {
    if (overlongMark == '\0') {
      inOverlongLine = true;  // the line goes on after this read
    } else if (inOverlongLine) {
      inOverlongLine = false;  // its rest, up to the line end
    } else {
      eachLine(std::string_view(buffer));
    }
  }
  file.close();
}

std::optional<logfields> parseLogLine(std::string_view line) {
  std::string_view rest = line;
  std::array<std::string_view, 6> cut;  // date, begin, end, seconds, units, cost
  for (std::string_view& field : cut) {
    const auto taken = takeField(rest);
    if (!taken) {
      return std::nullopt;
    }
    field = *taken;
  }
  const auto offsetOf = [&](std::string_view field) {
    return static_cast<std::size_t>(field.data() - line.data());
  };
  // The row's texts one after another, each closed by a NUL, in one string whose parts the fields
  // are: a row costs one piece of storage for all its characters. The line up to the units stays
  // as it is but for its commas; then come " (", the cost, ")" and the zone.
  const std::size_t unitsEnd = offsetOf(cut[4]) + cut[4].size();
  const std::size_t zoneStart = unitsEnd + 2 + cut[5].size() + 2;
  const IString texts = IString::filled(zoneStart + rest.size(), [&](char* out) {
    std::memcpy(out, line.data(), unitsEnd);
    for (std::size_t field = 0; field <= 3; ++field) {
      out[offsetOf(cut[field]) + cut[field].size()] = '\0';
    }
    out += unitsEnd;
    *out++ = ' ';
    *out++ = '(';
    std::memcpy(out, cut[5].data(), cut[5].size());
    out += cut[5].size();
    *out++ = ')';
    *out++ = '\0';
    std::memcpy(out, rest.data(), rest.size());
  });
  logfields fields;
  for (std::size_t field = 0; field <= 3; ++field) {
    fields[field] = texts.subString(offsetOf(cut[field]) + 1, cut[field].size());
  }
  fields[4] = texts.subString(offsetOf(cut[4]) + 1, zoneStart - 1 - offsetOf(cut[4]));
  fields[6] = texts.subString(zoneStart + 1, rest.size());  // position 5 stays empty
  return fields;
}
