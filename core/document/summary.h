#pragma once

#include <string>

#include "core/session/session.h"

namespace ostrel {

// A readable account of the results: the risks against their tolerable values
// with verdicts, the verdict line, the components, areas and numbers of events.
std::string Summary(const Session& s);

}  // namespace ostrel
