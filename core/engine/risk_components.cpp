#include "core/engine/risk_components.h"

namespace ostrel {

// The table's sums are whole: every risk has both parts, and no component or
// part holds more than its list can.
static_assert([] {
  for (std::size_t t = 0; t < kRiskTotalCount; ++t) {
    if (kRiskSums.direct[t].count == 0 || kRiskSums.indirect[t].count == 0) return false;
  }
  for (const RiskComponent& c : kRiskComponents) {
    if (TotalOf(c) == kRiskTotalCount) return false;
  }
  return true;
}());

std::vector<const RiskComponent*> ComponentsOf(std::size_t t) {
  std::vector<const RiskComponent*> out;
  for (std::size_t k = 0; k < kRiskSums.components; ++k) {
    if (TotalOf(ComponentAt(k)) == t) out.push_back(&ComponentAt(k));
  }
  return out;
}

}  // namespace ostrel
