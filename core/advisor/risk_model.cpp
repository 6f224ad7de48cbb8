#include "core/advisor/risk_model.h"

#include <algorithm>
#include <limits>

#include "core/display/risk_display.h"
#include "core/engine/risks.h"
#include "core/session/session.h"

namespace ostrel::advisor {

namespace {

using A = Assessment;
using Field = double A::*;

constexpr std::string_view kTargetNames[kTargetCount] = {"R1",   "R2",   "R3",   "R4",   "Rj21",
                                                         "Rj22", "Rj23", "Rj41", "Rj42", "Rj43"};
constexpr Field kTargetFields[kTargetCount] = {&A::R1,   &A::R2,   &A::R3,   &A::R4,   &A::Rj21,
                                               &A::Rj22, &A::Rj23, &A::Rj41, &A::Rj42, &A::Rj43};

// The factors that change with a measure, and the measures each depends on.
enum Factor : int {
  fPA,
  fLA1,
  fLU1,
  fLA4,
  fLU4,
  fPB,
  fLB1,
  fLV1,
  fLB2,
  fLV2,
  fLB3,
  fLV3,
  fLB4,
  fLV4,
  fPC,
  fPM,
  fLine,  // then per line: PV, PW, PZ, PjB, PjC, PjV, PjW, PjZ
  kPerLine = 8,
  kFactorCount = fLine + 3 * kPerLine
};
constexpr int lPV = 0, lPW = 1, lPZ = 2, lPjB = 3, lPjC = 4, lPjV = 5, lPjW = 6, lPjZ = 7;

struct Family {
  std::vector<int> measureSlots;
  std::vector<std::pair<int, Field>> factors;
};

std::vector<Family> Families() {
  std::vector<Family> f = {
      {{kTouchAndStep}, {{fPA, &A::PA}}},
      {{kSurface}, {{fLA1, &A::LA1}, {fLU1, &A::LU1}, {fLA4, &A::LA4}, {fLU4, &A::LU4}}},
      {{kLps}, {{fPB, &A::PB}}},
      {{kFire},
       {{fLB1, &A::LB1},
        {fLV1, &A::LV1},
        {fLB2, &A::LB2},
        {fLV2, &A::LV2},
        {fLB3, &A::LB3},
        {fLV3, &A::LV3},
        {fLB4, &A::LB4},
        {fLV4, &A::LV4}}},
      {{kScreening, kWiring, kSpd}, {{fPC, &A::PC}, {fPM, &A::PM}}},
  };
  const Field line[3][kPerLine] = {
      {&A::PV1, &A::PW1, &A::PZ1, &A::PjB1, &A::PjC1, &A::PjV1, &A::PjW1, &A::PjZ1},
      {&A::PV2, &A::PW2, &A::PZ2, &A::PjB2, &A::PjC2, &A::PjV2, &A::PjW2, &A::PjZ2},
      {&A::PV3, &A::PW3, &A::PZ3, &A::PjB3, &A::PjC3, &A::PjV3, &A::PjW3, &A::PjZ3},
  };
  for (int i = 0; i < 3; ++i) {
    Family l{{kSpd, kCable1 + i, kProtection1 + i}, {}};
    for (int k = 0; k < kPerLine; ++k) l.factors.push_back({fLine + i * kPerLine + k, line[i][k]});
    f.push_back(l);
  }
  return f;
}

// Components U, V, W through each line, as the engine sums them.
double ThroughLines(const A& a, double NDa, const double* f, int factor, double L) {
  const double p0 = (NDa + a.NL1) * f[fLine + factor] * L;
  const double p1 = a.NL2 * f[fLine + kPerLine + factor] * L;
  const double p2 = a.NL3 * f[fLine + 2 * kPerLine + factor] * L;
  return p0 + p1 + p2;
}

double NearLine(const A& a, int i, double P, double L) {
  constexpr Field NI[3] = {&A::NI1, &A::NI2, &A::NI3};
  constexpr Field NL[3] = {&A::NL1, &A::NL2, &A::NL3};
  const double excess = a.*NI[i] - a.*NL[i];
  if (excess > 0) return excess * P * L;
  return 0;
}

double NearLines(const A& a, const double* f, int factor, double L) {
  const double p0 = NearLine(a, 0, f[fLine + factor], L);
  const double p1 = NearLine(a, 1, f[fLine + kPerLine + factor], L);
  const double p2 = NearLine(a, 2, f[fLine + 2 * kPerLine + factor], L);
  return p0 + p1 + p2;
}

// PU = PV x PA, per line, as the engine forms it.
double ThroughLinesU(const A& a, double NDa, const double* f, double L) {
  const double p0 = (NDa + a.NL1) * (f[fLine + lPV] * f[fPA]) * L;
  const double p1 = a.NL2 * (f[fLine + kPerLine + lPV] * f[fPA]) * L;
  const double p2 = a.NL3 * (f[fLine + 2 * kPerLine + lPV] * f[fPA]) * L;
  return p0 + p1 + p2;
}

double LineTotal(const A& a, const double* f, int i, double LjB, double LjC, double LjV, double LjW,
                 double LjZ) {
  constexpr Field NL[3] = {&A::NL1, &A::NL2, &A::NL3};
  const double* l = f + fLine + i * kPerLine;
  const double B = a.ND * l[lPjB] * LjB;
  const double C = a.ND * l[lPjC] * LjC;
  const double V = a.*NL[i] * l[lPjV] * LjV;
  const double W = a.*NL[i] * l[lPjW] * LjW;
  const double Z = NearLine(a, i, l[lPjZ], LjZ);
  const double dir = V + W;
  const double indir = B + C + Z;
  return indir + dir;
}

// The engine's risk formulas over the factors, in the engine's order.
void Combine(const A& a, double NDa, const double* f, const std::array<bool, 3>& present,
             Risks& r) {
  {
    const double RA = a.ND * f[fPA] * f[fLA1];
    const double RB = a.ND * f[fPB] * f[fLB1];
    const double RC = a.ND * f[fPC] * a.LC1;
    const double RM = a.NM * f[fPM] * a.LM1;
    const double RU = ThroughLinesU(a, NDa, f, f[fLU1]);
    const double RV = ThroughLines(a, NDa, f, lPV, f[fLV1]);
    const double RW = ThroughLines(a, NDa, f, lPW, a.LW1);
    const double RZ = NearLines(a, f, lPZ, a.LZ1);
    const double dir = RA + RB + RC;
    const double indir = RM + RU + RV + RW + RZ;
    r[kR1] = indir + dir;
  }
  {
    const double RB = a.ND * f[fPB] * f[fLB2];
    const double RC = a.ND * f[fPC] * a.LC2;
    const double RM = a.NM * f[fPM] * a.LM2;
    const double RV = ThroughLines(a, NDa, f, lPV, f[fLV2]);
    const double RW = ThroughLines(a, NDa, f, lPW, a.LW2);
    const double RZ = NearLines(a, f, lPZ, a.LZ2);
    const double dir = RB + RC;
    const double indir = RM + RV + RW + RZ;
    r[kR2] = indir + dir;
  }
  {
    const double RB = a.ND * f[fPB] * f[fLB3];
    const double RV = ThroughLines(a, NDa, f, lPV, f[fLV3]);
    r[kR3] = RV + RB;
  }
  {
    const double RA = a.ND * f[fPA] * f[fLA4];
    const double RB = a.ND * f[fPB] * f[fLB4];
    const double RC = a.ND * f[fPC] * a.LC4;
    const double RM = a.NM * f[fPM] * a.LM4;
    const double RU = ThroughLinesU(a, NDa, f, f[fLU4]);
    const double RV = ThroughLines(a, NDa, f, lPV, f[fLV4]);
    const double RW = ThroughLines(a, NDa, f, lPW, a.LW4);
    const double RZ = NearLines(a, f, lPZ, a.LZ4);
    const double dir = RA + RB + RC;
    const double indir = RM + RU + RV + RW + RZ;
    r[kR4] = indir + dir;
  }
  for (int i = 0; i < 3; ++i) {
    r[kRj21 + i] = present[static_cast<std::size_t>(i)]
                       ? LineTotal(a, f, i, a.LjB2, a.LjC2, a.LjV2, a.LjW2, a.LjZ2)
                       : 0;
    r[kRj41 + i] = present[static_cast<std::size_t>(i)]
                       ? LineTotal(a, f, i, a.LjB4, a.LjC4, a.LjV4, a.LjW4, a.LjZ4)
                       : 0;
  }
}

}  // namespace

std::string_view TargetName(int target) {
  return kTargetNames[target];
}

int FindTarget(std::string_view name) {
  for (int t = 0; t < kTargetCount; ++t) {
    if (kTargetNames[t] == name) return t;
  }
  return -1;
}

Risks RisksOf(const Assessment& a) {
  Risks r{};
  for (int t = 0; t < kTargetCount; ++t) r[t] = a.*kTargetFields[t];
  return r;
}

Risks Tolerables(const Assessment& a) {
  return {kTolerableR1,     kTolerableR2,     kTolerableR3, a.Rt4, kTolerableLineR2,
          kTolerableLineR2, kTolerableLineR2, a.Rt4,        a.Rt4, a.Rt4};
}

RiskModel::RiskModel(const Session& prepared, const Situation& now,
                     const std::array<std::vector<int>, kSlotCount>& states)
    : present_(now.linePresent) {
  const Walked w = Walk(prepared, now, now.current);
  base_ = w.record;
  ndaLine1_ = AdjacentFlashesOnLine1(base_.NDa, present_[0], prepared.method);
  accepted_ = w.accepted;
  tables_.resize(kFactorCount);
  monotone_.fill(true);

  for (const Family& family : Families()) {
    const std::size_t k = family.measureSlots.size();
    std::vector<int> sizes, strides;
    int count = 1;
    for (int slot : family.measureSlots) {
      strides.push_back(count);
      sizes.push_back(static_cast<int>(states[slot].size()));
      count *= sizes.back();
    }
    // One walk per combination of the family's states, the rest as they are.
    for (const auto& [factor, field] : family.factors) {
      Table& t = tables_[static_cast<std::size_t>(factor)];
      t.measureSlots = family.measureSlots;
      t.strides = strides;
      t.sizes = sizes;
      t.exact.resize(static_cast<std::size_t>(count));
    }
    for (int e = 0; e < count; ++e) {
      States s = now.current;
      for (std::size_t j = 0; j < k; ++j) {
        const int slot = family.measureSlots[j];
        s[slot] = states[slot][static_cast<std::size_t>(e / strides[j] % sizes[j])];
      }
      const Walked probe = Walk(prepared, now, s);
      accepted_ = accepted_ && probe.accepted;
      for (const auto& [factor, field] : family.factors) {
        tables_[static_cast<std::size_t>(factor)].exact[static_cast<std::size_t>(e)] =
            probe.record.*field;
      }
    }
    // A slot is monotone when lowering it never lowers a factor.
    for (const auto& [factor, field] : family.factors) {
      const std::vector<double>& v = tables_[static_cast<std::size_t>(factor)].exact;
      for (std::size_t j = 0; j < k; ++j) {
        const int slot = family.measureSlots[j];
        const std::vector<int>& st = states[slot];
        for (int e = 0; e < count; ++e) {
          const int to = e / strides[j] % sizes[j];
          for (int lower = 0; lower < sizes[j]; ++lower) {
            if (IsLowering(slot, now.current[slot], st[static_cast<std::size_t>(lower)],
                           st[static_cast<std::size_t>(to)]) &&
                v[static_cast<std::size_t>(e + (lower - to) * strides[j])] <
                    v[static_cast<std::size_t>(e)]) {
              monotone_[slot] = false;
            }
          }
        }
      }
    }
  }
  std::array<int, kSlotCount> order{};
  for (int slot = 0; slot < kSlotCount; ++slot) order[slot] = slot;
  SetOrder(order);
}

void RiskModel::SetOrder(const std::array<int, kSlotCount>& order) {
  std::array<int, kSlotCount> position{};
  for (int d = 0; d < kSlotCount; ++d) position[order[d]] = d;
  for (Table& t : tables_) {
    const std::size_t k = t.measureSlots.size();
    const int count = static_cast<int>(t.exact.size());
    t.least.assign(k + 1, {});
    for (std::size_t decided = 0; decided <= k; ++decided) {
      // The table's slots decided first are the ones earliest in the order;
      // zeroing the free slots' digits gives each entry's group.
      const auto isFree = [&](std::size_t j) {
        std::size_t earlier = 0;
        for (std::size_t i = 0; i < k; ++i) {
          if (position[t.measureSlots[i]] < position[t.measureSlots[j]]) ++earlier;
        }
        return earlier >= decided;
      };
      const auto group = [&](int e) {
        int g = e;
        for (std::size_t j = 0; j < k; ++j) {
          if (isFree(j)) g -= (e / t.strides[j] % t.sizes[j]) * t.strides[j];
        }
        return static_cast<std::size_t>(g);
      };
      std::vector<double> least(t.exact.size(), std::numeric_limits<double>::infinity());
      for (int e = 0; e < count; ++e) {
        least[group(e)] = std::min(least[group(e)], t.exact[static_cast<std::size_t>(e)]);
      }
      t.least[decided].resize(t.exact.size());
      for (int e = 0; e < count; ++e) {
        t.least[decided][static_cast<std::size_t>(e)] = least[group(e)];
      }
    }
    for (int d = 0; d <= kSlotCount; ++d) {
      int n = 0;
      for (int slot : t.measureSlots) n += position[slot] < d ? 1 : 0;
      t.decidedAt[static_cast<std::size_t>(d)] = n;
    }
  }
}

void RiskModel::Evaluate(const std::array<int, kSlotCount>& index, int depth, Risks& out) const {
  double f[kFactorCount];
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    const Table& t = tables_[i];
    int e = 0;
    for (std::size_t j = 0; j < t.measureSlots.size(); ++j)
      e += index[t.measureSlots[j]] * t.strides[j];
    f[i] = t.least[static_cast<std::size_t>(t.decidedAt[static_cast<std::size_t>(depth)])]
                  [static_cast<std::size_t>(e)];
  }
  Combine(base_, ndaLine1_, f, present_, out);
}

}  // namespace ostrel::advisor
