#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record/assessment.h"

namespace ostrel {

// Every risk is a sum of components N x P x L. The table below holds each
// component once; the engine evaluates it over the record, the advisor over
// its tabled factors, so that the arithmetic is written in one place and both
// give the same bits.

// The probabilities P and loss factors L that enter a component, in the order
// of their record fields.
// clang-format off
#define OSTREL_RISK_QUANTITIES(X) \
  X(PA) X(PB) X(PC) X(PM) \
  X(PU1) X(PU2) X(PU3) X(PV1) X(PV2) X(PV3) X(PW1) X(PW2) X(PW3) X(PZ1) X(PZ2) X(PZ3) \
  X(PjB1) X(PjB2) X(PjB3) X(PjC1) X(PjC2) X(PjC3) X(PjV1) X(PjV2) X(PjV3) \
  X(PjW1) X(PjW2) X(PjW3) X(PjZ1) X(PjZ2) X(PjZ3) \
  X(LA1) X(LB1) X(LC1) X(LM1) X(LU1) X(LV1) X(LW1) X(LZ1) \
  X(LB2) X(LC2) X(LM2) X(LV2) X(LW2) X(LZ2) \
  X(LB3) X(LV3) \
  X(LA4) X(LB4) X(LC4) X(LM4) X(LU4) X(LV4) X(LW4) X(LZ4) \
  X(LjB2) X(LjC2) X(LjV2) X(LjW2) X(LjZ2) \
  X(LjB4) X(LjC4) X(LjV4) X(LjW4) X(LjZ4)
// clang-format on

#define OSTREL_QUANTITY_ENUM(name) k##name,
enum class Quantity : std::uint8_t { OSTREL_RISK_QUANTITIES(OSTREL_QUANTITY_ENUM) };
#undef OSTREL_QUANTITY_ENUM

#define OSTREL_QUANTITY_FIELD(name) &Assessment::name,
inline constexpr double Assessment::*kQuantityFields[] = {
    OSTREL_RISK_QUANTITIES(OSTREL_QUANTITY_FIELD)};
#undef OSTREL_QUANTITY_FIELD

#define OSTREL_QUANTITY_NAME(name) #name,
inline constexpr std::string_view kQuantityNames[] = {OSTREL_RISK_QUANTITIES(OSTREL_QUANTITY_NAME)};
#undef OSTREL_QUANTITY_NAME

inline constexpr std::size_t kQuantityCount = std::size(kQuantityFields);

constexpr std::size_t Index(Quantity q) {
  return static_cast<std::size_t>(q);
}
constexpr double Assessment::*FieldOf(Quantity q) {
  return kQuantityFields[Index(q)];
}
// The quantity of line 1 to 3 of a per-line quantity given by its line 1.
constexpr Quantity OnLine(Quantity line1, int line) {
  return static_cast<Quantity>(Index(line1) + static_cast<std::size_t>(line - 1));
}

// PU of a line is PV of that line times PA, formed once on the record; a
// factor source that does not hold PU forms it the same way.
constexpr bool IsPU(Quantity q) {
  return q == Quantity::kPU1 || q == Quantity::kPU2 || q == Quantity::kPU3;
}
constexpr Quantity PVOfPU(Quantity pu) {
  return static_cast<Quantity>(Index(pu) - Index(Quantity::kPU1) + Index(Quantity::kPV1));
}

// The loss a component counts: of the structure by type 1 to 4, or of a
// line's own service (R'2) or economic value (R'4).
enum class Loss : std::uint8_t { k1 = 1, k2, k3, k4, kLine2, kLine4 };

constexpr bool IsLineOwn(Loss l) {
  return l == Loss::kLine2 || l == Loss::kLine4;
}

// The flashes N that a component counts.
enum class Events : std::uint8_t {
  kToStructure,    // ND
  kNearStructure,  // NM
  // NL of the line; on line 1 also the flashes to the adjacent structure at
  // its far end (AdjacentFlashesOnLine1).
  kThroughLine,
  kToLine,    // NL of the line alone: the line's own risk
  kNearLine,  // NI - NL of the line, where flashes near it outnumber those to it
};

// Whether a component counts flashes to the structure (or, for a line's own
// risk, to the line) or all other flashes.
enum class Part : std::uint8_t { kDirect, kIndirect };

using RiskField = double Assessment::*;

// One product N x P x L. A component through the lines (RU1) is the sum of one
// product per line (RU11 + RU12 + RU13), which share its `sum`; any other
// component is its own sum.
struct RiskComponent {
  std::string_view symbol;  // the record's name: "RA1", "RU11", "RjB21"
  char letter;              // 'A' to 'Z'
  Loss loss;
  Events events;
  Quantity p;
  Quantity l;
  int line;  // 1 to 3: through that line or of it; 0: no line
  RiskField field;
  RiskField sum;
  Part part;
};

// Each risk is its indirect part plus its direct part, each part the sum of
// its components in the order of the table.
struct RiskTotal {
  std::string_view symbol;  // "R1", "Rj21"
  Loss loss;
  int line;  // 0 for the structure
  RiskField total;
  RiskField direct;
  RiskField indirect;
};

namespace risk_table {

using A = Assessment;
using Q = Quantity;

constexpr RiskComponent Structure(std::string_view symbol, Loss loss, Events e, Q p, Q l,
                                  RiskField field, Part part) {
  return {symbol, symbol[1], loss, e, p, l, 0, field, field, part};
}
constexpr RiskComponent Through(std::string_view symbol, Loss loss, Events e, Q p, Q l, int line,
                                RiskField field, RiskField sum) {
  return {symbol, symbol[1], loss, e, p, l, line, field, sum, Part::kIndirect};
}
constexpr RiskComponent Own(std::string_view symbol, Loss loss, Events e, Q p, Q l, int line,
                            RiskField field) {
  const Part part = e == Events::kToLine ? Part::kDirect : Part::kIndirect;
  return {symbol, symbol[2], loss, e, p, l, line, field, field, part};
}

constexpr RiskTotal Total(std::string_view symbol, Loss loss, int line, RiskField total,
                          RiskField direct, RiskField indirect) {
  return {symbol, loss, line, total, direct, indirect};
}

constexpr Events S = Events::kToStructure;
constexpr Events M = Events::kNearStructure;
constexpr Events T = Events::kThroughLine;
constexpr Events D = Events::kToLine;
constexpr Events N = Events::kNearLine;
constexpr Part Dir = Part::kDirect;
constexpr Part Ind = Part::kIndirect;

}  // namespace risk_table

#define OSTREL_STRUCTURE(name, loss, e, p, l, part)                                          \
  risk_table::Structure(#name, Loss::k##loss, risk_table::e, Quantity::k##p, Quantity::k##l, \
                        &Assessment::name, risk_table::part)
#define OSTREL_THROUGH(name, loss, e, p, l)                                                       \
  risk_table::Through(#name "1", Loss::k##loss, risk_table::e, Quantity::k##p##1, Quantity::k##l, \
                      1, &Assessment::name##1, &Assessment::name),                                \
      risk_table::Through(#name "2", Loss::k##loss, risk_table::e, Quantity::k##p##2,             \
                          Quantity::k##l, 2, &Assessment::name##2, &Assessment::name),            \
      risk_table::Through(#name "3", Loss::k##loss, risk_table::e, Quantity::k##p##3,             \
                          Quantity::k##l, 3, &Assessment::name##3, &Assessment::name)
#define OSTREL_OWN(letter, loss, e, line)                                         \
  risk_table::Own("Rj" #letter #loss #line, Loss::kLine##loss, risk_table::e,     \
                  Quantity::kPj##letter##line, Quantity::kLj##letter##loss, line, \
                  &Assessment::Rj##letter##loss##line)
#define OSTREL_LINE(loss, line)                                                             \
  OSTREL_OWN(B, loss, S, line), OSTREL_OWN(C, loss, S, line), OSTREL_OWN(V, loss, D, line), \
      OSTREL_OWN(W, loss, D, line), OSTREL_OWN(Z, loss, N, line)

// In the engine's order of summation.
inline constexpr RiskComponent kRiskComponents[] = {
    // Loss of human life.
    OSTREL_STRUCTURE(RA1, 1, S, PA, LA1, Dir),
    OSTREL_STRUCTURE(RB1, 1, S, PB, LB1, Dir),
    OSTREL_STRUCTURE(RC1, 1, S, PC, LC1, Dir),
    OSTREL_STRUCTURE(RM1, 1, M, PM, LM1, Ind),
    OSTREL_THROUGH(RU1, 1, T, PU, LU1),
    OSTREL_THROUGH(RV1, 1, T, PV, LV1),
    OSTREL_THROUGH(RW1, 1, T, PW, LW1),
    OSTREL_THROUGH(RZ1, 1, N, PZ, LZ1),
    // Loss of essential public services: no touch and step voltages.
    OSTREL_STRUCTURE(RB2, 2, S, PB, LB2, Dir),
    OSTREL_STRUCTURE(RC2, 2, S, PC, LC2, Dir),
    OSTREL_STRUCTURE(RM2, 2, M, PM, LM2, Ind),
    OSTREL_THROUGH(RV2, 2, T, PV, LV2),
    OSTREL_THROUGH(RW2, 2, T, PW, LW2),
    OSTREL_THROUGH(RZ2, 2, N, PZ, LZ2),
    // Loss of cultural heritage: physical damage only.
    OSTREL_STRUCTURE(RB3, 3, S, PB, LB3, Dir),
    OSTREL_THROUGH(RV3, 3, T, PV, LV3),
    // Economic loss.
    OSTREL_STRUCTURE(RA4, 4, S, PA, LA4, Dir),
    OSTREL_STRUCTURE(RB4, 4, S, PB, LB4, Dir),
    OSTREL_STRUCTURE(RC4, 4, S, PC, LC4, Dir),
    OSTREL_STRUCTURE(RM4, 4, M, PM, LM4, Ind),
    OSTREL_THROUGH(RU4, 4, T, PU, LU4),
    OSTREL_THROUGH(RV4, 4, T, PV, LV4),
    OSTREL_THROUGH(RW4, 4, T, PW, LW4),
    OSTREL_THROUGH(RZ4, 4, N, PZ, LZ4),
    // The lines' own risks: flashes to the line are the direct part.
    OSTREL_LINE(2, 1),
    OSTREL_LINE(2, 2),
    OSTREL_LINE(2, 3),
    OSTREL_LINE(4, 1),
    OSTREL_LINE(4, 2),
    OSTREL_LINE(4, 3),
};

#undef OSTREL_LINE
#undef OSTREL_OWN
#undef OSTREL_THROUGH
#undef OSTREL_STRUCTURE

#define OSTREL_TOTAL(name, loss, line)                                                     \
  risk_table::Total(#name, Loss::k##loss, line, &Assessment::name, &Assessment::name##dir, \
                    &Assessment::name##indir)

// The risks in the order the advisor aims at them.
inline constexpr RiskTotal kRiskTotals[] = {
    OSTREL_TOTAL(R1, 1, 0),       OSTREL_TOTAL(R2, 2, 0),       OSTREL_TOTAL(R3, 3, 0),
    OSTREL_TOTAL(R4, 4, 0),       OSTREL_TOTAL(Rj21, Line2, 1), OSTREL_TOTAL(Rj22, Line2, 2),
    OSTREL_TOTAL(Rj23, Line2, 3), OSTREL_TOTAL(Rj41, Line4, 1), OSTREL_TOTAL(Rj42, Line4, 2),
    OSTREL_TOTAL(Rj43, Line4, 3),
};

#undef OSTREL_TOTAL

inline constexpr std::size_t kRiskComponentCount = std::size(kRiskComponents);
inline constexpr std::size_t kRiskTotalCount = std::size(kRiskTotals);

// The risk a component belongs to, as an index into kRiskTotals.
constexpr std::size_t TotalOf(const RiskComponent& c) {
  for (std::size_t t = 0; t < kRiskTotalCount; ++t) {
    if (kRiskTotals[t].loss == c.loss && kRiskTotals[t].line == (IsLineOwn(c.loss) ? c.line : 0))
      return t;
  }
  return kRiskTotalCount;
}

// The sums of the table: each component (its products, consecutive in the
// table) and, for each risk, the components of each part in order.
struct RiskSums {
  static constexpr std::size_t kMost = 8;
  struct List {
    std::array<std::size_t, kMost> at{};
    std::size_t count = 0;
  };
  std::array<List, kRiskComponentCount> products{};  // by component, indices of products
  std::size_t components = 0;
  std::array<List, kRiskTotalCount> direct{};  // by risk, indices of components
  std::array<List, kRiskTotalCount> indirect{};
};

constexpr RiskSums MakeRiskSums() {
  RiskSums s;
  for (std::size_t i = 0; i < kRiskComponentCount; ++i) {
    const RiskComponent& c = kRiskComponents[i];
    if (i == 0 || kRiskComponents[i - 1].sum != c.sum) {
      const std::size_t t = TotalOf(c);
      RiskSums::List& part = c.part == Part::kDirect ? s.direct[t] : s.indirect[t];
      part.at[part.count++] = s.components++;
    }
    RiskSums::List& products = s.products[s.components - 1];
    products.at[products.count++] = i;
  }
  return s;
}

inline constexpr RiskSums kRiskSums = MakeRiskSums();

// The first product of component k, whose `sum` is where the component is stored.
constexpr const RiskComponent& ComponentAt(std::size_t k) {
  return kRiskComponents[kRiskSums.products[k].at[0]];
}

// The row of kRiskTotals whose total is `total`, or kRiskTotalCount.
constexpr std::size_t FindRiskTotal(RiskField total) {
  for (std::size_t t = 0; t < kRiskTotalCount; ++t) {
    if (kRiskTotals[t].total == total) return t;
  }
  return kRiskTotalCount;
}

// The components of risk t in the order of summation, by their first product.
std::vector<const RiskComponent*> ComponentsOf(std::size_t t);

namespace risk_table {

template <std::size_t I, class Factors>
inline double Product(const Assessment& a, double ndaOnLine1, const std::array<bool, 3>& present,
                      const Factors& f) {
  constexpr RiskComponent c = kRiskComponents[I];
  if constexpr (IsLineOwn(c.loss)) {
    if (!present[static_cast<std::size_t>(c.line - 1)]) return 0;  // an absent line has none
  }
  constexpr RiskField NL[3] = {&A::NL1, &A::NL2, &A::NL3};
  constexpr RiskField NI[3] = {&A::NI1, &A::NI2, &A::NI3};
  const double P = f.template Get<c.p>();
  const double L = f.template Get<c.l>();
  if constexpr (c.events == Events::kToStructure) {
    return a.ND * P * L;
  } else if constexpr (c.events == Events::kNearStructure) {
    return a.NM * P * L;
  } else if constexpr (c.events == Events::kThroughLine && c.line == 1) {
    return (ndaOnLine1 + a.NL1) * P * L;
  } else if constexpr (c.events == Events::kThroughLine || c.events == Events::kToLine) {
    return a.*NL[c.line - 1] * P * L;
  } else {
    // Flashes near a line count only where they outnumber flashes to it.
    const double excess = a.*NI[c.line - 1] - a.*NL[c.line - 1];
    if (excess > 0) return excess * P * L;
    return 0;
  }
}

// The sum of the values at the list's indices, left to right.
template <RiskSums::List list, std::size_t... K>
inline double Sum(const double* v, std::index_sequence<K...>) {
  double s = v[list.at[0]];
  ((s = s + v[list.at[K + 1]]), ...);
  return s;
}
template <RiskSums::List list>
inline double Sum(const double* v) {
  return Sum<list>(v, std::make_index_sequence<list.count - 1>{});
}

template <std::size_t... I, class Factors>
inline void Products(double* v, const Assessment& a, double nda, const std::array<bool, 3>& present,
                     const Factors& f, std::index_sequence<I...>) {
  ((v[I] = Product<I>(a, nda, present, f)), ...);
}

template <class Sink, std::size_t... K>
inline void Components(double* out, const double* v, Sink& sink, std::index_sequence<K...>) {
  ((out[K] = Sum<kRiskSums.products[K]>(v), sink.template Component<K>(out[K])), ...);
}

template <class Sink, std::size_t... T>
inline void Totals(const double* v, Sink& sink, std::index_sequence<T...>) {
  (
      [&] {
        const double direct = Sum<kRiskSums.direct[T]>(v);
        const double indirect = Sum<kRiskSums.indirect[T]>(v);
        sink.template Total<T>(direct, indirect, indirect + direct);
      }(),
      ...);
}

}  // namespace risk_table

// Evaluates every component, part and total. `events` gives N (ND, NM, NL,
// NI); `factors` gives every P and L by `factors.template Get<Quantity>()`;
// `sink` receives `Product<i>(value)` for each row of kRiskComponents,
// `Component<k>(value)` for each component and `Total<t>(direct, indirect,
// total)` for each row of kRiskTotals.
template <class Factors, class Sink>
inline void EvaluateRisks(const Assessment& events, double ndaOnLine1,
                          const std::array<bool, 3>& linePresent, const Factors& factors,
                          Sink& sink) {
  double products[kRiskComponentCount];
  risk_table::Products(products, events, ndaOnLine1, linePresent, factors,
                       std::make_index_sequence<kRiskComponentCount>{});
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (sink.template Product<I>(products[I]), ...);
  }
  (std::make_index_sequence<kRiskComponentCount>{});
  double components[kRiskComponentCount];
  risk_table::Components(components, products, sink,
                         std::make_index_sequence<kRiskSums.components>{});
  risk_table::Totals(components, sink, std::make_index_sequence<kRiskTotalCount>{});
}

// Every P and L as the record holds it.
struct RecordFactors {
  const Assessment& a;
  template <Quantity q>
  double Get() const {
    return a.*FieldOf(q);
  }
};

}  // namespace ostrel
