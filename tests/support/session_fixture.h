#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <variant>

#include "core/record/assessment.h"
#include "core/session/session.h"
#include "tests/support/record_comparison.h"

namespace ostrel::testing {

inline Session Started() {
  Session s;
  StartSession(s);
  return s;
}

// Every tab set as "current:enabled flags", so that two states compare and
// print in one line: "SSTab1 2:0010000 SSTab5 0:10 ...".
inline std::string TabsText(const Session& s) {
  const auto one = [](const char* name, const TabSet& t) {
    std::string text = std::string(name) + " " + std::to_string(t.current) + ":";
    for (int i = 0; i < t.count; ++i) text += t.enabled[static_cast<std::size_t>(i)] ? '1' : '0';
    return text + " ";
  };
  return one("SSTab1", s.SSTab1) + one("SSTab5", s.SSTab5) + one("SSTab3", s.SSTab3) +
         one("SSTab2", s.SSTab2) + one("SSTab4", s.SSTab4);
}

// The user can select only the page shown, in every tab set.
inline void ExpectOnlyCurrentEnabled(const Session& s) {
  for (const TabSet* t : {&s.SSTab1, &s.SSTab5, &s.SSTab3, &s.SSTab2, &s.SSTab4}) {
    for (std::size_t i = 0; i < t->enabled.size(); ++i) {
      // Tabs beyond the set's own stay locked.
      EXPECT_EQ(t->enabled[i], static_cast<int>(i) == t->current) << TabsText(s);
    }
  }
}

// Presses of "Next >>" or "<< Back" that must go through.
inline void Press(Session& s, std::initializer_list<int> steps) {
  for (int step : steps) {
    const PressOutcome out = PressCommand1(s, step);
    EXPECT_TRUE(out.accepted) << "step " << step << ": " << out.warning;
  }
}

// A flat-roofed 10 x 20 x 10 m building under 4 flashes/km2/year, so that the
// later results are not all zero.
inline void TypeTypicalInputs(Session& s) {
  s.Text1[1] = "10";
  s.Text1[2] = "20";
  s.Text1[0] = "10";
  s.Text6 = "4";
}

// Every "Next >>" from page 1.1 to page 7.3 along the path the choices give.
inline void WalkToServiceResults(Session& s) {
  for (const WalkStep& step : kWalk) {
    if (!OnPath(s, step)) continue;
    const PressOutcome out = Press(s, step.next);
    EXPECT_TRUE(out.accepted) << "page " << step.page << ": " << out.warning;
  }
}

inline void ExpectSameRecord(const Assessment& actual, const Assessment& expected) {
  for (const FieldInfo& f : AssessmentFields()) {
    std::visit([&](auto member) { EXPECT_EQ(actual.*member, expected.*member) << f.name; },
               f.member);
  }
  // Equal values may still differ in their bits (0 and -0).
  EXPECT_EQ(RecordDifference(actual, expected), "");
}

// Names of the controls whose visibility differs between two states.
inline std::set<std::string> ShownChanges(const Session& before, const Session& after) {
  std::set<std::string> names;
  for (const SteeredControl& c : kSteeredControls) {
    if (IsShown(before, c.name) != IsShown(after, c.name)) names.insert(std::string(c.name));
  }
  return names;
}

}  // namespace ostrel::testing
