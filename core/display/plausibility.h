#pragma once

#include <string>
#include <vector>

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Inputs that are allowed but look like a slip: an Ng of 0 makes every risk 0
// and the structure "protected", a probability per year above one means an
// input is out of scale. Never blocking; the pages and the summary list them
// after the results are computed.
std::vector<std::string> PlausibilityWarnings(const Assessment& a, const Choices& c);

}  // namespace ostrel
