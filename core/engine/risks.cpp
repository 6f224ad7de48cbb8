#include "core/engine/risks.h"

#include "core/engine/line_events.h"
#include "core/engine/risk_components.h"

namespace ostrel {

namespace {

// Stores every product, component, part and total in its record field.
struct RecordSink {
  Assessment& a;
  template <std::size_t I>
  void Product(double v) {
    constexpr RiskComponent c = kRiskComponents[I];
    if constexpr (c.field != c.sum) a.*c.field = v;  // a part of a component through the lines
  }
  template <std::size_t K>
  void Component(double v) {
    a.*ComponentAt(K).sum = v;
  }
  template <std::size_t T>
  void Total(double direct, double indirect, double total) {
    constexpr RiskTotal t = kRiskTotals[T];
    a.*t.direct = direct;
    a.*t.indirect = indirect;
    a.*t.total = total;
  }
};

}  // namespace

double AdjacentFlashesOnLine1(double NDa, bool line1Present, const Method& m) {
  if (m.adjacentStructure == AdjacentStructureRule::kThroughPresentLine && !line1Present) return 0;
  return NDa;
}

void ComputeRisks(Assessment& a, const Choices& c, const Method& m) {
  const std::array<bool, 3> present = {Line1Present(c), Line2Present(c), Line3Present(c)};
  RecordSink sink{a};
  EvaluateRisks(a, AdjacentFlashesOnLine1(a.NDa, present[0], m), present, RecordFactors{a}, sink);
}

}  // namespace ostrel
