#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Press;
using testing::ShownChanges;
using testing::Started;
using Names = std::vector<std::string>;

void ExpectShown(const Session& s, const Names& controls, bool visible) {
  for (const std::string& c : controls) EXPECT_EQ(IsShown(s, c), visible) << c;
}

TEST(SessionServiceLines, StartStateOfPage4) {
  const Session s = Started();
  ExpectShown(s,
              {"Label3", "Text3", "HScroll5", "Label8", "Text15", "HScroll3", "Label43", "Text18",
               "HScroll12"},
              false);
  // Every line starts screened: its shield factor counts, so it is offered.
  ExpectShown(s, {"Frame47", "Frame48", "Frame52"}, true);
  ExpectShown(
      s, {"Frame8",   "Frame9",    "Frame10",  "Frame30",  "Frame34",   "Frame46",   "Frame45",
          "Frame56",  "Frame49",   "Frame11",  "Frame50",  "Frame31",   "Frame35",   "Frame54",
          "Frame57",  "Frame51",   "Frame12",  "Frame53",  "Frame32",   "Frame36",   "Frame55",
          "Frame58",  "Label2",    "Text2",    "HScroll4", "Label4",    "Text4",     "HScroll6",
          "Label5",   "Text9",     "HScroll1", "Label10",  "Text16",    "HScroll10", "Label11",
          "Text17",   "HScroll11", "Label44",  "Text19",   "HScroll13", "Label9",    "Text8",
          "HScroll2", "HScroll7",  "HScroll8", "HScroll9"},
      true);
  for (const char* bar : {"HScroll7", "HScroll8", "HScroll9"}) EXPECT_FALSE(IsEnabled(s, bar));
  for (const char* bar : {"HScroll4", "HScroll5", "HScroll6", "HScroll1", "HScroll3", "HScroll10",
                          "HScroll11", "HScroll12", "HScroll13", "HScroll2"}) {
    EXPECT_TRUE(IsEnabled(s, bar)) << bar;
  }
  EXPECT_EQ(s.record.Kd1, 1);  // although "Overhead cable" is selected
  EXPECT_EQ(Selected(s, "Option37"), 1);
}

// The controls of line 1 or line 3 that its type of service steers.
struct ServicePage {
  const char* service;
  const char* cable;
  const char* shield;
  double Assessment::*kd;
  Names frames;  // cable, parameters, transformer, apparatus, protection, screen resistance
  const char* shieldFrame;
  Names heightRow, resistivityRow;
};

const ServicePage kLine1{"Option6",
                         "Option7",
                         "Option39",
                         &Assessment::Kd1,
                         {"Frame9", "Frame56", "Frame10", "Frame34", "Frame30", "Frame46"},
                         "Frame47",
                         {"Label4", "Text4", "HScroll6"},
                         {"Label3", "Text3", "HScroll5"}};
const ServicePage kLine3{"Option44",
                         "Option10",
                         "Option47",
                         &Assessment::Kd3,
                         {"Frame12", "Frame58", "Frame53", "Frame36", "Frame32", "Frame55"},
                         "Frame52",
                         {"Label44", "Text19", "HScroll13"},
                         {"Label43", "Text18", "HScroll12"}};

TEST(SessionServiceLines, TypeOfServiceOfLines1And3) {
  for (const ServicePage* p : {&kLine1, &kLine3}) {
    SCOPED_TRACE(p->service);
    Session s = Started();

    ClickOption(s, p->service, 1);  // buried
    ExpectShown(s, p->frames, true);
    EXPECT_TRUE(IsShown(s, p->shieldFrame));
    ExpectShown(s, p->heightRow, false);
    ExpectShown(s, p->resistivityRow, true);
    EXPECT_EQ(Selected(s, p->cable), 0);
    EXPECT_EQ(Selected(s, p->shield), 0);
    EXPECT_EQ(s.record.*p->kd, 1);

    ClickOption(s, p->service, 0);  // overhead, screened: the shield counts
    ExpectShown(s, p->frames, true);
    EXPECT_TRUE(IsShown(s, p->shieldFrame));
    ExpectShown(s, p->heightRow, true);
    ExpectShown(s, p->resistivityRow, false);
    EXPECT_EQ(Selected(s, p->shield), 1);
    EXPECT_EQ(s.record.*p->kd, 0.4);

    ClickOption(s, p->service, 1);
    const Session buried = s;
    ClickOption(s, p->service, 2);  // none: the page's groups are hidden, not reset
    ExpectShown(s, p->frames, false);
    EXPECT_FALSE(IsShown(s, p->shieldFrame));
    EXPECT_EQ(Selected(s, p->cable), 0);
    EXPECT_EQ(Selected(s, p->shield), 0);
    EXPECT_EQ(s.record.*p->kd, 1);
    for (const Names* row : {&p->heightRow, &p->resistivityRow}) ExpectShown(s, *row, false);
    (void)buried;
  }
}

TEST(SessionServiceLines, OverheadWhileUnscreenedBecomesScreenedAndShowsTheShield) {
  for (const ServicePage* p : {&kLine1, &kLine3}) {
    SCOPED_TRACE(p->service);
    Session s = Started();
    ClickOption(s, p->service, 1);
    ClickOption(s, p->cable, 1);
    ASSERT_FALSE(IsShown(s, p->shieldFrame));

    ClickOption(s, p->service, 0);

    EXPECT_EQ(Selected(s, p->cable), 0);
    ExpectShown(s, p->frames, true);
    EXPECT_TRUE(IsShown(s, p->shieldFrame));
    EXPECT_EQ(Selected(s, p->shield), 1);
    EXPECT_EQ(s.record.*p->kd, 0.4);
  }
}

TEST(SessionServiceLines, OverheadWhileScreenedShowsTheShield) {
  for (const ServicePage* p : {&kLine1, &kLine3}) {
    SCOPED_TRACE(p->service);
    Session s = Started();
    ClickOption(s, p->service, 1);
    ASSERT_TRUE(IsShown(s, p->shieldFrame));
    ClickOption(s, p->service, 0);
    EXPECT_TRUE(IsShown(s, p->shieldFrame));
    EXPECT_EQ(s.record.*p->kd, 0.4);
  }
}

TEST(SessionServiceLines, NoPowerLineAnswersNoToTheAdditionalOne) {
  Session s = Started();
  ClickOption(s, "Option37", 0);
  ClickOption(s, "Option6", 2);
  EXPECT_EQ(Selected(s, "Option37"), 1);
  EXPECT_TRUE(IsShown(s, "Frame45"));  // its answer counts whatever line 1 is
  ClickOption(s, "Option6", 0);
  EXPECT_TRUE(IsShown(s, "Frame45"));
  EXPECT_EQ(Selected(s, "Option37"), 1);

  // Page 4.3 has no such question: its "None" leaves the answer alone.
  ClickOption(s, "Option37", 0);
  ClickOption(s, "Option44", 2);
  EXPECT_EQ(Selected(s, "Option37"), 0);
  EXPECT_TRUE(IsShown(s, "Frame45"));
}

TEST(SessionServiceLines, SecondLineTypeSwitchesOnlyItsRowsAndShield) {
  for (const bool unscreened : {false, true}) {
    SCOPED_TRACE(unscreened ? "unscreened" : "screened");
    Session s = Started();
    if (unscreened) ClickOption(s, "Option9", 1);
    const Session before = s;

    ClickOption(s, "Option40", 1);

    EXPECT_EQ(ShownChanges(before, s), (std::set<std::string>{"HScroll10", "HScroll3", "Label10",
                                                              "Label8", "Text15", "Text16"}));
    ExpectShown(s, {"Label8", "Text15", "HScroll3"}, true);
    EXPECT_EQ(IsShown(s, "Frame48"), !unscreened);
    ExpectShown(s, {"Label10", "Text16", "HScroll10"}, false);
    EXPECT_EQ(Selected(s, "Option9"), unscreened ? 1 : 0);
    EXPECT_EQ(Selected(s, "Option43"), 0);
    EXPECT_EQ(s.record.Kd2, 1);

    ClickOption(s, "Option40", 0);
    EXPECT_TRUE(ShownChanges(before, s).empty());
    EXPECT_EQ(Selected(s, "Option43"), 1);
    EXPECT_EQ(s.record.Kd2, 0.4);
  }
}

// An unscreened cable hides only what it makes irrelevant: the protection
// measure and the shield; the apparatus and screen resistance still count.
TEST(SessionServiceLines, CableTypeShowsOrHidesTwoFramesAndWritesNothing) {
  struct Case {
    const char* cable;
    const char* service;
    const char* apparatus;
    Names frames;
  };
  const Case cases[] = {
      {"Option7", "Option6", "Option31", {"Frame30", "Frame47"}},
      {"Option9", "Option40", "Option32", {"Frame31", "Frame48"}},
      {"Option10", "Option44", "Option33", {"Frame32", "Frame52"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cable);
    Session s = Started();
    ClickOption(s, c.service, 1);  // buried: the shield frame is shown
    ClickOption(s, c.apparatus, 2);
    const Session before = s;

    ClickOption(s, c.cable, 1);
    ExpectShown(s, c.frames, false);
    EXPECT_EQ(ShownChanges(before, s), std::set<std::string>(c.frames.begin(), c.frames.end()));
    testing::ExpectSameRecord(s.record, before.record);
    EXPECT_EQ(Selected(s, c.apparatus), 2);  // hidden groups keep their choice

    // "Screened" shows the shield frame on an overhead line too, in any click order.
    ClickOption(s, c.service, 0);
    ClickOption(s, c.cable, 1);
    ClickOption(s, c.cable, 0);
    ExpectShown(s, c.frames, true);
  }
}

// The screen resistance bar of each line, the press that takes it and the field.
struct ScreenRow {
  const char* known;
  const char* bar;
  std::vector<int> presses;  // from page 4.1
  double Assessment::*rs;
};

const ScreenRow kScreens[] = {
    {"Option38", "HScroll7", {9}, &Assessment::Rs1},
    {"Option42", "HScroll8", {9, 13}, &Assessment::Rs2},
    {"Option46", "HScroll9", {9, 13}, &Assessment::Rs3},
};

Session OnPage41() {
  Session s = Started();
  Press(s, {1, 5, 7});
  return s;
}

void PressAll(Session& s, const std::vector<int>& presses) {
  for (int p : presses) EXPECT_TRUE(PressCommand1(s, p).accepted);
}

TEST(SessionServiceLines, ScreenResistanceKnownEnablesItsBarOnly) {
  for (const ScreenRow& r : kScreens) {
    SCOPED_TRACE(r.known);
    Session s = Started();
    SetScroll(s, r.bar, 37);
    ClickOption(s, r.known, 1);
    EXPECT_TRUE(IsEnabled(s, r.bar));
    ClickOption(s, r.known, 0);
    EXPECT_FALSE(IsEnabled(s, r.bar));
    EXPECT_EQ(ScrollText(s, r.bar), "3.7");
  }
}

TEST(SessionServiceLines, ScreenResistanceTakenWhenThePageIsLeft) {
  struct Case {
    int known;
    int scroll;  // -1: untouched
    double rs;
  };
  const Case cases[] = {
      {0, -1, 10},  {0, 200, 10}, {1, -1, 0.1}, {1, 15, 1.5},
      {1, 200, 20}, {1, 999, 20}, {1, 0, 0.1},
  };
  for (const ScreenRow& r : kScreens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.known) + " " + std::to_string(c.known) + ", bar " +
                   std::to_string(c.scroll));
      Session s = OnPage41();
      ClickOption(s, r.known, c.known);
      if (c.scroll >= 0) SetScroll(s, r.bar, c.scroll);
      EXPECT_EQ(s.record.*r.rs, 0.1);  // moving the bar stores nothing
      PressAll(s, r.presses);
      EXPECT_EQ(s.record.*r.rs, c.rs);
    }
  }
}

TEST(SessionServiceLines, ScrollBarTextsAndLimits) {
  struct Case {
    const char* bar;
    int set;
    int value;
    const char* text;
    char separator;
  };
  const Case cases[] = {
      {"HScroll7", 1, 1, "0.1", '.'},        {"HScroll7", 0, 1, "0.1", '.'},
      {"HScroll7", 200, 200, "20", '.'},     {"HScroll7", 201, 200, "20", '.'},
      {"HScroll8", 10, 10, "1", '.'},        {"HScroll9", 15, 15, "1.5", '.'},
      {"HScroll9", 15, 15, "1,5", ','},      {"HScroll4", -5, 0, "0", '.'},
      {"HScroll4", 5000, 1000, "1000", '.'}, {"HScroll12", 250, 250, "250", '.'},
      {"HScroll13", 200, 200, "200", '.'},   {"HScroll2", 11, 10, "10", '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bar) + " set to " + std::to_string(c.set));
    Session s = Started();
    SetScroll(s, c.bar, c.set);
    EXPECT_EQ(ScrollValue(s, c.bar), c.value);
    EXPECT_EQ(ScrollText(s, c.bar, c.separator), c.text);
  }
}

TEST(SessionServiceLines, LineParametersEnterTheRecordOnlyWhenTheirPageIsLeft) {
  Session s = OnPage41();
  SetScroll(s, "HScroll4", 300);
  SetScroll(s, "HScroll5", 120);
  SetScroll(s, "HScroll6", 9);
  SetScroll(s, "HScroll1", 200);
  SetScroll(s, "HScroll3", 80);
  SetScroll(s, "HScroll10", 12);
  SetScroll(s, "HScroll11", 700);
  SetScroll(s, "HScroll12", 60);
  SetScroll(s, "HScroll13", 3);
  EXPECT_EQ(s.record.Lcc1, 1000);

  Press(s, {9});
  EXPECT_EQ(s.record.Lcc1, 300);
  EXPECT_EQ(s.record.ro1, 120);  // the hidden resistivity row of an overhead line too
  EXPECT_EQ(s.record.Hc1, 9);
  EXPECT_EQ(s.record.Rs1, 10);
  EXPECT_EQ(s.record.Lcc2, 1000);
  EXPECT_EQ(s.record.Lcc3, 1000);

  // No second power line, yet leaving page 4.3 takes its page's values.
  ASSERT_EQ(s.SSTab3.current, 2);
  Press(s, {13});
  EXPECT_EQ(s.record.Lcc2, 200);
  EXPECT_EQ(s.record.ro2, 80);
  EXPECT_EQ(s.record.Hc2, 12);
  EXPECT_EQ(s.record.Rs2, 10);
  EXPECT_EQ(s.record.Lcc3, 700);
  EXPECT_EQ(s.record.ro3, 60);
  EXPECT_EQ(s.record.Hc3, 3);
  EXPECT_EQ(s.record.Rs3, 10);
}

TEST(SessionServiceLines, UntouchedSecondLineStillTakenOnLeavingPage43) {
  Session s = OnPage41();
  Press(s, {9, 13});
  EXPECT_EQ(s.record.Lcc2, 1000);
  EXPECT_EQ(s.record.ro2, 500);
  EXPECT_EQ(s.record.Hc2, 6);
  EXPECT_EQ(s.record.Rs2, 10);
}

TEST(SessionServiceLines, PowerLine2PageTakesNothing) {
  Session s = OnPage41();
  ClickOption(s, "Option37", 0);
  Press(s, {9});
  SetScroll(s, "HScroll1", 100);
  const Assessment before = s.record;
  Press(s, {11});
  testing::ExpectSameRecord(s.record, before);
}

TEST(SessionServiceLines, NumberOfServices) {
  struct Case {
    int line1, extraLine, line3, others;
    double number;
  };
  const Case cases[] = {
      {2, 1, 0, 3, 4}, {0, 0, 0, 10, 13}, {0, 1, 0, 0, 2}, {2, 1, 2, 0, 0}, {1, 0, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.line1 << " " << c.extraLine << " " << c.line3 << " " << c.others);
    Session s = OnPage41();
    ClickOption(s, "Option6", c.line1);
    ClickOption(s, "Option37", c.extraLine);
    ClickOption(s, "Option44", c.line3);
    SetScroll(s, "HScroll2", c.others);
    Press(s, {9});
    if (c.extraLine == 0) Press(s, {11});
    Press(s, {13});
    EXPECT_EQ(s.record.Number, 0);  // formed only when page 4.4 is left
    Press(s, {15});
    EXPECT_EQ(s.record.Number, c.number);
  }
}

}  // namespace
}  // namespace ostrel
