// The fast model of the risks against the calculator's walk, bit for bit.
#include "core/advisor/risk_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/core/advisor/advisor_fixture.h"

namespace ostrel::advisor {
namespace {

using testing::Prepared;

bool SameBits(double x, double y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

class RiskModelMatchesWalk : public ::testing::TestWithParam<std::string_view> {};

// Random choices over the whole space, and every bound below the exact risks
// of every completion tried.
TEST_P(RiskModelMatchesWalk, EveryRiskBitForBit) {
  const Session prepared = Prepared(GetParam());
  const Situation now = SituationOf(prepared);
  std::array<std::vector<int>, kSlotCount> states;
  for (int slot = 0; slot < kSlotCount; ++slot)
    states[slot] = BetterStates(slot, now.current[slot]);
  RiskModel model(prepared, now, states);
  ASSERT_TRUE(model.accepted());
  std::mt19937 random(11);
  for (int trial = 0; trial < 150; ++trial) {
    std::array<int, kSlotCount> index{};
    States chosen{};
    for (int slot = 0; slot < kSlotCount; ++slot) {
      index[slot] = static_cast<int>(random() % states[slot].size());
      chosen[slot] = states[slot][static_cast<std::size_t>(index[slot])];
    }
    Risks fast;
    model.Evaluate(index, kSlotCount, fast);
    const Walked walked = Walk(prepared, now, chosen);
    ASSERT_TRUE(walked.accepted);
    const Risks real = RisksOf(walked.record);
    for (int t = 0; t < kTargetCount; ++t) {
      EXPECT_TRUE(SameBits(fast[t], real[t]))
          << TargetName(t) << " trial " << trial << ": " << fast[t] << " vs " << real[t];
    }
    // With the first d slots decided, the bound never exceeds the exact risks.
    for (int depth = 0; depth < kSlotCount; ++depth) {
      Risks bound;
      model.Evaluate(index, depth, bound);
      for (int t = 0; t < kTargetCount; ++t) EXPECT_LE(bound[t], fast[t]) << TargetName(t);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, RiskModelMatchesWalk,
                         ::testing::Values(testing::kThreeLines, testing::kHospital,
                                           testing::kMuseum, testing::kExplosives));

}  // namespace
}  // namespace ostrel::advisor
