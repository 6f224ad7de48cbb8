#pragma once

#include "core/record/assessment.h"

namespace ostrel {

void ComputeLossFactorsType1(Assessment& a);  // human life
void ComputeLossFactorsType2(Assessment& a);  // essential public services, also of the lines
void ComputeLossFactorsType3(Assessment& a);  // cultural heritage
void ComputeLossFactorsType4(Assessment& a);  // economic, also of the lines

}  // namespace ostrel
