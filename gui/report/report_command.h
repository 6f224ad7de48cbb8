#pragma once

namespace ostrel {

// `ostrel --report OUT.pdf FILE`, argv[1] being "--report": writes the report
// of FILE to OUT.pdf without a display and returns the exit status: 0 written,
// 1 a usage or output error, 2 a refused file (its message on standard error).
int RunReportCommand(int argc, char** argv);

}  // namespace ostrel
