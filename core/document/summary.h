#pragma once

#include <string>

#include "core/session/session.h"

namespace ostrel {

// A readable account of the results: the risks against their tolerable values
// with verdicts, the verdict line, the components, areas and numbers of events.
std::string Summary(const Session& s);

// "Method: IEC 62305-2:2006, SpdRule=every-level" and a line per rule that
// departs from the original program's reading, with its sentence; empty for
// the original rules, which every summary has always been computed by.
std::string MethodLines(const Method& m);

}  // namespace ostrel
