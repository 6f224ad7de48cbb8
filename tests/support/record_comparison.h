#pragma once

#include <string>

#include "core/record/assessment.h"

namespace ostrel::testing {

// Differences between two records as "name: a != b" lines, bit for bit (0 and
// -0 differ, a NaN equals the same NaN); empty when equal.
std::string RecordDifference(const Assessment& actual, const Assessment& expected);

}  // namespace ostrel::testing
