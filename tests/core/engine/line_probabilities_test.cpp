#include "core/engine/line_probabilities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/structure_probabilities.h"
#include "core/record/choice_indices.h"
#include "tests/core/engine/curves.h"

namespace ostrel {
namespace {

using curves::kFailurePieces;
using curves::RefFailure;

TEST(EngineFailureCurve, FixedValuesAndTheJumpAtThree) {
  for (double ia : {0.0, 1.0, 2.999, std::nextafter(3.0, 0.0)}) {
    EXPECT_EQ(FailureProbability(ia), 1) << ia;
  }
  EXPECT_EQ(FailureProbability(3), 0.99);
  for (double ia : {600.0, 1000.0, 1e12}) EXPECT_EQ(FailureProbability(ia), 0.001) << ia;
}

TEST(EngineFailureCurve, EachPieceAtItsLowerBoundInsideAndJustBelowItsTop) {
  for (const auto& p : kFailurePieces) {
    SCOPED_TRACE(testing::Message() << "[" << p.lo << ", " << p.hi << ")");
    const double mid = p.lo + (p.hi - p.lo) * 0.3;
    const double top = std::nextafter(p.hi, 0.0);
    EXPECT_EQ(FailureProbability(p.lo), p.pLo);
    EXPECT_EQ(FailureProbability(mid), p.At(mid));
    EXPECT_EQ(FailureProbability(top), p.At(top));
  }
}

TEST(EngineFailureCurve, QuotedPoints) {
  struct Case {
    double ia, expected, approx;
  };
  const Case cases[] = {
      {3, 0.99, 0.99},
      {3.75, (3.75 - 3) * (0.95 - 0.99) / (5 - 3) + 0.99, 0.975},
      {40, 0.4, 0.4},
      {93.75, (93.75 - 80) * (0.05 - 0.1) / (100 - 80) + 0.1, 0.065625},
      {375, (375 - 300) * (0.002 - 0.005) / (400 - 300) + 0.005, 0.00275},
      {599, (599 - 400) * (0.001 - 0.002) / (600 - 400) + 0.002, 0.001005},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.ia);
    EXPECT_EQ(FailureProbability(row.ia), row.expected);
    EXPECT_NEAR(FailureProbability(row.ia), row.approx, 1e-12);
  }
  EXPECT_EQ(0.95 - 0.99, -0.040000000000000036);  // the difference is the double one
}

TEST(EngineFailureCurve, InterpolationGoesToTemp) {
  Assessment a;
  StartAssessment(a);
  a.temp = -1;
  InterpolateFailureProbability(a, 599);
  EXPECT_EQ(a.temp, FailureProbability(599));
  InterpolateFailureProbability(a, 2.999);
  EXPECT_EQ(a.temp, 1);
}

// One line's fields and its cable choice.
struct Line {
  int number;
  double Assessment::*Uw;
  double Assessment::*Rs;
  double Assessment::*Kd;
  double Assessment::*Kp;
  double Assessment::*Ia1;
  double Assessment::*Ia2;
  double Assessment::*PZ;
  double Assessment::*PjB;
  double Assessment::*PjC;
  double Assessment::*PjV;
  double Assessment::*PjW;
  double Assessment::*PjZ;
  std::size_t index;  // in Choices::line
};

const Line kLines[] = {
    {1, &Assessment::Uw1, &Assessment::Rs1, &Assessment::Kd1, &Assessment::Kp1, &Assessment::Ia11,
     &Assessment::Ia21, &Assessment::PZ1, &Assessment::PjB1, &Assessment::PjC1, &Assessment::PjV1,
     &Assessment::PjW1, &Assessment::PjZ1, 0},
    {2, &Assessment::Uw2, &Assessment::Rs2, &Assessment::Kd2, &Assessment::Kp2, &Assessment::Ia12,
     &Assessment::Ia22, &Assessment::PZ2, &Assessment::PjB2, &Assessment::PjC2, &Assessment::PjV2,
     &Assessment::PjW2, &Assessment::PjZ2, 1},
    {3, &Assessment::Uw3, &Assessment::Rs3, &Assessment::Kd3, &Assessment::Kp3, &Assessment::Ia13,
     &Assessment::Ia23, &Assessment::PZ3, &Assessment::PjB3, &Assessment::PjC3, &Assessment::PjV3,
     &Assessment::PjW3, &Assessment::PjZ3, 2},
};

struct LineCase {
  const char* name;
  bool screened;
  bool betterSpd;
  double number, uw, rs, kd, kp;
};

const LineCase kLineCases[] = {
    {"unknown screen", true, false, 1, 1.5, 10, 1, 1},
    {"start screen", true, false, 1, 1.5, 0.1, 1, 1},
    {"three services", true, false, 3, 1.5, 10, 1, 1},
    {"all factors", true, false, 4, 2.5, 0.7, 0.4, 0.6},
    {"small factors", true, false, 2, 6, 0.3, 0.4, 0.01},
    {"cap on the second current", true, false, 2, 1.5, 0.4, 1, 1},
    {"many services, small current", true, false, 20, 1.5, 10, 1, 1},
    {"better SPD", true, true, 1, 4, 0.2, 1, 1},
    {"better SPD above 600 kA", true, true, 5, 6, 0.1, 0.4, 0.1},
    {"unscreened", false, false, 3, 1.5, 0.1, 1, 1},
    {"unscreened with better SPD", false, true, 3, 1.5, 0.1, 1, 1},
};

TEST(EngineLineProbabilities, FailureCurrentsAndProbabilitiesOfEachLine) {
  for (const auto& line : kLines) {
    for (const auto& row : kLineCases) {
      SCOPED_TRACE(testing::Message() << "line " << line.number << ": " << row.name);
      Assessment a;
      StartAssessment(a);
      Choices c;
      c.line[line.index].cable = row.screened ? kScreened : kUnscreened;
      c.spd = row.betterSpd ? kBetterSpd : kNoSpd;
      a.PSPD = row.betterSpd ? 0.003 : 1;
      a.Number = row.number;
      a.*line.Uw = row.uw;
      a.*line.Rs = row.rs;
      a.*line.Kd = row.kd;
      a.*line.Kp = row.kp;
      a.*line.PZ = 0.0375;
      ComputeLineProbabilities(a, c);

      double ia1 = 0, ia2 = 0;
      if (row.screened) {
        ia1 = row.number * 25 * row.uw / (row.rs * row.kd * row.kp);
        ia2 = row.uw * 25 / (row.rs * row.kd * row.kp);
        if (line.number == 3 && ia2 > 40) ia2 = 40;
      }
      EXPECT_EQ(a.*line.Ia1, ia1);
      EXPECT_EQ(a.*line.Ia2, ia2);
      const double pjb = row.betterSpd ? 0.003 : RefFailure(ia1);
      EXPECT_EQ(a.*line.PjB, pjb);
      EXPECT_EQ(a.*line.PjC, pjb);
      EXPECT_EQ(a.*line.PjV, RefFailure(ia2));
      EXPECT_EQ(a.*line.PjW, RefFailure(ia2));
      EXPECT_EQ(a.*line.PjZ, 0.0375);
    }
  }
}

TEST(EngineLineProbabilities, QuotedLineOneValues) {
  Assessment a;
  StartAssessment(a);
  Choices c;
  a.Number = 1;
  a.Rs1 = 10;
  ComputeLineProbabilities(a, c);
  EXPECT_EQ(a.Ia11, 3.75);
  EXPECT_EQ(a.Ia21, 3.75);
  EXPECT_DOUBLE_EQ(a.PjB1, 0.975);
  EXPECT_DOUBLE_EQ(a.PjV1, 0.975);

  a.Rs1 = 0.1;
  ComputeLineProbabilities(a, c);
  EXPECT_DOUBLE_EQ(a.Ia11, 375);
  EXPECT_DOUBLE_EQ(a.PjB1, 0.00275);
}

TEST(EngineLineProbabilities, OnlyTheTelecomLineIsCappedAndOnlyWithoutNumber) {
  Assessment a;
  StartAssessment(a);
  Choices c;
  a.Number = 3;
  a.Rs1 = a.Rs2 = a.Rs3 = 0.4;
  ComputeLineProbabilities(a, c);
  EXPECT_EQ(a.Ia21, 93.75);
  EXPECT_EQ(a.Ia22, 93.75);
  EXPECT_EQ(a.Ia23, 40);
  EXPECT_EQ(a.PjV3, 0.4);
  EXPECT_EQ(a.Ia13, 3 * 25 * 1.5 / (0.4 * 1 * 1));
  EXPECT_GT(a.Ia13, 40);
  EXPECT_GT(a.Ia11, 40);
}

TEST(EngineLineProbabilities, WholeStepKeepsItsOrder) {
  Assessment a;
  StartAssessment(a);
  Choices c;
  c.touchAndStep = {.noMeasures = false, .equipotentialization = true};
  c.spd = kBetterSpd;
  c.line[1].cable = kUnscreened;
  a.PSPD = 0.003;
  a.Number = 2;
  a.Uw1 = 4, a.Rs1 = 0.8, a.Kd1 = 0.4, a.Kp1 = 0.6;
  a.Uw2 = 2.5, a.Rs2 = 3;
  a.Uw3 = 1.5, a.Rs3 = 7;
  ComputeProbabilities(a, c, Method{});

  // Structure half.
  EXPECT_EQ(a.PC, 0.003);
  EXPECT_EQ(a.PA, 1 * 0.01);
  EXPECT_EQ(a.PLI1, 0.004);
  EXPECT_EQ(a.PZ1, 0.003);
  EXPECT_EQ(a.PLI2, 0.02);
  EXPECT_EQ(a.PZ2, 0.003);
  // Line half: P'Z copies PZ of the same press.
  EXPECT_EQ(a.PjZ1, a.PZ1);
  EXPECT_EQ(a.PjZ2, a.PZ2);
  EXPECT_EQ(a.PjZ3, a.PZ3);
  EXPECT_EQ(a.Ia11, 2 * 25 * 4 / (0.8 * 0.4 * 0.6));
  EXPECT_EQ(a.Ia12, 0);
  EXPECT_EQ(a.PjB1, 0.003);
  EXPECT_EQ(a.PjV2, 1);
  EXPECT_EQ(a.Ia23, 1.5 * 25 / (7 * 1.0 * 1.0));
  EXPECT_EQ(a.PjV3, RefFailure(a.Ia23));
  // The last interpolation is that of Ia23.
  EXPECT_EQ(a.temp, a.PjV3);
}

}  // namespace
}  // namespace ostrel
