#pragma once

#include <string>

#include "core/session/session.h"

namespace ostrel {

// Page 4.1 hides the groups of power line 1 when it is "None", since showing
// them would suggest a line. Yet the adjacent structure stands at the far end
// of line 1, and flashes to it still count with line 1's transformer, apparatus
// and screen resistance. This says so, with the values; empty when nothing
// hidden counts.
std::string HiddenLineValuesNote(const Session& s, char decimalSeparator = '.');

}  // namespace ostrel
