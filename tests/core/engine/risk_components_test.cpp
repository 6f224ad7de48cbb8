// The table of risk components: a hand-worked example through the engine, and
// the table's coverage of the record and its order of summation.
#include "core/engine/risk_components.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/engine/risks.h"

namespace ostrel {
namespace {

// Events: ND 2, NM 3, NDa 1, NL 4 / 5 / 6, NI 12 / 5 / 7 (near-line excess
// 8 / none / 1). Probabilities: PA 0.5, PB 0.25, PC 0.125, PM 0.5;
// PU 0.75 / 0.5 / 1 (the record's own, not PV x PA = 0.25 / 0.125 / 0.0625);
// PV 0.5 / 0.25 / 0.125; PW 1; PZ 0.5; PjB 0.5, PjC 0.25, PjV 0.125, PjW 1,
// PjZ 0.5 on every line. Every loss factor is 1 for loss type 1, 2 for type 2,
// 4 for type 3, 8 for type 4, 1 for a line's R'2 and 2 for its R'4, so a factor
// of the wrong type shows. Lines 1 and 3 present, line 2 absent. Every
// product below is exact.
class RiskComponentsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    StartAssessment(a);
    for (const auto& f : AssessmentFields()) {  // every risk starts dirty
      if (const auto* d = std::get_if<double Assessment::*>(&f.member); d && f.name[0] == 'R')
        a.** d = 99;
    }
    a.ND = 2, a.NM = 3, a.NDa = 1;
    a.NL1 = 4, a.NL2 = 5, a.NL3 = 6;
    a.NI1 = 12, a.NI2 = 5, a.NI3 = 7;
    a.PA = 0.5, a.PB = 0.25, a.PC = 0.125, a.PM = 0.5;
    a.PU1 = 0.75, a.PU2 = 0.5, a.PU3 = 1;
    a.PV1 = 0.5, a.PV2 = 0.25, a.PV3 = 0.125;
    a.PW1 = a.PW2 = a.PW3 = 1;
    a.PZ1 = a.PZ2 = a.PZ3 = 0.5;
    a.PjB1 = a.PjB2 = a.PjB3 = 0.5;
    a.PjC1 = a.PjC2 = a.PjC3 = 0.25;
    a.PjV1 = a.PjV2 = a.PjV3 = 0.125;
    a.PjW1 = a.PjW2 = a.PjW3 = 1;
    a.PjZ1 = a.PjZ2 = a.PjZ3 = 0.5;
    a.LA1 = a.LB1 = a.LC1 = a.LM1 = a.LU1 = a.LV1 = a.LW1 = a.LZ1 = 1;
    a.LB2 = a.LC2 = a.LM2 = a.LV2 = a.LW2 = a.LZ2 = 2;
    a.LB3 = a.LV3 = 4;
    a.LA4 = a.LB4 = a.LC4 = a.LM4 = a.LU4 = a.LV4 = a.LW4 = a.LZ4 = 8;
    a.LjB2 = a.LjC2 = a.LjV2 = a.LjW2 = a.LjZ2 = 1;
    a.LjB4 = a.LjC4 = a.LjV4 = a.LjW4 = a.LjZ4 = 2;
    c.line[0].present = true;   // power line 1
    c.line[1].present = false;  // no second power line
    c.line[2].route = kBuried;  // the telecommunication line, buried
    c.line[2].present = true;
  }
  Assessment a;
  Choices c;
};

TEST_F(RiskComponentsTable, HandWorkedExample) {
  ComputeRisks(a, c, Method{});
  const struct {
    const char* field;
    double expected;
  } kCases[] = {
      // Flashes to the structure: ND x P x L.
      {"RA1", 1},     // 2 x 0.5 x 1
      {"RB1", 0.5},   // 2 x 0.25 x 1
      {"RC1", 0.25},  // 2 x 0.125 x 1
      {"RM1", 1.5},   // NM: 3 x 0.5 x 1
      // Through the lines; line 1 also carries NDa, line 2 counts though absent.
      {"RU11", 3.75},      // (1 + 4) x 0.75 x 1: the record's PU
      {"RU12", 2.5},       // 5 x 0.5 x 1
      {"RU13", 6},         // 6 x 1 x 1
      {"RU1", 12.25},      // 3.75 + 2.5 + 6
      {"RV1", 4.5},        // 5 x 0.5 + 5 x 0.25 + 6 x 0.125 = 2.5 + 1.25 + 0.75
      {"RW1", 16},         // 5 + 5 + 6
      {"RZ11", 4},         // (12 - 4) x 0.5
      {"RZ12", 0},         // NI2 = NL2: no excess
      {"RZ1", 4.5},        // 4 + 0 + (7 - 6) x 0.5
      {"R1dir", 1.75},     // RA1 + RB1 + RC1
      {"R1indir", 38.75},  // RM1 + RU1 + RV1 + RW1 + RZ1 = 1.5 + 12.25 + 4.5 + 16 + 4.5
      {"R1", 40.5},
      // Loss type 2 has no A and U: L = 2.
      {"RB2", 1},       // 2 x 0.25 x 2
      {"RV2", 9},       // 4.5 x 2
      {"R2dir", 1.5},   // RB2 + RC2 = 1 + 0.5
      {"R2indir", 53},  // RM2 + RV2 + RW2 + RZ2 = 3 + 9 + 32 + 9
      {"R2", 54.5},
      // Loss type 3: B and V only, L = 4.
      {"R3dir", 2},     // 2 x 0.25 x 4
      {"R3indir", 18},  // 4.5 x 4
      {"R3", 20},
      // Loss type 4: as type 1 with L = 8.
      {"RU4", 98},
      {"R4dir", 14},
      {"R4indir", 310},
      {"R4", 324},
      // Line 1's own R'2: flashes to the line (NL alone, no NDa) are direct.
      {"RjB21", 1},        // ND: 2 x 0.5 x 1
      {"RjC21", 0.5},      // 2 x 0.25 x 1
      {"RjV21", 0.5},      // NL1: 4 x 0.125 x 1
      {"RjW21", 4},        // 4 x 1 x 1
      {"RjZ21", 4},        // (12 - 4) x 0.5 x 1
      {"Rj21dir", 4.5},    // RjV21 + RjW21
      {"Rj21indir", 5.5},  // RjB21 + RjC21 + RjZ21
      {"Rj21", 10},
      {"Rj41", 20},  // L = 2
      // The absent line 2 has no risk of its own.
      {"RjB22", 0},
      {"RjV42", 0},
      {"Rj22", 0},
      {"Rj42indir", 0},
      // Line 3: B 1, C 0.5, V 6 x 0.125 = 0.75, W 6, Z (7 - 6) x 0.5 = 0.5.
      {"Rj23dir", 6.75},
      {"Rj23indir", 2},
      {"Rj23", 8.75},
  };
  for (const auto& row : kCases) {
    const auto field = DoubleField(row.field);
    ASSERT_TRUE(field) << row.field;
    EXPECT_EQ(a.**field, row.expected) << row.field;
  }
}

// Every risk field of the record (a product, a component, a part, a total)
// is in the table exactly once, under its own name.
TEST(RiskComponentsTableShape, CoversEveryRiskFieldOnce) {
  std::map<std::string, int> named;
  const auto name = [&](std::string_view symbol, RiskField field) {
    EXPECT_EQ(DoubleField(symbol), field) << symbol;
    ++named[std::string(symbol)];
  };
  for (const RiskComponent& c : kRiskComponents) name(c.symbol, c.field);
  for (std::size_t k = 0; k < kRiskSums.components; ++k) {
    const RiskComponent& first = ComponentAt(k);
    if (first.sum != first.field) name(first.symbol.substr(0, 3), first.sum);  // "RU11" -> "RU1"
  }
  for (const RiskTotal& t : kRiskTotals) {
    name(t.symbol, t.total);
    name(std::string(t.symbol) + "dir", t.direct);
    name(std::string(t.symbol) + "indir", t.indirect);
  }
  int risks = 0;
  for (const FieldInfo& f : AssessmentFields()) {
    const bool risk = std::holds_alternative<double Assessment::*>(f.member) && f.name[0] == 'R' &&
                      !f.name.ends_with("_b") && f.name != "Rt4" && !f.name.starts_with("Rs");
    if (!risk) continue;
    ++risks;
    EXPECT_EQ(named[std::string(f.name)], 1) << f.name;
  }
  EXPECT_EQ(named.size(), static_cast<std::size_t>(risks));
}

// The components of each part in the engine's order of summation, by letter,
// and the products of a component through the lines in line order.
TEST(RiskComponentsTableShape, PartsInTheEnginesOrder) {
  const struct {
    std::string_view risk, direct, indirect;
  } kCases[] = {
      {"R1", "ABC", "MUVWZ"}, {"R2", "BC", "MVWZ"},  {"R3", "B", "V"},      {"R4", "ABC", "MUVWZ"},
      {"Rj21", "VW", "BCZ"},  {"Rj22", "VW", "BCZ"}, {"Rj23", "VW", "BCZ"}, {"Rj41", "VW", "BCZ"},
      {"Rj42", "VW", "BCZ"},  {"Rj43", "VW", "BCZ"},
  };
  ASSERT_EQ(std::size(kCases), kRiskTotalCount);
  for (std::size_t t = 0; t < kRiskTotalCount; ++t) {
    SCOPED_TRACE(kCases[t].risk);
    EXPECT_EQ(kRiskTotals[t].symbol, kCases[t].risk);
    const auto letters = [](const RiskSums::List& part) {
      std::string out;
      for (std::size_t i = 0; i < part.count; ++i) out += ComponentAt(part.at[i]).letter;
      return out;
    };
    const std::string direct = letters(kRiskSums.direct[t]);
    const std::string indirect = letters(kRiskSums.indirect[t]);
    EXPECT_EQ(direct, kCases[t].direct);
    EXPECT_EQ(indirect, kCases[t].indirect);
  }
  for (std::size_t k = 0; k < kRiskSums.components; ++k) {
    const RiskSums::List& products = kRiskSums.products[k];
    if (products.count == 1) continue;
    ASSERT_EQ(products.count, 3u);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(kRiskComponents[products.at[i]].line, static_cast<int>(i) + 1);
  }
}

}  // namespace
}  // namespace ostrel
