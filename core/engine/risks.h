#pragma once

#include "core/method/method.h"
#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Every risk component N x P x L of the structure and of the lines, and the
// totals with their direct and indirect parts.
void ComputeRisks(Assessment& a, const Choices& c, const Method& m);

// The flashes to the adjacent structure that reach the structure along power
// line 1: NDa, or none without that line where the method reads it so.
double AdjacentFlashesOnLine1(double NDa, bool line1Present, const Method& m);

}  // namespace ostrel
