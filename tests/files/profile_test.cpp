#include "files/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/files/fulldisk.h"
#include "tests/files/nonregularfiles.h"
#include "tests/files/scratchdirectory.h"

namespace {

constexpr const char* profileName = "TARVOKE.INI";

const settingsrecord allZero{};
const settingsrecord nonZero{1, 2, 3, 4, 5};

// The worked example: alarm after 15 minutes, acoustic alarm, tone per unit, log on.
const std::string workedExample =
    bytes({0x0F, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});

using profileFile = scratchdirectory;

TEST_F(profileFile, ProfileBytesAndSettingsCorrespond) {
  struct profileCase {
    settingsrecord values;
    std::string bytes;
  };
  const profileCase cases[] = {
      {{15, 1, 0, 1, 1}, workedExample},
      {{300, 0, 0, 0, 0}, bytes({0x2C, 1, 0, 0}) + std::string(16, '\0')},
      {{999, 0, 0, 0, 0}, bytes({0xE7, 3, 0, 0}) + std::string(16, '\0')},
      {allZero, std::string(20, '\0')},
      // Out of range values are kept as they are.
      {{-5, 7, 0, 0, 0}, bytes({0xFB, 0xFF, 0xFF, 0xFF, 7}) + std::string(15, '\0')},
      {{5000, 0, 0, 0, 7}, bytes({0x88, 0x13, 0, 0}) + std::string(12, '\0') + bytes({7, 0, 0, 0})},
  };
  for (const profileCase& c : cases) {
    std::filesystem::remove(profileName);
    ASSERT_TRUE(profile::save(c.values));
    EXPECT_EQ(readFile(profileName), c.bytes);
    settingsrecord loaded = nonZero;
    profile::load(loaded);
    EXPECT_EQ(loaded, c.values) << c.values.alarmMinutes;
    ASSERT_TRUE(profile::save(loaded));
    EXPECT_EQ(readFile(profileName), c.bytes);
  }
}

TEST_F(profileFile, MissingProfileIsCreatedEmptyAndLoadsAsZero) {
  settingsrecord loaded = nonZero;
  profile::load(loaded);
  EXPECT_EQ(loaded, allZero);
  ASSERT_TRUE(exists(profileName));
  EXPECT_EQ(readFile(profileName), "");
  EXPECT_EQ(permissions(profileName), 0600u);
}

TEST_F(profileFile, ShortProfileLoadsAsZeroAndIsFilledAtSave) {
  for (std::size_t length : {1u, 16u, 19u}) {
    writeFile(profileName, std::string(length, '\x01'));
    settingsrecord loaded = nonZero;
    profile::load(loaded);
    EXPECT_EQ(loaded, allZero) << length;  // the values read in full are dropped too
    ASSERT_TRUE(profile::save(loaded));
    EXPECT_EQ(readFile(profileName), std::string(20, '\0'));
  }
}

TEST_F(profileFile, LongerProfileKeepsItsTail) {
  const std::string tail = "0123456789";
  writeFile(profileName, workedExample + tail);
  settingsrecord loaded;
  profile::load(loaded);
  EXPECT_EQ(loaded, (settingsrecord{15, 1, 0, 1, 1}));
  ASSERT_TRUE(profile::save(allZero));
  EXPECT_EQ(readFile(profileName), std::string(20, '\0') + tail);
}

TEST_F(profileFile, ProfileThatCannotBeOpenedLoadsAsZeroAndRefusesTheSave) {
  ::alarm(20);  // a profile that waits for a pipe ends the test
  for (const nonregularfile& notAFile : nonRegularFiles) {
    notAFile.make(profileName);
    settingsrecord loaded = nonZero;
    profile::load(loaded);
    EXPECT_EQ(loaded, allZero) << notAFile.what;
    EXPECT_FALSE(profile::save(nonZero)) << notAFile.what;
    std::filesystem::remove(profileName);
  }
  ::alarm(0);
}

// A profile the user may only read still gives its settings; only the save at the end fails,
// and the file stays as it was.
TEST_F(profileFile, ReadOnlyProfileIsReadButNotChanged) {
  namespace fs = std::filesystem;
  struct readOnlyCase {
    const char* what;
    std::string content;
    settingsrecord loaded;
  };
  const readOnlyCase cases[] = {
      {"the worked example", workedExample, {15, 1, 0, 1, 1}},
      {"a longer profile", workedExample + "tail", {15, 1, 0, 1, 1}},
      {"a short profile", std::string(19, '\x01'), allZero},
  };
  writeFile(profileName, "");
  runAsUser([&] {
    for (const readOnlyCase& c : cases) {
      fs::permissions(profileName, fs::perms::owner_write, fs::perm_options::add);
      writeFile(profileName, c.content);
      fs::permissions(profileName,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      settingsrecord loaded = nonZero;
      profile::load(loaded);
      EXPECT_EQ(loaded, c.loaded) << c.what;
      EXPECT_FALSE(profile::save(nonZero)) << c.what;
      EXPECT_EQ(readFile(profileName), c.content) << c.what;
    }
  });
}

// A save that the disk stops part way is reported (the failure shows only when the buffer is
// written out), and what it wrote is put back: "not saved" leaves no mix of old and new settings.
TEST_F(profileFile, SaveOnAFullDiskIsReportedAndLeavesTheProfileAsItWas) {
  struct fullCase {
    const char* what;
    std::string before;
    rlim_t room;  // the size the profile may grow to
  };
  const fullCase cases[] = {
      {"room for half the settings", workedExample, 10},
      {"room for none", workedExample, 0},
      {"an empty profile", "", 10},
      {"a short profile", "\x07\x07\x07", 10},
      {"a longer profile", workedExample + "tail", 10},
  };
  for (const fullCase& c : cases) {
    writeFile(profileName, c.before);
    {
      const fulldisk full(c.room);
      EXPECT_FALSE(profile::save(nonZero)) << c.what;
    }
    EXPECT_EQ(readFile(profileName), c.before) << c.what;
  }
}

}  // namespace
