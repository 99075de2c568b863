#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

  // Runs body with a user's rights: root writes through read-only files, so as root the body runs
  // in a child process as "nobody", which then owns the directory and its files, as a user owns
  // their own. Without root it runs here. Failures in the child fail the test.
  void runAsUser(const std::function<void()>& body) {
    if (::geteuid() != 0) {
      body();
      return;
    }
    const passwd* user = ::getpwnam("nobody");
    ASSERT_NE(user, nullptr) << "no user \"nobody\" to drop root rights to";
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory_)) {
      ASSERT_EQ(::lchown(entry.path().c_str(), uid, gid), 0) << entry.path();
    }
    ASSERT_EQ(::chown(directory_.c_str(), uid, gid), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
          ::setresuid(uid, uid, uid) != 0) {
        std::fprintf(stderr, "cannot drop root rights\n");
        ::_exit(3);
      }
      try {
        body();
      } catch (...) {
        ADD_FAILURE() << "exception in the unprivileged run";
      }
      std::fflush(nullptr);
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run as \"nobody\" failed (its messages above), status " << status;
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

// Bytes from a list of values 0..255.
inline std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (int value : values) {
    result.push_back(static_cast<char>(value));
  }
  return result;
}
