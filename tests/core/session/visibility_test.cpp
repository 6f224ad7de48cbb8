#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/line_controls.h"
#include "core/catalogue/option_group.h"
#include "core/session/hidden_values.h"
#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Started;
using Clicks = std::vector<std::pair<const char*, int>>;

Session Clicked(const Clicks& clicks) {
  Session s = Started();
  for (const auto& [array, index] : clicks) ClickOption(s, array, index);
  return s;
}

// The same selections reached in two orders show the same controls and keep
// the same record.
struct OrderCase {
  const char* name;
  Clicks first;
  Clicks second;
};

class ClickOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ClickOrderTest, WhatIsShownFollowsTheSelectionsAlone) {
  const Session a = Clicked(GetParam().first);
  const Session b = Clicked(GetParam().second);
  ASSERT_EQ(a.selected, b.selected);
  EXPECT_EQ(a.steered, b.steered);
  EXPECT_EQ(testing::RecordDifference(a.record, b.record), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ClickOrderTest,
    ::testing::Values(
        // Clicking the chosen "Screened" again once offered the shield of an overhead line.
        OrderCase{"screened_again", {{"Option6", 0}}, {{"Option6", 0}, {"Option7", 0}}},
        OrderCase{"buried_then_overhead", {{"Option6", 1}, {"Option6", 0}}, {{"Option6", 0}}},
        OrderCase{"unscreened_then_none",
                  {{"Option7", 1}, {"Option6", 2}},
                  {{"Option6", 2}, {"Option7", 1}}},
        OrderCase{"line3_unscreened_buried",
                  {{"Option44", 1}, {"Option10", 1}},
                  {{"Option10", 1}, {"Option44", 1}, {"Option10", 1}}},
        OrderCase{"line2_screened_again",
                  {{"Option40", 1}, {"Option40", 0}},
                  {{"Option40", 0}, {"Option9", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random clicks on the line pages, then the final selections clicked afresh
// in the order type, cable, the rest: the same controls are shown.
TEST(Visibility, RandomClickOrdersShowWhatTheSelectionsGive) {
  std::vector<int> groups;
  for (const catalogue::LineControls& l : catalogue::kLineControls) {
    for (std::string_view a : {l.serviceType, l.cableType, l.transformer, l.protection, l.apparatus,
                               l.shield, l.screenKnown, l.extraLine}) {
      if (!a.empty()) groups.push_back(GroupIndex(a));
    }
  }
  std::mt19937 random(12);
  int compared = 0;
  for (int run = 0; run < 300; ++run) {
    Session s = Started();
    for (int click = 0; click < 12; ++click) {
      const int g = groups[random() % groups.size()];
      const auto options = catalogue::OptionGroups()[static_cast<std::size_t>(g)].options.size();
      ClickOption(s, g, static_cast<int>(random() % options));
    }
    Session again = Started();
    for (int g : groups) ClickOption(again, g, s.selected[static_cast<std::size_t>(g)]);
    if (again.selected != s.selected) continue;  // a handler chose differently; nothing to compare
    ++compared;
    EXPECT_EQ(again.steered, s.steered) << "run " << run;
  }
  EXPECT_GT(compared, 100);
}

// Every choice whose value counts stays on the page.
TEST(Visibility, ChoicesThatCountAreShown) {
  // An unscreened cable: the probability tables still read Uw and Rs.
  Session s = Clicked({{"Option7", 1}});
  EXPECT_TRUE(IsShown(s, "Frame34"));   // apparatus
  EXPECT_TRUE(IsShown(s, "Frame46"));   // screen resistance
  EXPECT_FALSE(IsShown(s, "Frame30"));  // protection: read only for a screened cable
  EXPECT_FALSE(IsShown(s, "Frame47"));  // shield: likewise
  // A screened overhead line: its shield factor counts, so it is offered.
  s = Clicked({{"Option6", 0}});
  EXPECT_TRUE(IsShown(s, "Frame47"));
  EXPECT_EQ(Selected(s, "Option39"), 1);
  // Line 1 "None": the extra power line still counts.
  s = Clicked({{"Option37", 0}, {"Option6", 2}});
  EXPECT_TRUE(IsShown(s, "Frame45"));
  EXPECT_FALSE(IsShown(s, "Frame10"));
}

TEST(Visibility, HiddenValuesOfLineOneThatStillCount) {
  EXPECT_EQ(HiddenLineValuesNote(Clicked({{"Option6", 2}})), "");  // no adjacent structure
  Session s = Clicked({{"Option30", 0}, {"Option8", 1}, {"Option31", 2}, {"Option6", 2}});
  EXPECT_EQ(HiddenLineValuesNote(s, ','),
            "Power line 1 is \"None\", but the adjacent structure stands at its far end: flashes "
            "to it (NDa) still count with the values last chosen for this line, Ct1 = 0,2, Uw1 = 4 "
            "kV and Rs1 = 10 \u03a9/km.");
  ClickOption(s, "Option6", 1);
  EXPECT_EQ(HiddenLineValuesNote(s), "");
}

}  // namespace
}  // namespace ostrel
