#pragma once

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Every risk component N x P x L of the structure and of the lines, and the
// totals with their direct and indirect parts.
void ComputeRisks(Assessment& a, const Choices& c);

}  // namespace ostrel
