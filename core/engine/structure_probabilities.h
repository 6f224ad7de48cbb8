#pragma once

#include "core/method/method.h"
#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// PC, ru, PA, KMS, PMS, PM and, per line, PLD, PV, PW, PU, PLI and PZ.
void ComputeStructureProbabilities(Assessment& a, const Choices& c, const Method& m);

// Probability of failure of internal systems from a flash near the structure,
// as a function of the screening factor KMS.
double InterpolatePMS(double KMS);

// Table values by withstand voltage Uw (kV) and screen resistance Rs (ohm/km).
// A Uw outside 1.5, 2.5, 4, 6 selects no row: `unchanged` comes back.
double LookupPLD(double Uw, double Rs, double unchanged);
double LookupPLI(double Uw, double Rs, double unchanged);
// PLI of a line without a screen, by Uw alone.
double LookupUnscreenedPLI(double Uw, double unchanged);

// The SPDs cap a probability at PSPD: by the original rule only with "Better
// protection characteristics", by the standard's reading at every level.
double SpdRuleApplied(double x, const Assessment& a, const Choices& c, const Method& m);

}  // namespace ostrel
