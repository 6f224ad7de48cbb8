#pragma once

#include "core/method/method.h"
#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Failure currents Ia1i, Ia2i and the probabilities P'B, P'C, P'V, P'W, P'Z of
// each line's own risk. Runs right after ComputeStructureProbabilities.
void ComputeLineProbabilities(Assessment& a, const Choices& c);

// Probability that a flash of the failure current Ia (kA) damages the line's
// apparatus; the result goes to `temp`.
void InterpolateFailureProbability(Assessment& a, double Ia);

// The curve itself.
double FailureProbability(double Ia);

// The whole probability step of the protection measures page, in its order.
void ComputeProbabilities(Assessment& a, const Choices& c, const Method& m);

}  // namespace ostrel
