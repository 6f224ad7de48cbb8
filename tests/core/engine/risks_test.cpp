#include "core/engine/risks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/engine/risks_through_table.h"
#include "tests/support/record_comparison.h"

namespace ostrel {
namespace {

struct Presence {
  bool line1, line2, line3;
};

void SetPresence(Choices& c, Presence p) {
  c.line[0] = {.route = p.line1 ? kOverhead : kNoLine, .present = p.line1};
  c.line[1] = {.route = kOverhead, .present = p.line2};
  c.line[2] = {.route = p.line3 ? kBuried : kNoLine, .present = p.line3};
}

// Numbers of events of one row; the probabilities and loss factors are the fixture's.
struct Flashes {
  // The member order matters, because the designated initializer in the last test must name the
  // members in this declaration order.
  double ND, NDa, NM, NL1, NL2, NL3, NI1, NI2, NI3;
};

struct RiskCase {
  const char* name;
  Presence present;
  Flashes n;
};

const RiskCase kCases[] = {
    // Every total here differs from the plain left-to-right sum of its components.
    {"totals tell the grouping apart",
     {true, true, true},
     {0.0416, 0.0016, 0.2514, 0.0802, 0.0869, 0.0243, 0.2357, 0.1568, 0.2381}},
    {"all lines and adjacent",
     {true, true, true},
     {0.0123, 0.00457, 0.472, 0.0781, 0.0431, 0.0295, 0.223, 0.117, 0.0984}},
    {"near strikes at or below line strikes",
     {true, true, true},
     {0.0123, 0.00457, 0.472, 0.0781, 0.0431, 0.0295, 0.0781, 0.0215, 0.0984}},
    {"line 1 none with adjacent",
     {false, true, true},
     {0.0123, 0.00457, 0.472, 0, 0.0431, 0.0295, 0, 0.117, 0.0984}},
    {"only line 3 without adjacent",
     {false, false, true},
     {0.0123, 0, 0.472, 0, 0, 0.0295, 0, 0, 0.0984}},
    {"only line 1", {true, false, false}, {0.0123, 0.00457, 0.472, 0.0781, 0, 0, 0.223, 0, 0}},
    {"no lines", {false, false, false}, {0.0123, 0, 0.472, 0, 0, 0, 0, 0, 0}},
};

class EngineRisks : public ::testing::Test {
 protected:
  void SetUp() override {
    StartAssessment(a);
    // Every risk field starts dirty, so a field left unwritten shows.
    for (const auto& f : AssessmentFields()) {
      if (const auto* d = std::get_if<double Assessment::*>(&f.member); d && f.name[0] == 'R') {
        a.** d = 99;
      }
    }
    a.PA = 0.01, a.PB = 0.05, a.PC = 0.03, a.PM = 0.92;
    a.PU1 = 0.004, a.PU2 = 0.0095, a.PU3 = 0.008;
    a.PV1 = 0.4, a.PV2 = 0.95, a.PV3 = 0.8;
    a.PW1 = 0.4, a.PW2 = 0.95, a.PW3 = 0.8;
    a.PZ1 = 0.02, a.PZ2 = 0.06, a.PZ3 = 0.15;
    a.PjB1 = 0.00275, a.PjB2 = 0.975, a.PjB3 = 0.065625;
    a.PjC1 = 0.00275, a.PjC2 = 0.975, a.PjC3 = 0.065625;
    a.PjV1 = 0.00275, a.PjV2 = 0.975, a.PjV3 = 0.4;
    a.PjW1 = 0.00275, a.PjW2 = 0.975, a.PjW3 = 0.4;
    a.PjZ1 = 0.02, a.PjZ2 = 0.06, a.PjZ3 = 0.15;
    a.LA1 = 1.0000000000000002e-06, a.LB1 = 0.001, a.LC1 = 0.01, a.LM1 = 0.01;
    a.LU1 = 1.0000000000000002e-06, a.LV1 = 0.001, a.LW1 = 0.01, a.LZ1 = 0.01;
    a.LB2 = 0.0002, a.LC2 = 0.001, a.LM2 = 0.001, a.LV2 = 0.0002, a.LW2 = 0.001, a.LZ2 = 0.001;
    a.LjB2 = 0.01, a.LjC2 = 0.001, a.LjV2 = 0.01, a.LjW2 = 0.001, a.LjZ2 = 0.001;
    a.LB3 = 0.0001, a.LV3 = 0.0001;
    a.LA4 = 1e-08, a.LB4 = 0.0005, a.LC4 = 0.0001, a.LM4 = 0.0001;
    a.LU4 = 1e-08, a.LV4 = 0.0005, a.LW4 = 0.0001, a.LZ4 = 0.0001;
    a.LjB4 = 0.1, a.LjC4 = 0.001, a.LjV4 = 0.1, a.LjW4 = 0.001, a.LjZ4 = 0.001;
  }

  void SetEvents(const Flashes& n) {
    a.ND = n.ND, a.NDa = n.NDa, a.NM = n.NM;
    a.NL1 = n.NL1, a.NL2 = n.NL2, a.NL3 = n.NL3;
    a.NI1 = n.NI1, a.NI2 = n.NI2, a.NI3 = n.NI3;
  }

  Assessment a;
  Choices c;
};

TEST_F(EngineRisks, EveryComponentAndTotalAsTheTableReads) {
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    // SetUp runs again for each row to re-dirty every risk and restore the probabilities and
    // factors. Without it, a row would start from the previous row's results.
    SetUp();
    SetEvents(row.n);
    SetPresence(c, row.present);
    // The copy is taken after the events and presence are set but before the engine runs. Both
    // sides therefore start from the same dirty risk fields, and a field written by only one side
    // shows as a difference.
    Assessment expected = a;
    testing::RisksThroughTable(expected, {row.present.line1, row.present.line2, row.present.line3});
    ComputeRisks(a, c, Method{});
    EXPECT_EQ(testing::RecordDifference(a, expected), "");
  }
}

TEST_F(EngineRisks, NearStrikesNotAboveLineStrikesGiveExactZero) {
  SetEvents(kCases[2].n);  // NI1 = NL1, NI2 < NL2
  SetPresence(c, {true, true, true});
  ComputeRisks(a, c, Method{});
  for (double z :
       {a.RZ11, a.RZ21, a.RZ41, a.RjZ21, a.RjZ41, a.RZ12, a.RZ22, a.RZ42, a.RjZ22, a.RjZ42}) {
    // EXPECT_EQ treats -0.0 as equal to 0.0, so signbit is checked as well to require a positive
    // zero.
    EXPECT_EQ(z, 0.0);
    EXPECT_FALSE(std::signbit(z));
  }
  EXPECT_GT(a.RZ13, 0.0);
  EXPECT_EQ(a.RZ1, a.RZ13);
}

TEST_F(EngineRisks, AdjacentStructureFeedsLineOneEvenWithoutLineOne) {
  SetEvents(kCases[3].n);
  SetPresence(c, {false, true, true});
  ComputeRisks(a, c, Method{});
  // Row 3 has NL1 at 0, so NDa + NL1 is exactly NDa. Each line-1 product must then reduce to NDa
  // times its probability and loss factor.
  EXPECT_EQ(a.RU11, a.NDa * a.PU1 * a.LU1);
  EXPECT_EQ(a.RV11, a.NDa * a.PV1 * a.LV1);
  EXPECT_EQ(a.RW11, a.NDa * a.PW1 * a.LW1);
  EXPECT_EQ(a.RV21, a.NDa * a.PV1 * a.LV2);
  EXPECT_EQ(a.RW21, a.NDa * a.PW1 * a.LW2);
  EXPECT_EQ(a.RV31, a.NDa * a.PV1 * a.LV3);
  EXPECT_EQ(a.RU41, a.NDa * a.PU1 * a.LU4);
  EXPECT_EQ(a.RV41, a.NDa * a.PV1 * a.LV4);
  EXPECT_EQ(a.RW41, a.NDa * a.PW1 * a.LW4);
  EXPECT_GT(a.RV11, 0.0);
  for (double r : {a.RjB21, a.RjC21, a.RjV21, a.RjW21, a.RjZ21, a.Rj21, a.RjB41, a.RjC41, a.RjV41,
                   a.RjW41, a.RjZ41, a.Rj41}) {
    EXPECT_EQ(r, 0.0);
  }
  // The adjacent structure enters no other line and not the line's own risk.
  EXPECT_EQ(a.RV12, a.NL2 * a.PV2 * a.LV1);
  EXPECT_EQ(a.RZ11, 0.0);
}

TEST_F(EngineRisks, AbsentLinesHaveNoRisksOfTheirOwnWhateverTheirEvents) {
  // Stale numbers of an absent line must not leak into its own risks.
  SetEvents(kCases[0].n);
  SetPresence(c, {false, false, false});
  ComputeRisks(a, c, Method{});
  // Row 0 gives every line nonzero NL and NI, so these zeros can come only from the absent flags.
  for (double r :
       {a.RjB21, a.RjC21, a.RjV21, a.RjW21, a.RjZ21, a.RjB22, a.RjC22, a.RjV22, a.RjW22, a.RjZ22,
        a.RjB23, a.RjC23, a.RjV23, a.RjW23, a.RjZ23, a.RjB41, a.RjC41, a.RjV41, a.RjW41, a.RjZ41,
        a.RjB42, a.RjC42, a.RjV42, a.RjW42, a.RjZ42, a.RjB43, a.RjC43, a.RjV43, a.RjW43, a.RjZ43}) {
    EXPECT_EQ(r, 0.0);
  }
  for (double r : {a.Rj21, a.Rj22, a.Rj23, a.Rj41, a.Rj42, a.Rj43, a.Rj21dir, a.Rj42indir}) {
    EXPECT_EQ(r, 0.0);
  }
}

TEST_F(EngineRisks, OnlyTheTelecomLinePresent) {
  SetEvents(kCases[4].n);
  SetPresence(c, {false, false, true});
  ComputeRisks(a, c, Method{});
  EXPECT_EQ(a.RU1, a.RU13);
  EXPECT_EQ(a.RV1, a.RV13);
  EXPECT_EQ(a.RV3, a.RV33);
  EXPECT_EQ(a.RV33, a.NL3 * a.PV3 * a.LV3);
  EXPECT_EQ(a.RU4, a.RU43);
  EXPECT_EQ(a.RZ4, a.RZ43);
  EXPECT_GT(a.Rj23, 0.0);
}

TEST_F(EngineRisks, TotalsSplitIntoDirectAndIndirect) {
  SetEvents(kCases[0].n);
  SetPresence(c, {true, true, true});
  ComputeRisks(a, c, Method{});
  EXPECT_EQ(a.R3dir, a.RB3);
  EXPECT_EQ(a.R3indir, a.RV3);
  EXPECT_EQ(a.R3, a.RV3 + a.RB3);
  // The parentheses spell out the required grouping: the indirect part and the direct part are
  // each summed on their own before being added.
  EXPECT_EQ(a.R1, (a.RM1 + a.RU1 + a.RV1 + a.RW1 + a.RZ1) + (a.RA1 + a.RB1 + a.RC1));
  EXPECT_EQ(a.R2, (a.RM2 + a.RV2 + a.RW2 + a.RZ2) + (a.RB2 + a.RC2));
  EXPECT_EQ(a.Rj42, (a.RjB42 + a.RjC42 + a.RjZ42) + (a.RjV42 + a.RjW42));
}

// A risk adds its two parts, each summed on its own: with RA1 = 2^53 and
// RM1 = RU1 = 1, R1indir = 1 + 1 = 2 and R1 = 2 + 2^53 = 2^53 + 2 exactly,
// while adding the components in a row loses each 1 to rounding
// (2^53 + 1 rounds to even, 2^53) and gives 2^53.
TEST_F(EngineRisks, TotalsAddTheirPartsNotTheirComponentsInARow) {
  // The fields in kQuantityFields are cleared first, so the fixture's values do not add to the
  // sums and only the inputs set below matter.
  for (const auto field : kQuantityFields) a.*field = 0;
  SetEvents({.ND = 0x1p53,
             .NDa = 0,
             .NM = 1,
             .NL1 = 0,
             .NL2 = 1,
             .NL3 = 0,
             .NI1 = 0,
             .NI2 = 0,
             .NI3 = 0});
  a.PA = 1, a.LA1 = 1;   // RA1 = 2^53 x 1 x 1
  a.PM = 1, a.LM1 = 1;   // RM1 = 1 x 1 x 1
  a.PU2 = 1, a.LU1 = 1;  // RU12 = NL2 x 1 x 1 = 1; RU11 = RU13 = 0 (PU1 = PU3 = 0)
  SetPresence(c, {false, true, false});
  ComputeRisks(a, c, Method{});
  EXPECT_EQ(a.RA1, 0x1p53);
  EXPECT_EQ(a.R1dir, 0x1p53);  // 2^53 + 0 + 0
  EXPECT_EQ(a.R1indir, 2);     // RM1 + RU1 = 1 + 1, RV1 = RW1 = RZ1 = 0
  EXPECT_EQ(a.R1, 0x1p53 + 2);
}

}  // namespace
}  // namespace ostrel
