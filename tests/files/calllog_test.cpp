#include "files/calllog.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/files/fulldisk.h"
#include "tests/files/nonregularfiles.h"
#include "tests/files/scratchdirectory.h"

// The disk of these tests: while `failingSync` is set, a sync first runs `beforeSyncFails` and
// then fails, as a network file system may report a full quota only at fsync. Otherwise a sync is
// the real one.
namespace {
std::atomic<bool> failingSync = false;
std::function<void()> beforeSyncFails;
}  // namespace

extern "C" int fsync(int descriptor) {
  if (failingSync) {
    if (beforeSyncFails) {
      beforeSyncFails();
    }
    errno = EIO;
    return -1;
  }
  static const auto realSync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return realSync(descriptor);
}

namespace {

constexpr const char* logName = "TARVOKE.DAT";

const std::string workedExample = "14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich";

TEST(calllogFormat, LineOfAFinishedCall) {
  struct lineCase {
    const char* what;
    IString record[7];
    long costPfennig;
    const char* costText;
    std::string line;
  };
  const lineCase cases[] = {
      {"worked example",
       {"14.03.1997", "10:15:30", "10:20:45", "315", "", "", "Ort/City Bereich"},
       48,
       "0.48",
       workedExample},
      {"Stop right after Start",
       {"14.03.1997", "10:15:30", "10:15:30", "0", "", "", "Ort/City Bereich"},
       12,
       "0.12",
       "14.03.1997,10:15:30,10:15:30,0,1,0.12 DM,Ort/City Bereich"},
      {"3661 seconds",
       {"14.03.1997", "10:15:30", "11:16:31", "3661", "", "", "Ort/City Bereich"},
       492,
       "4.92",
       "14.03.1997,10:15:30,11:16:31,3661,41,4.92 DM,Ort/City Bereich"},
      {"zone with commas",
       {"14.03.1997", "10:15:30", "10:20:45", "315", "", "", "01901(2,3,5)-xxx"},
       636,
       "6.36",
       "14.03.1997,10:15:30,10:20:45,315,53,6.36 DM,01901(2,3,5)-xxx"},
      {"past midnight: the date of the start",
       {"14.03.1997", "23:59:30", "00:01:00", "90", "", "", "Ort/City Bereich"},
       24,
       "0.24",
       "14.03.1997,23:59:30,00:01:00,90,2,0.24 DM,Ort/City Bereich"},
      {"no start recorded",
       {"", "", "10:20:45", "315", "", "", ""},
       48,
       "0.48",
       ",,10:20:45,315,4,0.48 DM,"},
  };
  for (const lineCase& c : cases) {
    EXPECT_EQ(calllog::formatLine(c.record, c.costPfennig, c.costText).str(), c.line) << c.what;
  }
  EXPECT_EQ(workedExample.size(), 59u);
}

TEST(calllogParse, SplitsAtTheFirstSixCommas) {
  struct parseCase {
    std::string line;
    logfields fields;
  };
  const parseCase cases[] = {
      {workedExample,
       {"14.03.1997", "10:15:30", "10:20:45", "315", "4 (0.48 DM)", "", "Ort/City Bereich"}},
      {"14.03.1997,10:15:30,10:20:45,2650,53,6.36 DM,01901(2,3,5)-xxx",
       {"14.03.1997", "10:15:30", "10:20:45", "2650", "53 (6.36 DM)", "", "01901(2,3,5)-xxx"}},
      {",,10:20:45,315,4,0.48 DM,", {"", "", "10:20:45", "315", "4 (0.48 DM)", "", ""}},
      {",,,,,,", {"", "", "", "", " ()", "", ""}},
      {" a , b ,c,d,e,f, zone ", {" a ", " b ", "c", "d", "e (f)", "", " zone "}},
  };
  for (const parseCase& c : cases) {
    const auto fields = parseLogLine(c.line);
    ASSERT_TRUE(fields.has_value()) << c.line;
    EXPECT_EQ(*fields, c.fields) << c.line;
  }
}

TEST(calllogParse, LineWithFewerThanSixCommasIsNoCall) {
  for (const char* line : {"", "garbage", "a,b,c,d,e,f", "14.03.1997,10:15:30,10:20:45,315,4"}) {
    EXPECT_FALSE(parseLogLine(line).has_value()) << line;
  }
}

class calllogFile : public scratchdirectory {
 protected:
  static std::vector<std::string> readAll() {
    std::vector<std::string> lines;
    calllog::readLines([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }
};

TEST_F(calllogFile, FirstCallCreatesTheLogWithOneLine) {
  ASSERT_TRUE(calllog::appendLine(workedExample.c_str()));
  EXPECT_EQ(readFile(logName), workedExample + "\r\n");
  EXPECT_EQ(permissions(logName), 0644u);
}

TEST_F(calllogFile, AppendingNeverChangesWhatIsThereExceptACtrlZOrAMissingLineEnd) {
  struct appendCase {
    const char* what;
    std::string before;
    std::string after;
  };
  const appendCase cases[] = {
      {"after the last line", "old\r\n", "old\r\nnew\r\n"},
      {"empty file", "", "new\r\n"},
      {"one trailing Ctrl-Z dropped", "old\r\n\x1A", "old\r\nnew\r\n"},
      {"hand-edited last line ends first", "old", "old\r\nnew\r\n"},
      {"Ctrl-Z after an unfinished line", "old\x1A", "old\r\nnew\r\n"},
      {"a bare line feed ends a line too", "old\n", "old\nnew\r\n"},
  };
  for (const appendCase& c : cases) {
    writeFile(logName, c.before);
    ASSERT_TRUE(calllog::appendLine("new")) << c.what;
    EXPECT_EQ(readFile(logName), c.after) << c.what;
  }
}

// Nothing but a regular file is a log: the line is refused (and not swallowed by a pipe), and
// the log view stays empty (rather than reading a device without end).
TEST_F(calllogFile, LogThatIsNoFileIsNeitherWrittenNorRead) {
  ::alarm(20);  // a log that waits for a pipe ends the test
  for (const nonregularfile& notAFile : nonRegularFiles) {
    notAFile.make(logName);
    EXPECT_FALSE(calllog::appendLine(workedExample.c_str())) << notAFile.what;
    EXPECT_EQ(readAll(), std::vector<std::string>{}) << notAFile.what;
    std::filesystem::remove(logName);
  }
  ::alarm(0);
}

// A disk that fills up in the middle of a line: the append is reported, and the log keeps whole
// lines only, so that the next line does not follow a piece of this one.
TEST_F(calllogFile, AFailedAppendLeavesTheLogAsItWas) {
  struct fullCase {
    const char* what;
    std::string before;
    std::size_t room;  // bytes the disk takes before it is full
  };
  const fullCase cases[] = {
      {"full in the middle of the line", "old\r\n", 8},
      {"full before the first byte", "old\r\n", 0},
      {"full in the middle of the first line", "", 8},
      {"full after the line end a last line lacked", "old", 2},
      {"full just before the new line end", "old\r\n", workedExample.size() + 1},
  };
  for (const fullCase& c : cases) {
    writeFile(logName, c.before);
    {
      const fulldisk full(c.before.size() + c.room);
      EXPECT_FALSE(calllog::appendLine(workedExample.c_str())) << c.what;
    }
    EXPECT_EQ(readFile(logName), c.before) << c.what;
    ASSERT_TRUE(calllog::appendLine("next")) << c.what;
    EXPECT_EQ(readFile(logName), c.before + (c.before == "old" ? "\r\n" : "") + "next\r\n")
        << c.what;
  }
}

// Two programs that append to one log at once: every line arrives whole, once, and no line end
// is added that a line of the other did not need.
TEST_F(calllogFile, TwoProgramsAppendingAtOnceLoseNothingAndAddNothing) {
  // Long lines cross the file's page boundaries often, where a look at the end of the file can
  // meet a line the other program is still writing.
  const std::string lineOf[] = {workedExample + std::string(3000, 'a'),
                                workedExample + std::string(2000, 'b')};
  constexpr int linesEach = 200;
  std::fflush(nullptr);
  pid_t writers[2];
  for (int writer = 0; writer < 2; ++writer) {
    writers[writer] = ::fork();
    ASSERT_NE(writers[writer], -1);
    if (writers[writer] == 0) {
      bool allWritten = true;
      for (int line = 0; line < linesEach; ++line) {
        allWritten = calllog::appendLine(lineOf[writer].c_str()) && allWritten;
      }
      ::_exit(allWritten ? 0 : 1);
    }
  }
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  int counted[2] = {0, 0};
  int others = 0;
  const std::string log = readFile(logName);
  for (std::size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    const std::string line = log.substr(start, end - start);
    if (line == lineOf[0]) {
      ++counted[0];
    } else if (line == lineOf[1]) {
      ++counted[1];
    } else {
      ++others;
    }
  }
  EXPECT_EQ(counted[0], linesEach);
  EXPECT_EQ(counted[1], linesEach);
  EXPECT_EQ(others, 0);
}

// Another program that keeps the log locked, as `flock TARVOKE.DAT sleep 60` does, until the test
// lets go (or, should the append wait for it, a while after).
class lockkeeper {
 public:
  explicit lockkeeper(const char* name) : descriptor_(::open(name, O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    keeper_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      letGo_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
      ::close(descriptor_);
    });
  }
  ~lockkeeper() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    letGo_.notify_one();
    keeper_.join();
  }
  // Whether the lock is still kept: a third open of the file cannot have it.
  static bool kept(const char* name) {
    const int other = ::open(name, O_RDONLY | O_CLOEXEC);
    const bool refused = ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(other);
    return refused;
  }

 private:
  int descriptor_;
  std::mutex mutex_;
  std::condition_variable letGo_;
  bool released_ = false;
  std::thread keeper_;
};

// The call is not lost and Stop is not held up while another program keeps the log locked: after
// a short wait the line goes in without the lock, whole, in one write at the end.
// A trailing Ctrl-Z stays then (the other program may be writing behind it), and the new line
// starts on a line of its own after it.
TEST_F(calllogFile, ALockKeptByAnotherProgramDoesNotHoldTheAppendUp) {
  struct lockedCase {
    std::string before;
    std::string after;
  };
  const lockedCase cases[] = {
      {"", workedExample + "\r\n"},
      {"old\r\n", "old\r\n" + workedExample + "\r\n"},
      {"old", "old\r\n" + workedExample + "\r\n"},
      {"old\r\n\x1a", "old\r\n\x1a\r\n" + workedExample + "\r\n"},
  };
  for (const lockedCase& c : cases) {
    SCOPED_TRACE(c.before);
    writeFile(logName, c.before);
    const lockkeeper other(logName);
    EXPECT_TRUE(calllog::appendLine(workedExample.c_str()));
    EXPECT_TRUE(lockkeeper::kept(logName));
    EXPECT_EQ(readFile(logName), c.after);
  }
}

// One byte through a pipe, the way two processes of a test wait for each other; false when none
// comes within ten seconds.
bool awaitSignal(int readEnd) {
  pollfd ready{readEnd, POLLIN, 0};
  char byte;
  return ::poll(&ready, 1, 10000) == 1 && ::read(readEnd, &byte, 1) == 1;
}

void sendSignal(int writeEnd) {
  EXPECT_EQ(::write(writeEnd, "!", 1), 1);
}

// A sync that fails once the line has gone in: the append is reported, and the line is taken
// back, but never a line that another program appended meanwhile (with it the failed line stays:
// the reader passes over such a line), nor anything while another program keeps the lock.
TEST_F(calllogFile, AFailedSyncTakesBackNothingButItsOwnLine) {
  const std::string before = "old\r\n";
  const std::string secondLine = "16.12.2026,10:00:00,10:00:01,1,1,0.12 DM,Nahbereich";
  int inSync[2];
  int goOn[2];
  ASSERT_EQ(::pipe(inSync), 0);
  ASSERT_EQ(::pipe(goOn), 0);

  {
    SCOPED_TRACE("alone: the log is as it was");
    writeFile(logName, before);
    failingSync = true;
    EXPECT_FALSE(calllog::appendLine(workedExample.c_str()));
    failingSync = false;
    EXPECT_EQ(readFile(logName), before);
  }
  {
    SCOPED_TRACE("another program keeps the lock: the line stays");
    writeFile(logName, before);
    const lockkeeper other(logName);
    failingSync = true;
    EXPECT_FALSE(calllog::appendLine(workedExample.c_str()));
    failingSync = false;
    EXPECT_EQ(readFile(logName), before + workedExample + "\r\n");
  }
  {
    // The first program holds the lock while its sync hangs; the second waits for the lock, goes
    // on without it, and logs its call; then the first one's sync fails.
    SCOPED_TRACE("another program appends while the sync hangs: both lines stay");
    writeFile(logName, before);
    std::fflush(nullptr);
    const pid_t first = ::fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
      beforeSyncFails = [&] {
        sendSignal(inSync[1]);
        awaitSignal(goOn[0]);
      };
      failingSync = true;
      ::_exit(calllog::appendLine(workedExample.c_str()) ? 1 : 0);
    }
    ASSERT_TRUE(awaitSignal(inSync[0])) << "the first program never reached its sync";
    EXPECT_TRUE(calllog::appendLine(secondLine.c_str()));
    sendSignal(goOn[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the failed sync was not reported";
    EXPECT_EQ(readFile(logName), before + workedExample + "\r\n" + secondLine + "\r\n");
  }
  for (int end : {inSync[0], inSync[1], goOn[0], goOn[1]}) {
    ::close(end);
  }
}

TEST_F(calllogFile, ReadOnlyLogIsReported) {
  writeFile(logName, "old\r\n");
  std::filesystem::permissions(logName, std::filesystem::perms::owner_read);
  runAsUser([] {
    EXPECT_FALSE(calllog::appendLine("new"));
    EXPECT_EQ(readFile(logName), "old\r\n");
  });
}

// A log the user may only write: its last byte cannot be read, so whether its last line is
// complete is not known. The new line starts on a line of its own, whatever the log ends with.
TEST_F(calllogFile, AWriteOnlyLogGetsTheNewLineOnALineOfItsOwn) {
  struct writeOnlyCase {
    const char* what;
    std::string before;
    std::string after;
  };
  const writeOnlyCase cases[] = {
      {"a last line without its line end", "old", "old\r\n" + workedExample + "\r\n"},
      {"a complete last line: an empty line between", "old\r\n",
       "old\r\n\r\n" + workedExample + "\r\n"},
      {"a trailing Ctrl-Z, which stays", "old\r\n\x1a", "old\r\n\x1a\r\n" + workedExample + "\r\n"},
      {"an empty log", "", workedExample + "\r\n"},
  };
  for (const writeOnlyCase& c : cases) {
    writeFile(logName, c.before);
    std::filesystem::permissions(logName, std::filesystem::perms::owner_write);
    runAsUser([&] {
      EXPECT_TRUE(calllog::appendLine(workedExample.c_str())) << c.what;
      std::filesystem::permissions(logName, std::filesystem::perms::owner_read);
      EXPECT_EQ(readFile(logName), c.after) << c.what;
    });
    std::filesystem::remove(logName);
  }
}

using lines = std::vector<std::string>;

TEST_F(calllogFile, ReadsEveryLineInFileOrder) {
  EXPECT_EQ(readAll(), lines{});  // no log at all
  EXPECT_FALSE(exists(logName));  // and reading made none

  const std::string long300(300, 'x');
  struct readCase {
    const char* what;
    std::string content;
    lines expected;
  };
  const readCase cases[] = {
      {"empty log", "", {}},
      {"oldest first", "first\r\nsecond\r\nthird\r\n", {"first", "second", "third"}},
      {"last line without line end", "first\r\nsecond", {"first", "second"}},
      {"blank line in between", "first\r\n\r\nthird\r\n", {"first", "", "third"}},
      {"a 300-character line is passed over whole",
       "first\r\n" + long300 + "\r\nlast\r\n",
       {"first", "last"}},
      {"a megabyte of commas is passed over whole",
       "first\r\n" + std::string(1 << 20, ',') + "\r\nlast\r\n",
       {"first", "last"}},
      {"exactly 252 characters are a line",
       std::string(252, 'y') + "\r\nz\r\n",
       {std::string(252, 'y'), "z"}},
      {"253 characters are not", std::string(253, 'y') + "\r\nz\r\n", {"z"}},
      {"an overlong last line without its line end", "first\r\n" + long300, {"first"}},
  };
  for (const readCase& c : cases) {
    writeFile(logName, c.content);
    EXPECT_EQ(readAll(), c.expected) << c.what;
  }
}

TEST_F(calllogFile, WrittenCallsComeBackAsRows) {
  const std::string zone17 = "14.03.1997,10:15:30,10:20:45,2650,53,6.36 DM,01901(2,3,5)-xxx";
  ASSERT_TRUE(calllog::appendLine(workedExample.c_str()));
  writeFile(logName, readFile(logName) + "\r\n");  // a blank line typed in by hand
  ASSERT_TRUE(calllog::appendLine(zone17.c_str()));
  std::vector<logfields> rows;
  calllog::readLines([&](std::string_view line) {
    if (auto fields = parseLogLine(line)) {
      rows.push_back(*fields);
    }
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][6], "Ort/City Bereich");
  EXPECT_EQ(rows[1][4], "53 (6.36 DM)");
  EXPECT_EQ(rows[1][6], "01901(2,3,5)-xxx");
}

}  // namespace
