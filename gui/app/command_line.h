#pragma once

#include <iosfwd>
#include <string>

namespace ostrel {

// What `ostrel ARGS` asks for. Read before Qt starts, so that --help,
// --version and a mistyped option are answered without a display.
struct CommandLine {
  enum class Action { kWindow, kReport, kHelp, kVersion, kUsageError };
  Action action = Action::kWindow;
  std::string file;   // kWindow: the file to open; empty for the title window
  std::string error;  // kUsageError: what is wrong, without the program's name
};

// The options of Qt itself (-platform NAME, -style=NAME, --reverse, ...) are
// passed over for QApplication to take; any other argument beginning with '-'
// is a usage error, as is a second FILE. `--` ends the options.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Answers kHelp and kVersion on `out` (status 0) and kUsageError with the
// usage on `err` (status 1). Not for kWindow or kReport.
int AnswerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace ostrel
