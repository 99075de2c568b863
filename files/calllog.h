#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/base/IString.h"

// The call log: one text line per logged call, seven comma-separated fields, CR LF at the end:
//   date,begin,end,seconds,units,cost DM,zone
// The zone comes last and may itself hold commas.
class calllog {
 public:
  static constexpr const char* fileName = "TARVOKE.DAT";
  // The longest line the reader takes; the program writes none nearly as long.
  static constexpr int maxLineLength = 252;

  // The line of a finished call, without its line end.
  static IString formatLine(const IString (&record)[7], long costPfennig, const IString& costText);
  // Appends one line (creating the log when missing) and has it reach the disk. Appenders in
  // other processes take turns; a program that keeps the log locked for more than about a second
  // is not waited for. False when the line did not get there; the log is then as it was (but for
  // a trailing Ctrl-Z), unless another program appended meanwhile: a line seen there stays,
  // one written without the lock in the moment of the cut goes with it.
  static bool appendLine(const IString& line);
  // Hands every line of the log to `eachLine`, in file order; a missing log has no lines.
  // A line longer than maxLineLength is no call of the log and is passed over whole, however
  // many commas it holds; a line ends at a NUL in it. The text is valid during the call only.
  static void readLines(const std::function<void(std::string_view)>& eachLine);
};

// One line split for the log view: date, begin, end, seconds, "units (cost)", empty, zone.
// The texts of one line share one piece of storage.
using logfields = std::array<IString, 7>;

// Splits a log line at its first six commas; nothing when it has fewer (a blank, damaged or
// hand-edited line).
std::optional<logfields> parseLogLine(std::string_view line);
