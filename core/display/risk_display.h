#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/display/result_rows.h"
#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// What the two risk pages write into the record: the display pairs of every
// risk and the verdicts.

// The display step of one risk: the mantissa field receives the value, then is split.
void DisplayValue(double value, double& mantissa, std::int16_t& exponent);

// True when a risk must be shown as too high.
bool Exceeds(double risk, double tolerable);

struct StructureVerdicts {
  std::array<bool, 4> exceeds{};  // loss types 1 to 4
};

// Loss types 1-3 and 4 against Rt4: what page 7.2 writes into the record, i.e. the
// display pairs of components, sums, totals and Rt4, and First..Fourth and All.
StructureVerdicts ShowStructureRisksRecord(Assessment& a);

struct ServiceVerdicts {
  std::array<bool, 6> exceeds{};  // Rj21, Rj41, Rj22, Rj42, Rj23, Rj43
};

// What page 7.3 writes into the record: All2 and the display pairs of the line
// components, sums and totals. Rt4_b and Rt4_p are read as the structure page left them.
ServiceVerdicts ShowServiceRisksRecord(Assessment& a);

// The three line frames of page 7.3 (power line 1, power line 2,
// telecommunication line): visible frames stack from the first top down, in line
// order, without gaps.
inline constexpr int kFirstLineFrameTop = 480;  // twips
inline constexpr int kLineFramePitch = 2400;    // twips

struct LineFrame {
  bool visible;
  int top;  // twips
};

std::array<LineFrame, 3> LineFrameLayout(const Choices& c);

}  // namespace ostrel
