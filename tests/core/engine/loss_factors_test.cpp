#include "core/engine/loss_factors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ostrel {
namespace {

// Inputs of the four loss types. The rows mix values for which another grouping of the
// products gives a different double.
struct Inputs {
  const char* name;
  double ra, ru, rp, rf, hz1, hz4;
  double Lt1, Lf1, Lo1, Lf2, Lo2, Ljf2, Ljo2, Lf3, Lt4, Lf4, Lo4;
};

const Inputs kRows[] = {
    {"start values", 0.01, 0.01, 1, 0.01, 1, 1, 0.0001, 0.1, 0, 0, 0, 0, 0, 0, 0.0001, 0, 0},
    {"hazards", 0.001, 0.001, 0.2, 0.01, 5, 10, 0.01, 0.001, 0.001, 0.01, 0.001, 0.01, 0.001, 0.1,
     0.01, 0.001, 0.0001},
    {"mixed", 0.0001, 0.0001, 0.5, 0.1, 10, 20, 0.001, 0.05, 0.1, 0.1, 0.01, 0.1, 0.01, 0.05, 0.001,
     0.05, 0.1},
    {"fire", 0.01, 0.01, 0.2, 0.1, 20, 5, 0.0001, 0.02, 0.01, 0.01, 0.1, 0.01, 0.1, 0.02, 0.0001,
     0.02, 0.01},
};

void PrintTo(const Inputs& in, std::ostream* os) {
  *os << in.name;
}

class EngineLossFactors : public ::testing::TestWithParam<Inputs> {
 protected:
  void SetUp() override {
    StartAssessment(a);
    const Inputs& in = GetParam();
    a.ra = in.ra, a.ru = in.ru, a.rp = in.rp, a.rf = in.rf, a.hz1 = in.hz1, a.hz4 = in.hz4;
    a.Lt1 = in.Lt1, a.Lf1 = in.Lf1, a.Lo1 = in.Lo1;
    a.Lf2 = in.Lf2, a.Lo2 = in.Lo2, a.Ljf2 = in.Ljf2, a.Ljo2 = in.Ljo2;
    a.Lf3 = in.Lf3;
    a.Lt4 = in.Lt4, a.Lf4 = in.Lf4, a.Lo4 = in.Lo4;
  }

  Assessment a;
};

TEST_P(EngineLossFactors, HumanLife) {
  ComputeLossFactorsType1(a);
  EXPECT_EQ(a.LA1, a.ra * a.Lt1);
  EXPECT_EQ(a.LB1, a.hz1 * a.rp * a.rf * a.Lf1);
  EXPECT_EQ(a.LC1, a.Lo1);
  EXPECT_EQ(a.LM1, a.Lo1);
  EXPECT_EQ(a.LU1, a.ru * a.Lt1);
  EXPECT_EQ(a.LV1, a.hz1 * a.rp * a.rf * a.Lf1);
  EXPECT_EQ(a.LW1, a.Lo1);
  EXPECT_EQ(a.LZ1, a.Lo1);
}

TEST_P(EngineLossFactors, PublicServicesOfStructureAndLines) {
  ComputeLossFactorsType2(a);
  EXPECT_EQ(a.LB2, a.rf * a.rp * a.Lf2);
  EXPECT_EQ(a.LC2, a.Lo2);
  EXPECT_EQ(a.LM2, a.Lo2);
  EXPECT_EQ(a.LV2, a.rf * a.rp * a.Lf2);
  EXPECT_EQ(a.LW2, a.Lo2);
  EXPECT_EQ(a.LZ2, a.Lo2);
  EXPECT_EQ(a.LjB2, a.Ljf2);
  EXPECT_EQ(a.LjC2, a.Ljo2);
  EXPECT_EQ(a.LjV2, a.Ljf2);
  EXPECT_EQ(a.LjW2, a.Ljo2);
  EXPECT_EQ(a.LjZ2, a.Ljo2);
}

TEST_P(EngineLossFactors, CulturalHeritage) {
  ComputeLossFactorsType3(a);
  EXPECT_EQ(a.LB3, a.rf * a.rp * a.Lf3);
  EXPECT_EQ(a.LV3, a.rf * a.rp * a.Lf3);
}

TEST_P(EngineLossFactors, EconomicOfStructureAndLines) {
  ComputeLossFactorsType4(a);
  EXPECT_EQ(a.LA4, a.ra * a.Lt4);
  EXPECT_EQ(a.LB4, a.hz4 * a.rp * a.rf * a.Lf4);
  EXPECT_EQ(a.LC4, a.Lo4);
  EXPECT_EQ(a.LM4, a.Lo4);
  EXPECT_EQ(a.LU4, a.ru * a.Lt4);
  EXPECT_EQ(a.LV4, a.hz4 * a.rp * a.rf * a.Lf4);
  EXPECT_EQ(a.LW4, a.Lo4);
  EXPECT_EQ(a.LZ4, a.Lo4);
  // The lines' own economic losses are fixed.
  EXPECT_EQ(a.LjB4, 0.1);
  EXPECT_EQ(a.LjC4, 0.001);
  EXPECT_EQ(a.LjV4, 0.1);
  EXPECT_EQ(a.LjW4, 0.001);
  EXPECT_EQ(a.LjZ4, 0.001);
}

TEST_P(EngineLossFactors, EachStepWritesOnlyItsOwnType) {
  ComputeLossFactorsType1(a);
  ComputeLossFactorsType3(a);
  EXPECT_EQ(a.LB2, 0.0);
  EXPECT_EQ(a.LjB2, 0.0);
  EXPECT_EQ(a.LA4, 0.0);
  EXPECT_EQ(a.LjB4, 0.0);
  ComputeLossFactorsType2(a);
  ComputeLossFactorsType4(a);
  EXPECT_EQ(a.LB1, a.hz1 * a.rp * a.rf * a.Lf1);
  EXPECT_EQ(a.LB3, a.rf * a.rp * a.Lf3);
}

INSTANTIATE_TEST_SUITE_P(Rows, EngineLossFactors, ::testing::ValuesIn(kRows), [](const auto& info) {
  return std::string("row") + std::to_string(info.index);
});

TEST(EngineLossFactorsStart, QuotedStartValues) {
  Assessment a;
  StartAssessment(a);
  ComputeLossFactorsType1(a);
  EXPECT_EQ(a.LA1, 1.0000000000000002e-06);
  EXPECT_EQ(a.LU1, 1.0000000000000002e-06);
  EXPECT_EQ(a.LB1, 0.001);
  EXPECT_EQ(a.LV1, 0.001);
  for (double v : {a.LC1, a.LM1, a.LW1, a.LZ1}) EXPECT_EQ(v, 0.0);
}

TEST(EngineLossFactorsStart, SurfaceChoiceReachesBothTouchFactorsThroughRu) {
  Assessment a;
  StartAssessment(a);
  a.ra = 0.001;
  a.ru = 0.001;  // as the protection measures step copies it
  ComputeLossFactorsType1(a);
  EXPECT_EQ(a.LA1, 0.001 * 0.0001);
  EXPECT_EQ(a.LU1, a.LA1);
  // LU uses ru, not ra, when they differ.
  a.ru = 0.1;
  ComputeLossFactorsType1(a);
  ComputeLossFactorsType4(a);
  EXPECT_EQ(a.LU1, 0.1 * 0.0001);
  EXPECT_EQ(a.LU4, 0.1 * 0.0001);
  EXPECT_EQ(a.LA4, 0.001 * 0.0001);
}

}  // namespace
}  // namespace ostrel
