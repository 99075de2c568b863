// Any bytes as the settings profile: loading never raises and gives either the first 20 bytes as
// five little-endian integers or all zeros; saving keeps everything from offset 20 on. Then the
// same bytes are read as a sequence of records of every kind until the stream refuses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "files/dbstream.h"
#include "files/profile.h"
#include "fuzz/scratchfile.h"
#include "platform/base/IException.h"

namespace {

std::int32_t littleEndianAt(const std::uint8_t* data, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t index = 4; index-- > 0;) {
    value = (value << 8) | data[offset + index];
  }
  return static_cast<std::int32_t>(value);
}

void checkProfile(const std::uint8_t* data, std::size_t size) {
  writeInput(profile::fileName, data, size);
  settingsrecord loaded{1, 2, 3, 4, 5};
  profile::load(loaded);
  settingsrecord expected{};
  if (size >= 20) {
    expected = {littleEndianAt(data, 0), littleEndianAt(data, 4), littleEndianAt(data, 8),
                littleEndianAt(data, 12), littleEndianAt(data, 16)};
  }
  require(loaded == expected, "load gives the first 20 bytes or zeros");

  require(profile::save(loaded), "save succeeds");
  const std::string saved = readWhole(profile::fileName);
  const std::string input(reinterpret_cast<const char*>(data), size);
  require(saved.size() == std::max<std::size_t>(size, 20), "save neither cuts nor grows past 20");
  if (size >= 20) {
    require(saved == input, "an unchanged profile is written back byte for byte");
  } else {
    require(saved == std::string(20, '\0'), "a short profile becomes twenty zero bytes");
  }
}

void readRecords(const std::uint8_t* data, std::size_t size) {
  writeInput(profile::fileName, data, size);
  dbstream stream(profile::fileName, classic::ios::in | classic::ios::binary, 0600);
  try {
    for (;;) {  // every record takes at least one byte, so the end of the file ends the loop
      IString text;
      int number;
      char bounded[8];
      float real;
      char single;
      long wide;
      stream >> text >> number >> bounded >> real >> single >> wide;
      require(text.length() <= size, "a string is no longer than the file");
      require(std::memchr(bounded, 0, sizeof bounded) != nullptr,
              "a bounded text ends in its array");
    }
  } catch (const IException&) {
    require(stream.fail(), "a raised transfer leaves the stream failed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkProfile(data, size);
  readRecords(data, size);
  return 0;
}
