#include "core/advisor/dominant_components.h"

#include <algorithm>
#include <cmath>

#include "core/advisor/measure_captions.h"
#include "core/advisor/risk_model.h"
#include "core/display/result_rows.h"
#include "core/session/session.h"

namespace ostrel::advisor {

namespace {

// Components below this share are not named unless they are the largest.
constexpr double kLeastShare = 0.05;

struct Candidate {
  std::string symbol;
  char letter;
  int line;
  double value;
};

ExceededRisk Judge(const Situation& now, std::string symbol, std::string_view caption, int line,
                   double value, double tolerable, bool exceeds, std::vector<Candidate> parts,
                   std::size_t most, double least) {
  ExceededRisk risk{
      std::move(symbol), std::string(WithoutColon(caption)), line, value, tolerable, exceeds, {}};
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Candidate& x, const Candidate& y) { return x.value > y.value; });
  for (const Candidate& c : parts) {
    if (risk.largest.size() >= most) break;
    if (!(c.value > 0)) break;
    const double share = value > 0 ? c.value / value : 0;
    if (!risk.largest.empty() && share < least) break;
    ComponentShare part{c.symbol, c.value, share, {}};
    for (int slot : SlotsActingOn(c.letter, c.line)) {
      if (SlotPresent(now, slot) && BetterStates(slot, now.current[slot]).size() > 1)
        part.measures.push_back(slot);
    }
    std::sort(part.measures.begin(), part.measures.end());
    risk.largest.push_back(std::move(part));
  }
  return risk;
}

// The display row that shows a record field.
template <typename Row, std::size_t n>
const Row& RowShowing(const std::array<Row, n>& rows, RiskMember field) {
  return *std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.value == field; });
}

}  // namespace

std::vector<int> SlotsActingOn(char letter, int line) {
  std::vector<int> slots;
  const auto add = [&](Quantity q) {
    for (int slot : SlotsActingOnQuantity(q, false)) {
      if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
  };
  for (const RiskComponent& c : kRiskComponents) {
    // A structure's component through the lines is the sum over every line.
    if (c.letter != letter || (IsLineOwn(c.loss) ? c.line != line : line != 0)) continue;
    if (IsPU(c.p)) {
      add(PVOfPU(c.p));
      add(Quantity::kPA);
    } else {
      add(c.p);
    }
    add(c.l);
  }
  std::sort(slots.begin(), slots.end());
  return slots;
}

std::vector<ExceededRisk> RiskShares(const Session& walked, std::size_t most, double least) {
  const Assessment& a = walked.record;
  const Situation now = SituationOf(walked);
  std::vector<ExceededRisk> out;
  for (std::size_t k = 0; k < kStructureVerdictRows.size(); ++k) {
    const RiskVerdictRow& row = kStructureVerdictRows[k];
    std::vector<Candidate> parts;
    for (const RiskComponent* c : ComponentsOf(FindRiskTotal(row.value))) {
      parts.push_back(
          {std::string(RowShowing(kStructureComponents, c->sum).symbol), c->letter, 0, a.*c->sum});
    }
    out.push_back(Judge(now, std::string(row.symbol), row.caption, 0, a.*row.value,
                        Tolerable(a, row), walked.structureVerdicts.exceeds[k], std::move(parts),
                        most, least));
  }
  for (std::size_t v = 0; v < kLineVerdictRows.size(); ++v) {
    const RiskVerdictRow& row = kLineVerdictRows[v];
    if (!now.linePresent[static_cast<std::size_t>(row.line - 1)]) continue;
    std::vector<Candidate> parts;
    for (const RiskComponent* c : ComponentsOf(FindRiskTotal(row.value))) {
      parts.push_back({std::string(WithoutColon(RowShowing(kLineComponents, c->sum).caption)),
                       c->letter, c->line, a.*c->sum});
    }
    const std::string symbol = std::string(row.symbol) + "(" + std::to_string(row.line) + ")";
    out.push_back(Judge(now, symbol, row.caption, row.line, a.*row.value, Tolerable(a, row),
                        walked.serviceVerdicts.exceeds[v], std::move(parts), most, least));
  }
  return out;
}

std::vector<ExceededRisk> DominantComponents(const Session& walked, std::size_t most) {
  std::vector<ExceededRisk> out;
  for (ExceededRisk& r : RiskShares(walked, most, kLeastShare)) {
    if (r.exceeds) out.push_back(std::move(r));
  }
  return out;
}

std::string PercentText(double share) {
  const double percent = share * 100;
  return (percent < 0.5 ? std::string("< 1") : std::to_string(std::lround(percent))) + " %";
}

std::string ShareText(const ExceededRisk& risk, const ComponentShare& component) {
  return component.symbol + " is " + PercentText(component.share) + " of " + risk.symbol;
}

std::string MeasuresText(const ComponentShare& component) {
  if (component.measures.empty()) return "no measure left to improve acts on it";
  std::string text;
  for (int slot : component.measures) {
    if (!text.empty()) text += ", ";
    text += MeasureCaption(slot);
  }
  return text;
}

}  // namespace ostrel::advisor
