#pragma once

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// PC, ru, PA, KMS, PMS, PM and, per line, PLD, PV, PW, PU, PLI and PZ.
void ComputeStructureProbabilities(Assessment& a, const Choices& c);

// Probability of failure of internal systems from a flash near the structure,
// as a function of the screening factor KMS.
double InterpolatePMS(double KMS);

// Table values by withstand voltage Uw (kV) and screen resistance Rs (ohm/km).
// A Uw outside 1.5, 2.5, 4, 6 selects no row: `unchanged` comes back.
double LookupPLD(double Uw, double Rs, double unchanged);
double LookupPLI(double Uw, double Rs, double unchanged);

// "Better protection characteristics" caps a probability at PSPD; no other SPD choice does.
double BetterSpdRule(double x, const Assessment& a, const Choices& c);

}  // namespace ostrel
