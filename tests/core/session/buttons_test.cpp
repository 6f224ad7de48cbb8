#include "core/session/buttons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalogue/line_controls.h"
#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"
#include "core/session/controls.h"
#include "core/session/replay.h"
#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Started;
using testing::TabsText;

std::vector<int> Indices(std::span<const WalkStep> steps) {
  std::vector<int> out;
  for (const WalkStep& s : steps) out.push_back(static_cast<int>(s.next));
  return out;
}

TEST(WizardButtons, NamesAndCaptionsFollowTheControlArrays) {
  for (int i = 0; i < kCommand1Count; ++i) {
    const ButtonInfo& b = InfoOf(Command1(i));
    EXPECT_EQ(b.control, "Command1(" + std::to_string(i) + ")");
    EXPECT_EQ(b.caption, i == 31 ? "Exit" : (i % 2 == 1 ? "Next >>" : "<< Back")) << i;
  }
  for (int i = 0; i < kCommand5Count; ++i) {
    EXPECT_EQ(InfoOf(Command5(i)).control, "Command5(" + std::to_string(i) + ")");
    EXPECT_EQ(ArrayIndex(Command5(i)), i);
  }
  EXPECT_EQ(InfoOf(Button::kBackToProtection).control, "Command28");
  EXPECT_EQ(InfoOf(Button::kBackToServiceLines).control, "Command35");
}

TEST(WizardButtons, WalkAndReplaysPressTheNextButtonsInPageOrder) {
  EXPECT_EQ(Indices(kWalk),
            (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}));
  // "Back to Results" on page 5 stops on the structure risks; the others go on
  // to the service risks.
  EXPECT_EQ(Indices(ReplayOf(Command5(0))), (std::vector<int>{17, 19, 21, 23, 25, 27}));
  EXPECT_EQ(Indices(ReplayOf(Command5(1))),
            (std::vector<int>{9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}));
  EXPECT_EQ(Indices(ReplayOf(Command5(4))), (std::vector<int>{15, 17, 19, 21, 23, 25, 27, 29}));
  EXPECT_TRUE(ReplayOf(Button::kNextFromPowerLine).empty());
  EXPECT_EQ(StepOf(Button::kNextFromEconomicLoss)->shows, ResultPage::kCalculatedParameters);
  EXPECT_EQ(StepOf(Button::kBackFromEconomicLoss), nullptr);
}

TEST(WizardPages, EveryPageIsShownByItsTabsAndWalkedInTableOrder) {
  // With every page on the path, "Next >>" shows the pages in the table's order.
  Session s = Started();
  testing::TypeTypicalInputs(s);
  ClickOption(s, "Option30", 0);
  s.Text28 = {"8", "12", "15", "0", "0", "0", "0"};
  ClickOption(s, "Option37", 0);
  for (const Page& page : kPages) {
    SCOPED_TRACE(std::string(page.page));
    EXPECT_EQ(ShownPage(s).page, page.page);
    EXPECT_EQ(NextPress(s), page.next ? static_cast<int>(*page.next) : -1);
    Session shown = Started();
    ShowPage(shown, page);
    EXPECT_EQ(ShownPage(shown).page, page.page);
    if (page.next) {
      const PressOutcome out = Press(s, *page.next);
      EXPECT_TRUE(out.accepted) << out.warning;
    }
  }
  // "<< Back" retraces them.
  for (std::size_t i = kPages.size(); i-- > 1;) {
    Press(s, kPages[i].back);
    EXPECT_EQ(ShownPage(s).page, kPages[i - 1].page) << kPages[i].page;
  }
}

TEST(WizardButtons, PagesOffThePathAreSkippedWithoutChangingAnything) {
  // Without a second power line, "Next >>" on 4.1 already shows 4.3: the
  // press of 4.2's button, which the calculator used to make, changes nothing.
  Session s = Started();
  testing::Press(s, {1, 5, 7, 9});
  const WalkStep& line2 = *StepOf(Button::kNextFromPowerLine2);
  EXPECT_FALSE(OnPath(s, line2));
  const std::string before = TabsText(s);
  const Assessment record = s.record;
  PressCommand1(s, 11);
  EXPECT_EQ(TabsText(s), before);
  testing::ExpectSameRecord(s.record, record);

  ClickOption(s, "Option37", 0);
  EXPECT_TRUE(OnPath(s, line2));
  EXPECT_FALSE(OnPath(Started(), *StepOf(Button::kNextFromAdjacentStructure)));
}

TEST(SteeredControls, CoverEveryLinePageControlWithItsAspect) {
  std::set<std::string_view> names;
  for (const SteeredControl& c : kSteeredControls) names.insert(c.name);
  EXPECT_EQ(names.size(), kSteeredCount) << "a name is listed twice";

  const auto aspect = [](std::string_view name) {
    const int i = SteeredIndex(name);
    EXPECT_GE(i, 0) << name;
    return i < 0 ? Aspect::kEnabled : kSteeredControls[static_cast<std::size_t>(i)].aspect;
  };
  for (const auto& l : catalogue::kLineControls) {
    SCOPED_TRACE(std::string(l.page));
    for (std::string_view array : {l.cableType, l.transformer, l.apparatus, l.protection,
                                   l.screenKnown, l.shield, l.extraLine}) {
      if (!array.empty()) {
        EXPECT_EQ(aspect(catalogue::FindGroup(array)->frame), Aspect::kShown);
      }
    }
    EXPECT_EQ(aspect(l.parametersFrame), Aspect::kShown);
    for (std::string_view bar : {l.lengthBar, l.resistivityBar, l.heightBar}) {
      const auto* b = catalogue::FindScrollBar(bar);
      for (std::string_view c : {b->label, b->textBox, b->name}) {
        EXPECT_EQ(aspect(c), Aspect::kShown);
      }
    }
    EXPECT_EQ(aspect(l.screenBar), Aspect::kEnabled);
  }
  for (int i = 0; i < kTypedBoxCount; ++i) {
    const std::string_view box = TypedBoxName(i);
    EXPECT_EQ(TypedBoxIndex(box), i);
    // Text6 and Text7 are locked by the source of Ng; the dimension boxes are hidden.
    const bool ng = box == "Text6" || box == "Text7";
    EXPECT_EQ(aspect(box), ng ? Aspect::kEnabled : Aspect::kShown) << box;
  }
}

TEST(SteeredControls, NamesOfOtherAspectsOrUnknownControlsCountAsShownAndEnabled) {
  const Session s = Started();
  EXPECT_FALSE(IsEnabled(s, "Text7"));
  EXPECT_TRUE(IsShown(s, "Text7"));  // locked, not hidden
  EXPECT_FALSE(IsShown(s, "Frame38"));
  EXPECT_TRUE(IsEnabled(s, "Frame38"));
  EXPECT_TRUE(IsShown(s, "Command1(9)"));
  EXPECT_TRUE(IsEnabled(s, "NoSuchControl"));
}

}  // namespace
}  // namespace ostrel
