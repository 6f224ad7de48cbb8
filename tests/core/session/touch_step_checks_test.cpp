#include <gtest/gtest.h>

#include <string>

#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Press;
using testing::Started;

const char* const kCheck3[] = {"Check3(0)", "Check3(1)", "Check3(2)"};

TEST(SessionTouchStepChecks, NoProtectionDisablesTheOthersButKeepsTheirTicks) {
  Session s = Started();
  EXPECT_TRUE(s.Check2);
  for (const char* box : kCheck3) EXPECT_FALSE(IsEnabled(s, box)) << box;

  SetCheck2(s, false);
  for (const char* box : kCheck3) EXPECT_TRUE(IsEnabled(s, box)) << box;
  SetCheck3(s, 0, true);
  SetCheck3(s, 2, true);

  SetCheck2(s, true);
  for (const char* box : kCheck3) EXPECT_FALSE(IsEnabled(s, box)) << box;
  EXPECT_TRUE(s.Check3[0]);
  EXPECT_FALSE(s.Check3[1]);
  EXPECT_TRUE(s.Check3[2]);
}

TEST(SessionTouchStepChecks, ProbabilityPaFormedWhenPage5IsLeft) {
  struct Case {
    bool check2;
    bool c0, c1, c2;
    double pa;
  };
  const Case cases[] = {
      {true, true, true, true, 1},
      {false, false, false, false, 1},
      {false, true, true, true, 1.0 * 0.01 * 0.01 * 0.1},
      {false, false, false, true, 0.1},
      {false, true, false, false, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.check2 << c.c0 << c.c1 << c.c2);
    Session s = Started();
    Press(s, {1, 5, 7, 9, 13, 15});
    SetCheck2(s, false);
    SetCheck3(s, 0, c.c0);
    SetCheck3(s, 1, c.c1);
    SetCheck3(s, 2, c.c2);
    SetCheck2(s, c.check2);
    EXPECT_EQ(s.record.PA, 0);  // nothing until the press
    Press(s, {17});
    EXPECT_EQ(s.record.PA, c.pa);
  }
}

TEST(SessionTouchStepChecks, TicksKeptUnderNoProtectionCountAgainWhenItIsCleared) {
  Session s = Started();
  Press(s, {1, 5, 7, 9, 13, 15});
  SetCheck2(s, false);
  SetCheck3(s, 2, true);
  SetCheck2(s, true);
  Press(s, {17});
  EXPECT_EQ(s.record.PA, 1);
  Press(s, {18});
  SetCheck2(s, false);
  Press(s, {17});
  EXPECT_EQ(s.record.PA, 0.1);
}

}  // namespace
}  // namespace ostrel
