#include <gtest/gtest.h>

#include <functional>

#include "core/record/choices.h"
#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {

// Found by the test's printer through the type's namespace.
void PrintTo(const Choices& c, std::ostream* os) {
  *os << "shapes " << c.structureShape << "/" << c.adjacentShape << ", Ng " << c.ngSource
      << " county " << c.county << ", SPD " << c.spd << ", touch " << c.touchAndStep.noMeasures
      << c.touchAndStep.insulation << c.touchAndStep.equipotentialization
      << c.touchAndStep.warningNotices << ", lines";
  for (const Choices::Line& l : c.line) {
    *os << " {" << l.route << " " << l.cable << " " << l.screenResistanceGiven << " " << l.present
        << "}";
  }
}

namespace {

using testing::Started;

// Each field must come from its own group: the rows give neighbouring lines
// different values, so that a field read from the wrong line's group shows.
struct Case {
  const char* name;
  std::function<void(Session&)> clicks;
  std::function<void(Choices&)> expected;  // changes from the start state
};

const Case kCases[] = {
    {"start state", [](Session&) {}, [](Choices&) {}},
    {"shapes",
     [](Session& s) {
       ClickOption(s, "Option99", kCylindrical);
       ClickOption(s, "Option34", kComplexShape);
     },
     [](Choices& c) {
       c.structureShape = kCylindrical;
       c.adjacentShape = kComplexShape;
     }},
    {"Ng from a county",
     [](Session& s) {
       ClickOption(s, "Option36", kCountyList);
       ChooseCounty(s, 21);
     },
     [](Choices& c) {
       c.ngSource = kCountyList;
       c.county = 21;
     }},
    {"each line from its own page",
     [](Session& s) {
       ClickOption(s, "Option6", kBuried);
       ClickOption(s, "Option7", kUnscreened);
       ClickOption(s, "Option38", kScreenGiven);
       ClickOption(s, "Option37", kYes);
       ClickOption(s, "Option40", kOverhead);
       ClickOption(s, "Option9", kUnscreened);
       ClickOption(s, "Option44", kBuried);
       ClickOption(s, "Option46", kScreenGiven);
     },
     [](Choices& c) {
       c.line[0] = {.route = kBuried, .cable = kUnscreened, .screenResistanceGiven = true};
       c.line[1] = {.route = kOverhead, .cable = kUnscreened, .present = true};
       c.line[2] = {.route = kBuried, .cable = kScreened, .screenResistanceGiven = true};
     }},
    {"no lines",
     [](Session& s) {
       ClickOption(s, "Option6", kNoLine);
       ClickOption(s, "Option44", kNoLine);
     },
     [](Choices& c) {
       c.line[0] = {.route = kNoLine, .present = false};
       c.line[2] = {.route = kNoLine, .present = false};
     }},
    // The second power line's route stays as chosen; only the answer removes the line.
    {"second power line answered no",
     [](Session& s) {
       ClickOption(s, "Option37", kYes);
       ClickOption(s, "Option40", kBuried);
       ClickOption(s, "Option37", kNo);
     },
     [](Choices& c) { c.line[1] = {.route = kBuried, .present = false}; }},
    {"better SPD", [](Session& s) { ClickOption(s, "Option13", kBetterSpd); },
     [](Choices& c) { c.spd = kBetterSpd; }},
    {"touch and step measures",
     [](Session& s) {
       SetCheck2(s, false);
       SetCheck3(s, 0, true);
       SetCheck3(s, 2, true);
     },
     [](Choices& c) {
       c.touchAndStep = {.noMeasures = false, .insulation = true, .warningNotices = true};
     }},
    // The measures stay ticked under "No protection measures"; the engine drops them.
    {"measures kept under no protection",
     [](Session& s) {
       SetCheck2(s, false);
       SetCheck3(s, 1, true);
       SetCheck2(s, true);
     },
     [](Choices& c) { c.touchAndStep.equipotentialization = true; }},
};

TEST(SessionChoicesOf, EachSelectionLandsInItsOwnField) {
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    Session s = Started();
    row.clicks(s);
    Choices expected;
    row.expected(expected);
    EXPECT_EQ(ChoicesOf(s), expected);
  }
}

}  // namespace
}  // namespace ostrel
