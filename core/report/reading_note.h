#pragma once

#include <string>

#include "core/session/session.h"

namespace ostrel::report {

// While the original SPD rule is in force: what crediting SPDs of every level,
// as the standard reads it, would change in a verdict, in one line ("With SPDs
// credited at every level, R1 would be 3.1 × 10⁻⁶ (within)."); empty when no
// verdict would change or that reading is already in force. `walked` holds
// its results; it is walked again on a copy.
std::string SpdReadingNote(const Session& walked);

}  // namespace ostrel::report
