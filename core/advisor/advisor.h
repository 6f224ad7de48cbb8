#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/advisor/measures.h"
#include "core/advisor/risk_model.h"
#include "core/advisor/session_probe.h"

namespace ostrel::advisor {

struct AdviceRequest {
  CostTable costs = DefaultCosts();
  // The risks to bring within their tolerable values; R1, R2 and R3 always
  // count. Without a list: R4 and the present lines' totals that exceed now.
  std::optional<std::vector<int>> targets;
  // Without a list: the targets the user has unticked, left out of the
  // default ones (R1 to R3 stay).
  std::vector<int> untargeted;
  int max = 10;
  // Measures the user has taken out of the search stay as they are.
  std::array<bool, kSlotCount> movable = [] {
    std::array<bool, kSlotCount> all{};
    all.fill(true);
    return all;
  }();
};

struct Suggestion {
  States states{};  // by slot
  double cost = 0;
  Risks risks{};  // from the walk
};

struct Advice {
  bool accepted = true;  // false: the assessment itself is refused by the walk
  Situation now;
  Risks tolerable{};
  std::vector<int> targets;
  // Cheapest first; each meets every target and is minimal: no measure can be
  // taken back or moved to a choice that costs less without breaking a target.
  std::vector<Suggestion> suggestions;
  // Only when no set meets the targets: the set leaving the fewest targets too
  // high, then the lowest too-high risks compared in the order of the targets,
  // then the cheapest; and the targets it leaves too high.
  std::optional<Suggestion> best;
  std::vector<int> stillTooHigh;
  std::size_t nodes = 0;  // search nodes visited, for the benchmark
};

// The targets used without a list: R1 to R3, and R4 and the present lines'
// totals that the assessment exceeds now.
std::vector<int> DefaultTargets(const Assessment& walked, const Situation& now);

// The cheapest sets of measures that bring every target within its tolerable
// value, found exactly, each confirmed by the calculator's walk.
//
// Method: each slot may take its current state or a better one; the risks are
// sums of products of factors, each factor a table over at most three slots
// (risk_model.h). A depth-first branch and bound takes the slots in a fixed
// order, children cheapest first. At every node the least factors over the
// undecided slots bound every risk from below: a node whose bound already
// exceeds a target is cut, as is one that costs more than the worst of the
// sets kept. Once every undecided slot is monotone (lowering it never lowers
// a risk) and the node meets the targets with those slots as they are, only
// that choice can be minimal, so the search goes no deeper. A leaf meeting the
// targets is kept when no single slot can be taken back or moved to a cheaper
// state without breaking a target. The kept sets are then walked: a set the walk does not
// confirm (targets met, minimal) is struck out and the search run again.
Advice Advise(const Session& prepared, const AdviceRequest& request);

}  // namespace ostrel::advisor
