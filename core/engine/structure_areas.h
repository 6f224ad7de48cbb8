#pragma once

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// Shapes of a structure, as the shape option groups number them.
enum StructureShape { kFlatRoof = 0, kGabledRoof = 1, kCylindrical = 2, kComplexShape = 3 };

// Sources of the ground flash density, as the Ng source option group numbers them.
enum NgSource { kTypedNg = 0, kTypedTd = 1, kCountyList = 2 };

void ComputeNg(Assessment& a, const Choices& c);
void ComputeAdb(Assessment& a, const Choices& c);
void ComputeAm(Assessment& a, const Choices& c);
void ComputeAda(Assessment& a, const Choices& c);

}  // namespace ostrel
