#pragma once

// The risks of a record worked out row by row from the table of risk
// components, reading only what each row says (its flashes, P, L, line, sum
// and part) and never the engine's precomputed sums, so that a fault in how
// the engine walks the table shows as a difference of bits.

#include <array>
#include <cstddef>

#include "core/engine/risk_components.h"
#include "core/record/assessment.h"

namespace ostrel::testing {

// The flashes N of a row; the default method, where power line 1 carries the
// adjacent structure's flashes whether or not the line is present.
inline double FlashesOf(const Assessment& e, const RiskComponent& c) {
  const double NL[] = {e.NL1, e.NL2, e.NL3};
  const double NI[] = {e.NI1, e.NI2, e.NI3};
  const std::size_t line = c.line > 0 ? static_cast<std::size_t>(c.line - 1) : 0;
  switch (c.events) {
    case Events::kToStructure:
      return e.ND;
    case Events::kNearStructure:
      return e.NM;
    case Events::kThroughLine:
      return c.line == 1 ? e.NDa + e.NL1 : NL[line];
    case Events::kToLine:
      return NL[line];
    case Events::kNearLine:
      return NI[line] - NL[line];
  }
  return 0;
}

// Fills every product, component, part and total of `e` from its N, P and L:
// a product is N x P x L (none where near-line flashes do not outnumber those
// to the line, none for an absent line's own risk); a component sums its
// products left to right; each part sums its components in table order; a
// risk is its indirect part plus its direct part.
inline void RisksThroughTable(Assessment& e, const std::array<bool, 3>& present) {
  std::array<double, kRiskComponentCount> product{};
  for (std::size_t i = 0; i < kRiskComponentCount; ++i) {
    const RiskComponent& c = kRiskComponents[i];
    const double n = FlashesOf(e, c);
    const bool absentLine = IsLineOwn(c.loss) && !present[static_cast<std::size_t>(c.line - 1)];
    const bool noExcess = c.events == Events::kNearLine && !(n > 0);
    product[i] = absentLine || noExcess ? 0 : n * (e.*FieldOf(c.p)) * (e.*FieldOf(c.l));
    if (c.field != c.sum) e.*c.field = product[i];
  }
  for (const RiskTotal& t : kRiskTotals) {
    bool started[2] = {false, false};
    double part[2] = {0, 0};  // direct, indirect
    for (std::size_t i = 0; i < kRiskComponentCount;) {
      const RiskComponent& first = kRiskComponents[i];
      double sum = product[i];
      for (++i; i < kRiskComponentCount && kRiskComponents[i].sum == first.sum; ++i)
        sum = sum + product[i];
      const int line = IsLineOwn(first.loss) ? first.line : 0;
      if (first.loss != t.loss || line != t.line) continue;
      e.*first.sum = sum;
      const int p = first.part == Part::kDirect ? 0 : 1;
      part[p] = started[p] ? part[p] + sum : sum;
      started[p] = true;
    }
    e.*t.direct = part[0];
    e.*t.indirect = part[1];
    e.*t.total = part[1] + part[0];
  }
}

}  // namespace ostrel::testing
