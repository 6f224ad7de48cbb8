#include "core/engine/structure_probabilities.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/record/choice_indices.h"
#include "tests/core/engine/curves.h"

namespace ostrel {
namespace {

using curves::kPmsPieces;
using curves::Piece;

TEST(EnginePms, FixedValuesOutsideTheCurve) {
  for (double kms : {0.4, std::nextafter(0.4, 1.0), 0.5, 1.0, 1e9})
    EXPECT_EQ(InterpolatePMS(kms), 1);
  for (double kms : {std::nextafter(0.013, 0.0), 0.0125, 0.001, 0.0}) {
    EXPECT_EQ(InterpolatePMS(kms), 0.0001) << kms;
  }
}

TEST(EnginePms, EachPieceAtItsLowerBoundInsideAndJustBelowItsTop) {
  for (const auto& p : kPmsPieces) {
    SCOPED_TRACE(testing::Message() << "[" << p.lo << ", " << p.hi << ")");
    const double mid = p.lo + (p.hi - p.lo) * 0.3;
    const double top = std::nextafter(p.hi, 0.0);
    EXPECT_EQ(InterpolatePMS(p.lo), p.pLo);
    EXPECT_EQ(InterpolatePMS(mid), p.At(mid));
    EXPECT_EQ(InterpolatePMS(top), p.At(top));
  }
}

TEST(EnginePms, QuotedPoints) {
  struct Case {
    double kms;
    Piece piece;
    double approx;
  };
  const Case cases[] = {
      {0.2, kPmsPieces[7], 0.92},
      {0.15, kPmsPieces[7], 0.9},
      {0.1, kPmsPieces[6], 0.65},
      {0.0155, kPmsPieces[2], 0.004},
      {0.0135, kPmsPieces[0], 0.00055},
      {0.013, kPmsPieces[0], 0.0001},
      {0.020000000000000004, kPmsPieces[3], 0.009},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.kms);
    EXPECT_EQ(InterpolatePMS(row.kms), row.piece.At(row.kms));
    EXPECT_NEAR(InterpolatePMS(row.kms), row.approx, 1e-12);
  }
}

// Columns: Rs <= 1, 1 < Rs <= 5, Rs > 5; rows by Uw.
constexpr double kUw[] = {1.5, 2.5, 4, 6};
constexpr double kPld[4][3] = {{0.4, 0.8, 1}, {0.2, 0.6, 0.95}, {0.04, 0.3, 0.9}, {0.02, 0.1, 0.8}};
constexpr double kPli[4][3] = {
    {0.02, 0.04, 0.15}, {0.008, 0.02, 0.06}, {0.004, 0.008, 0.03}, {0.002, 0.004, 0.02}};

struct RsColumn {
  double rs;
  int column;
};
constexpr RsColumn kRsColumns[] = {
    {0.1, 0}, {1, 0}, {1.0000000000000002, 1}, {1.1, 1}, {5, 1}, {5.1, 2}, {10, 2}, {20, 2},
};

TEST(EngineLineTables, PldAndPliByWithstandVoltageAndScreenResistance) {
  for (int row = 0; row < 4; ++row) {
    for (const auto& col : kRsColumns) {
      SCOPED_TRACE(testing::Message() << "Uw " << kUw[row] << " Rs " << col.rs);
      EXPECT_EQ(LookupPLD(kUw[row], col.rs, -1), kPld[row][col.column]);
      EXPECT_EQ(LookupPLI(kUw[row], col.rs, -1), kPli[row][col.column]);
    }
  }
}

TEST(EngineLineTables, OtherWithstandVoltagesSelectNoRow) {
  for (double uw : {0.0, 1.4999999999999998, 1.5000000000000002, 2.0, 3.0, 5.0, 6.5}) {
    SCOPED_TRACE(uw);
    EXPECT_EQ(LookupPLD(uw, 0.1, 0.123), 0.123);
    EXPECT_EQ(LookupPLI(uw, 10, 0.456), 0.456);
  }
}

TEST(EngineBetterSpd, OnlyBetterProtectionCapsAtPspd) {
  Assessment a;
  StartAssessment(a);
  Choices c;
  a.PSPD = 0.003;
  c.spd = kBetterSpd;
  EXPECT_EQ(SpdRuleApplied(1, a, c, Method{}), 0.003);
  EXPECT_EQ(SpdRuleApplied(0.003, a, c, Method{}), 0.003);
  EXPECT_EQ(SpdRuleApplied(0.0001, a, c, Method{}), 0.0001);
  for (SpdProtection other : {kNoSpd, kSpdClassIIIorIV, kSpdClassII, kSpdClassI}) {
    c.spd = other;
    EXPECT_EQ(SpdRuleApplied(1, a, c, Method{}), 1) << other;
    EXPECT_EQ(SpdRuleApplied(0.0001, a, c, Method{}), 0.0001) << other;
  }
}

class EngineStructureProbabilities : public ::testing::Test {
 protected:
  void SetUp() override {
    StartAssessment(a);
    c.touchAndStep.noMeasures = false;
  }

  Assessment a;
  Choices c;
};

TEST_F(EngineStructureProbabilities, TouchAndStepByCheckBoxes) {
  struct Case {
    bool none;
    std::array<bool, 3> boxes;
    double expected;
  };
  const Case cases[] = {
      {true, {true, true, true}, 1},
      {true, {false, false, false}, 1},
      {false, {false, false, false}, 1},
      {false, {true, false, false}, 1 * 0.01},
      {false, {false, true, false}, 1 * 0.01},
      {false, {false, false, true}, 1 * 0.1},
      {false, {true, false, true}, 1 * 0.01 * 0.1},
      {false, {true, true, false}, 1 * 0.01 * 0.01},
      {false, {true, true, true}, 1 * 0.01 * 0.01 * 0.1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.none << row.boxes[0] << row.boxes[1] << row.boxes[2]);
    c.touchAndStep = {row.none, row.boxes[0], row.boxes[1], row.boxes[2]};
    a.PA = -1;
    ComputeStructureProbabilities(a, c, Method{});
    EXPECT_EQ(a.PA, row.expected);
    EXPECT_EQ(a.PU1, a.PV1 * a.PA);
    EXPECT_EQ(a.PU2, a.PV2 * a.PA);
    EXPECT_EQ(a.PU3, a.PV3 * a.PA);
  }
  c.touchAndStep = {.noMeasures = false,
                    .insulation = true,
                    .equipotentialization = true,
                    .warningNotices = true};
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_DOUBLE_EQ(a.PA, 1e-05);
}

TEST_F(EngineStructureProbabilities, ScreeningGivesKmsAndPms) {
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.KMS, 0.2);
  EXPECT_EQ(a.PMS, kPmsPieces[7].At(0.2));
  EXPECT_EQ(a.PM, a.PMS);

  a.KS3 = 0.1;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.KMS, 0.020000000000000004);
  EXPECT_EQ(a.PMS, kPmsPieces[3].At(0.020000000000000004));
  EXPECT_EQ(a.PM, a.PMS);

  // KS2 and KS4 never change in use, but they belong to the product.
  a.KS1 = 0.7, a.KS2 = 0.3, a.KS3 = 0.9, a.KS4 = 0.11;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.KMS, 0.3 * 0.7 * 0.9 * 0.11);
  EXPECT_EQ(a.PMS, InterpolatePMS(a.KMS));
}

TEST_F(EngineStructureProbabilities, PcAndRuFollowTheirSources) {
  for (double pspd : {1.0, 0.03, 0.02, 0.01, 0.003}) {
    a.PSPD = pspd;
    a.ra = pspd / 7;
    c.spd = pspd == 0.003 ? kBetterSpd : kNoSpd;
    ComputeStructureProbabilities(a, c, Method{});
    EXPECT_EQ(a.PC, pspd);
    EXPECT_EQ(a.ru, a.ra);
  }
}

TEST_F(EngineStructureProbabilities, BetterSpdCapsPmAndPerLineValues) {
  struct Case {
    const char* name;
    SpdProtection spd;
    double pspd, ks1;
    double expectedPm;
  };
  const Case cases[] = {
      {"class I leaves PMS 1", kSpdClassI, 0.01, 1, 1},
      {"better caps PMS 1", kBetterSpd, 0.003, 1, 0.003},
      {"better keeps a smaller PMS", kBetterSpd, 0.003, 0.001, 0.0001},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    c.spd = row.spd;
    a.PSPD = row.pspd;
    a.KS1 = row.ks1;
    ComputeStructureProbabilities(a, c, Method{});
    EXPECT_EQ(a.PMS, row.ks1 == 1 ? 1 : 0.0001);
    EXPECT_EQ(a.PM, row.expectedPm);
  }

  // Uw 6 kV with a well screened line: PLD 0.02 is capped, PLI 0.002 stays.
  c.spd = kBetterSpd;
  c.touchAndStep.warningNotices = true;
  a.PSPD = 0.003;
  a.Uw1 = 6, a.Rs1 = 0.5;
  a.Uw2 = 1.5, a.Rs2 = 10;
  a.Uw3 = 6, a.Rs3 = 3;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.PLD1, 0.02);
  EXPECT_EQ(a.PV1, 0.003);
  EXPECT_EQ(a.PW1, 0.003);
  EXPECT_EQ(a.PU1, 0.003 * (1 * 0.1));  // from the capped PV
  EXPECT_EQ(a.PLI1, 0.002);
  EXPECT_EQ(a.PZ1, 0.002);
  EXPECT_EQ(a.PV2, 0.003);
  EXPECT_EQ(a.PZ2, 0.003);
  EXPECT_EQ(a.PLI3, 0.004);
  EXPECT_EQ(a.PZ3, 0.003);

  c.spd = kSpdClassI;
  a.PSPD = 0.01;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.PV1, 0.02);
  EXPECT_EQ(a.PZ1, 0.002);
  EXPECT_EQ(a.PV2, 1);
  EXPECT_EQ(a.PZ2, 0.15);
}

TEST_F(EngineStructureProbabilities, EachLineUsesItsOwnUwAndRs) {
  c.touchAndStep.warningNotices = true;
  a.Uw1 = 2.5, a.Rs1 = 1;
  a.Uw2 = 4, a.Rs2 = 5;
  a.Uw3 = 6, a.Rs3 = 20;
  ComputeStructureProbabilities(a, c, Method{});
  const double pld[] = {0.2, 0.3, 0.8};
  const double pli[] = {0.008, 0.008, 0.02};
  const double got[3][6] = {{a.PLD1, a.PV1, a.PW1, a.PU1, a.PLI1, a.PZ1},
                            {a.PLD2, a.PV2, a.PW2, a.PU2, a.PLI2, a.PZ2},
                            {a.PLD3, a.PV3, a.PW3, a.PU3, a.PLI3, a.PZ3}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(got[i][0], pld[i]);
    EXPECT_EQ(got[i][1], pld[i]);
    EXPECT_EQ(got[i][2], pld[i]);
    EXPECT_EQ(got[i][3], pld[i] * 0.1);  // warning notices alone
    EXPECT_EQ(got[i][4], pli[i]);
    EXPECT_EQ(got[i][5], pli[i]);
  }
}

TEST_F(EngineStructureProbabilities, StartValuesGiveTheFirstColumn) {
  // Screened or not, present or not: the tables look only at Uw and Rs.
  Choices unscreened = c;
  for (Choices::Line& l : unscreened.line) {
    l.route = &l == &unscreened.line[1] ? kOverhead : kNoLine;  // line 2 has no route "none"
    l.cable = kUnscreened;
    l.present = false;
  }
  for (const Choices& ch : {c, unscreened}) {
    ComputeStructureProbabilities(a, ch, Method{});
    for (double v : {a.PLD1, a.PLD2, a.PLD3}) EXPECT_EQ(v, 0.4);
    for (double v : {a.PLI1, a.PLI2, a.PLI3}) EXPECT_EQ(v, 0.02);
  }
}

TEST_F(EngineStructureProbabilities, UnknownUwKeepsThePreviousTableValue) {
  a.PLD1 = 0.123;
  a.PLI1 = 0.045;
  a.Uw1 = 3;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.PLD1, 0.123);
  EXPECT_EQ(a.PV1, 0.123);
  EXPECT_EQ(a.PLI1, 0.045);
  EXPECT_EQ(a.PZ1, 0.045);
  EXPECT_EQ(a.PLD2, 0.4);
}

TEST_F(EngineStructureProbabilities, LpsClassIsNotTouched) {
  a.PB = 0.05;
  ComputeStructureProbabilities(a, c, Method{});
  EXPECT_EQ(a.PB, 0.05);
}

}  // namespace
}  // namespace ostrel
