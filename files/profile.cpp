#include "files/profile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "files/dbstream.h"
#include "platform/base/IException.h"

static_assert(std::is_same_v<std::int32_t, int>, "a setting is read and written as an int record");

namespace {

// Read and write, created empty when missing, never emptied.
constexpr int profileMode = classic::ios::in | classic::ios::out | classic::ios::binary;
constexpr int readOnlyMode = classic::ios::in | classic::ios::binary;
constexpr std::size_t profileSize = 20;

// The bytes a save writes over, as they are now: what a failed save puts back. Nothing when they
// cannot be read (a profile that went missing: the save makes a new one).
std::optional<std::string> bytesBeforeSave() {
  char bytes[profileSize];
  classic::fstream file(profile::fileName, readOnlyMode);
  file.read(bytes, sizeof bytes);
  if (!file.is_open() || file.bad()) {
    return std::nullopt;
  }
  return std::string(bytes, file.gcount());
}

// Writes the five settings and has them reach the disk; `written` tells how many bytes reached
// the file, also when that failed.
bool writeSettings(const settingsrecord& source, std::uint64_t& written) {
  std::optional<dbstream> stream;
  try {
    stream.emplace(profile::fileName, profileMode, classic::filebuf::openprot);
    *stream << source.alarmMinutes << source.acousticAlarm << source.alarmMessage
            << source.tonePerUnit << source.logEnabled;
    // The bytes reach the file only here, so a full disk shows only now; and they must reach
    // the disk before the program ends, which may be just before the power goes.
    const bool synced = !stream->syncToDisk().fail();
    written = stream->bytesWritten();
    stream->close();
    return synced && !stream->fail();
  } catch (const IException&) {
    written = stream ? stream->bytesWritten() : 0;
    return false;
  }
}

// Puts `before` back over the `written` bytes of a failed save, so that a save reported as failed
// leaves no mix of old and new settings (a file-size limit may stop it part way). The bytes went
// there once, so they go there again; when they do not, nothing more can be done.
void putBack(const std::string& before, std::uint64_t written) {
  if (written == 0) {
    return;
  }
  try {
    dbstream stream(profile::fileName, profileMode | classic::ios::nocreate,
                    classic::filebuf::openprot);
    stream.write(before.data(), std::min<std::uint64_t>(written, before.size()));
    stream.syncToDisk();
    if (written > before.size()) {
      stream.setFileSize(static_cast<long>(before.size()));  // the profile was shorter
      stream.syncToDisk();
    }
    stream.close();
  } catch (const IException&) {
  }
}

}  // namespace

void profile::load(settingsrecord& target) {
  try {
    std::optional<dbstream> stream;
    stream.emplace(fileName, profileMode, classic::filebuf::openprot);
    if (!stream->is_open()) {
      // A profile that may not be written still holds the settings; the save reports the rest.
      stream.emplace(fileName, readOnlyMode, classic::filebuf::openprot);
    }
    *stream >> target.alarmMinutes >> target.acousticAlarm >> target.alarmMessage >>
        target.tonePerUnit >> target.logEnabled;
    stream->close();
  } catch (const IException&) {
    target = settingsrecord{};  // also the values read before the failure
  }
}

bool profile::save(const settingsrecord& source) {
  const std::optional<std::string> before = bytesBeforeSave();
  std::uint64_t written = 0;
  if (writeSettings(source, written)) {
    return true;
  }
  if (before) {
    putBack(*before, written);
  }
  return false;
}
