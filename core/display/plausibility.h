#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Inputs that are allowed but look like a slip: an Ng of 0 makes every risk 0
// and the structure "protected", a probability per year above one means an
// input is out of scale. Never blocking; the pages and the summary list them
// after the results are computed.
std::vector<std::string> PlausibilityWarnings(const Assessment& a, const Choices& c);

// How the summary and the report begin each warning's line.
inline constexpr std::string_view kWarningPrefix = "Warning: ";
// Added to the verdict line of page 7.2 when there is a warning.
inline constexpr std::string_view kCheckWarnings = "(check the warnings on page 7.1)";
// The heading of the list on page 7.1.
inline constexpr std::string_view kWarningsHeading = "Check these inputs:";

// The verdict line of page 7.2: protected or not, and where to look when an
// input looks like a slip.
std::string StructureVerdictLine(const Assessment& a, bool warned);

}  // namespace ostrel
