#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

// Each test runs in a fresh temporary directory as the current directory (the program opens its
// files by bare name), which is removed afterwards. The umask is 022 meanwhile.
class scratchdirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    std::filesystem::current_path(directory_);
    previousMask_ = ::umask(022);
  }

  void TearDown() override {
    ::umask(previousMask_);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
  mode_t previousMask_ = 022;
};

inline void writeFile(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

inline bool exists(const std::string& name) {
  return std::filesystem::exists(name);
}

inline unsigned permissions(const std::string& name) {
  struct stat status {};
  ::stat(name.c_str(), &status);
  return status.st_mode & 0777;
}

// Root writes through any permission bits; a test of a read-only file shows nothing then.
inline bool permissionsAreEnforced(const std::string& readOnlyName) {
  return ::access(readOnlyName.c_str(), W_OK) != 0;
}

// Bytes from a list of values 0..255.
inline std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (int value : values) {
    result.push_back(static_cast<char>(value));
  }
  return result;
}
