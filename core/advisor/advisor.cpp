#include "core/advisor/advisor.h"

#include <algorithm>
#include <set>

#include "core/display/risk_display.h"

namespace ostrel::advisor {

namespace {

using Index = std::array<int, kSlotCount>;

bool Meets(const Risks& r, const Risks& tolerable, const std::vector<int>& targets) {
  for (int t : targets) {
    if (Exceeds(r[t], tolerable[t])) return false;
  }
  return true;
}

struct Kept {
  double cost;
  Index index;
  bool operator<(const Kept& o) const { return cost != o.cost ? cost < o.cost : index < o.index; }
};

class Search {
 public:
  Search(const RiskModel& model, const std::array<std::vector<int>, kSlotCount>& states,
         const std::array<std::vector<double>, kSlotCount>& costs, const Situation& now,
         const Risks& tolerable, const std::vector<int>& targets, int max,
         const std::array<int, kSlotCount>& order, const std::set<Index>& rejected)
      : model_(model),
        states_(states),
        costs_(costs),
        now_(now),
        tolerable_(tolerable),
        targets_(targets),
        max_(static_cast<std::size_t>(max)),
        order_(order),
        rejected_(rejected) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      auto& c = children_[slot];
      for (int j = 0; j < static_cast<int>(states_[slot].size()); ++j) c.push_back(j);
      std::stable_sort(c.begin(), c.end(), [&](int x, int y) {
        return costs_[slot][static_cast<std::size_t>(x)] <
               costs_[slot][static_cast<std::size_t>(y)];
      });
    }
    // From this depth on every undecided slot is monotone.
    monotoneFrom_ = kSlotCount;
    while (monotoneFrom_ > 0 && model_.Monotone(order_[monotoneFrom_ - 1])) --monotoneFrom_;
  }

  std::vector<Kept> Run() {
    index_.fill(0);
    Visit(0, 0);
    return kept_;
  }
  std::size_t nodes() const { return nodes_; }

  bool Minimal(const Index& index) const {
    Index lowered = index;
    Risks r;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const std::vector<int>& st = states_[slot];
      for (int j = 0; j < static_cast<int>(st.size()); ++j) {
        if (!IsLowering(slot, now_.current[slot], st[static_cast<std::size_t>(j)],
                        st[static_cast<std::size_t>(index[slot])])) {
          continue;
        }
        lowered[slot] = j;
        model_.Evaluate(lowered, kSlotCount, r);
        lowered[slot] = index[slot];
        if (Meets(r, tolerable_, targets_)) return false;
      }
    }
    return true;
  }

 private:
  bool Full() const { return kept_.size() >= max_; }

  void Visit(int depth, double cost) {
    ++nodes_;
    Risks r;
    model_.Evaluate(index_, depth, r);
    if (!Meets(r, tolerable_, targets_)) return;
    if (depth == kSlotCount) {
      Leaf(cost);
      return;
    }
    if (depth >= monotoneFrom_) {
      model_.Evaluate(index_, kSlotCount, r);  // the undecided slots as they are
      if (Meets(r, tolerable_, targets_)) {
        Leaf(cost);
        return;
      }
    }
    const int slot = order_[depth];
    for (int j : children_[slot]) {
      const double c = cost + costs_[slot][static_cast<std::size_t>(j)];
      if (Full() && c > kept_.back().cost) break;
      index_[slot] = j;
      Visit(depth + 1, c);
    }
    index_[slot] = 0;
  }

  void Leaf(double cost) {
    const Kept k{cost, index_};
    if (Full() && !(k < kept_.back())) return;
    if (rejected_.count(index_) || !Minimal(index_)) return;
    kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), k), k);
    if (kept_.size() > max_) kept_.pop_back();
  }

  const RiskModel& model_;
  const std::array<std::vector<int>, kSlotCount>& states_;
  const std::array<std::vector<double>, kSlotCount>& costs_;
  const Situation& now_;
  const Risks& tolerable_;
  const std::vector<int>& targets_;
  std::size_t max_;
  std::array<int, kSlotCount> order_;
  const std::set<Index>& rejected_;
  std::array<std::vector<int>, kSlotCount> children_;
  int monotoneFrom_ = 0;
  Index index_{};
  std::vector<Kept> kept_;
  std::size_t nodes_ = 0;
};

// Slots that cannot be cut short go first; then the measures that act on
// most components, so that the bounds bite early; each line's cable before
// its protection, which counts only on a screened cable.
std::array<int, kSlotCount> SearchOrder(const RiskModel& model) {
  constexpr int kPreferred[kSlotCount] = {
      kLps,    kSpd,         kFire,   kTouchAndStep, kSurface, kScreening,  kWiring,
      kCable1, kProtection1, kCable2, kProtection2,  kCable3,  kProtection3};
  std::array<int, kSlotCount> order{};
  int d = 0;
  for (int slot : kPreferred) {
    if (!model.Monotone(slot)) order[d++] = slot;
  }
  for (int slot : kPreferred) {
    if (model.Monotone(slot)) order[d++] = slot;
  }
  return order;
}

}  // namespace

std::vector<int> DefaultTargets(const Assessment& walked, const Situation& now) {
  std::vector<int> targets{kR1, kR2, kR3};
  const Risks r = RisksOf(walked);
  const Risks tolerable = Tolerables(walked);
  if (Exceeds(r[kR4], tolerable[kR4])) targets.push_back(kR4);
  for (int t : {kRj21, kRj22, kRj23, kRj41, kRj42, kRj43}) {
    const int line = (t - kRj21) % 3;
    if (now.linePresent[static_cast<std::size_t>(line)] && Exceeds(r[t], tolerable[t])) {
      targets.push_back(t);
    }
  }
  return targets;
}

Advice Advise(const Session& prepared, const AdviceRequest& request) {
  Advice advice;
  advice.now = SituationOf(prepared);
  const Situation& now = advice.now;

  std::array<std::vector<int>, kSlotCount> states;
  std::array<std::vector<double>, kSlotCount> costs;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int line = SlotLine(slot);
    const bool present = line == 0 || now.linePresent[static_cast<std::size_t>(line - 1)];
    states[slot] = present && request.movable[slot] ? BetterStates(slot, now.current[slot])
                                                    : std::vector<int>{now.current[slot]};
    for (int s : states[slot]) {
      costs[slot].push_back(StateCost(request.costs, slot, now.current[slot], s));
    }
  }

  RiskModel model(prepared, now, states);
  advice.accepted = model.accepted();
  if (!advice.accepted) return advice;
  advice.tolerable = Tolerables(model.base());
  if (request.targets) {
    advice.targets = {kR1, kR2, kR3};
    for (int t : *request.targets) {
      if (std::find(advice.targets.begin(), advice.targets.end(), t) == advice.targets.end()) {
        advice.targets.push_back(t);
      }
    }
    std::sort(advice.targets.begin(), advice.targets.end());
  } else {
    advice.targets = DefaultTargets(model.base(), now);
    std::erase_if(advice.targets, [&](int t) {
      return t > kR3 && std::find(request.untargeted.begin(), request.untargeted.end(), t) !=
                            request.untargeted.end();
    });
  }
  const auto order = SearchOrder(model);
  model.SetOrder(order);

  const auto toStates = [&](const Index& index) {
    States s{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
      s[slot] = states[slot][static_cast<std::size_t>(index[slot])];
    }
    return s;
  };
  const auto walkMeets = [&](const Index& index, Risks& risks) {
    const Walked w = Walk(prepared, now, toStates(index));
    risks = RisksOf(w.record);
    return w.accepted && Meets(risks, advice.tolerable, advice.targets);
  };

  std::set<Index> rejected;
  for (;;) {
    Search search(model, states, costs, now, advice.tolerable, advice.targets,
                  std::max(request.max, 0), order, rejected);
    const std::vector<Kept> kept = search.Run();
    advice.nodes += search.nodes();
    advice.suggestions.clear();
    bool confirmed = true;
    for (const Kept& k : kept) {
      Suggestion s{toStates(k.index), k.cost, {}};
      bool ok = walkMeets(k.index, s.risks);
      // Minimal by the walk too: no slot taken back or lowered still meets.
      for (int slot = 0; ok && slot < kSlotCount; ++slot) {
        const std::vector<int>& st = states[slot];
        for (int j = 0; ok && j < static_cast<int>(st.size()); ++j) {
          if (!IsLowering(slot, now.current[slot], st[static_cast<std::size_t>(j)],
                          st[static_cast<std::size_t>(k.index[slot])])) {
            continue;
          }
          Index lowered = k.index;
          lowered[slot] = j;
          Risks r;
          if (walkMeets(lowered, r)) ok = false;
        }
      }
      if (!ok) {
        rejected.insert(k.index);
        confirmed = false;
      } else {
        advice.suggestions.push_back(s);
      }
    }
    if (confirmed) break;
  }
  if (!advice.suggestions.empty() || request.max <= 0) return advice;

  // Nothing meets the targets: every monotone slot at its best, each choice
  // of the others tried; the fewest targets exceeded wins, then the smallest
  // worst ratio to the tolerable value, then the cost.
  std::vector<int> free;
  Index best{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!model.Monotone(slot)) {
      free.push_back(slot);
      continue;
    }
    const std::vector<int>& st = states[slot];
    for (int j = 0; j < static_cast<int>(st.size()); ++j) {
      if (IsLowering(slot, now.current[slot], st[static_cast<std::size_t>(best[slot])],
                     st[static_cast<std::size_t>(j)])) {
        best[slot] = j;
      }
    }
  }
  const auto score = [&](const Index& index) {
    Risks r;
    model.Evaluate(index, kSlotCount, r);
    int exceeded = 0;
    double worst = 0;
    double cost = 0;
    for (int t : advice.targets) {
      exceeded += Exceeds(r[t], advice.tolerable[t]) ? 1 : 0;
      worst = std::max(worst, r[t] / advice.tolerable[t]);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
      cost += costs[slot][static_cast<std::size_t>(index[slot])];
    }
    return std::make_tuple(exceeded, worst, cost);
  };
  Index trial = best;
  auto bestScore = score(best);
  const auto tryAll = [&](auto&& self, std::size_t i) -> void {
    if (i == free.size()) {
      const auto sc = score(trial);
      if (sc < bestScore) {
        bestScore = sc;
        best = trial;
      }
      return;
    }
    for (int j = 0; j < static_cast<int>(states[free[i]].size()); ++j) {
      trial[free[i]] = j;
      self(self, i + 1);
    }
  };
  tryAll(tryAll, 0);
  // Take back whatever does not lower any target risk.
  Risks r;
  model.Evaluate(best, kSlotCount, r);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::vector<int>& st = states[slot];
    for (int j = 0; j < static_cast<int>(st.size()); ++j) {
      if (!IsLowering(slot, now.current[slot], st[static_cast<std::size_t>(j)],
                      st[static_cast<std::size_t>(best[slot])])) {
        continue;
      }
      Index lowered = best;
      lowered[slot] = j;
      Risks rl;
      model.Evaluate(lowered, kSlotCount, rl);
      bool noWorse = true;
      for (int t : advice.targets) noWorse = noWorse && rl[t] <= r[t];
      if (noWorse && costs[slot][static_cast<std::size_t>(j)] <=
                         costs[slot][static_cast<std::size_t>(best[slot])]) {
        best = lowered;
        r = rl;
        j = -1;  // the slot's state changed: look again from the start
      }
    }
  }
  Suggestion s{toStates(best), 0, {}};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    s.cost += costs[slot][static_cast<std::size_t>(best[slot])];
  }
  walkMeets(best, s.risks);
  for (int t : advice.targets) {
    if (Exceeds(s.risks[t], advice.tolerable[t])) advice.stillTooHigh.push_back(t);
  }
  advice.best = s;
  return advice;
}

}  // namespace ostrel::advisor
