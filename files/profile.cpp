#include "files/profile.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include "files/dbstream.h"
#include "platform/base/IException.h"

static_assert(std::is_same_v<std::int32_t, int>, "a setting is read and written as an int record");

namespace {

// Read and write, created empty when missing, never emptied.
constexpr int profileMode = classic::ios::in | classic::ios::out | classic::ios::binary;
constexpr int readOnlyMode = classic::ios::in | classic::ios::binary;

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
  try {
    dbstream stream(fileName, profileMode, classic::filebuf::openprot);
    stream << source.alarmMinutes << source.acousticAlarm << source.alarmMessage
           << source.tonePerUnit << source.logEnabled;
    // The bytes reach the file only here, so a full disk shows only now; and they must reach
    // the disk before the program ends, which may be just before the power goes.
    const bool synced = !stream.syncToDisk().fail();
    stream.close();
    return synced && !stream.fail();
  } catch (const IException&) {
    return false;
  }
}
