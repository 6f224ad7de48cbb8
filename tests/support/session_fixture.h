#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <variant>

#include "core/record/assessment.h"
#include "core/session/session.h"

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
    for (bool on : t.enabled) text += on ? '1' : '0';
    return text + " ";
  };
  return one("SSTab1", s.SSTab1) + one("SSTab5", s.SSTab5) + one("SSTab3", s.SSTab3) +
         one("SSTab2", s.SSTab2) + one("SSTab4", s.SSTab4);
}

// The user can select only the page shown, in every tab set.
inline void ExpectOnlyCurrentEnabled(const Session& s) {
  for (const TabSet* t : {&s.SSTab1, &s.SSTab5, &s.SSTab3, &s.SSTab2, &s.SSTab4}) {
    for (std::size_t i = 0; i < t->enabled.size(); ++i) {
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
  Press(s, {1});
  if (s.record.AdjExists) Press(s, {3});
  Press(s, {5, 7, 9});
  if (Selected(s, "Option37") == 0) Press(s, {11});
  Press(s, {13, 15, 17, 19, 21, 23, 25, 27, 29});
}

inline void ExpectSameRecord(const Assessment& actual, const Assessment& expected) {
  for (const FieldInfo& f : AssessmentFields()) {
    std::visit([&](auto member) { EXPECT_EQ(actual.*member, expected.*member) << f.name; },
               f.member);
  }
}

// Names of the controls whose visibility differs between two states.
inline std::set<std::string> ShownChanges(const Session& before, const Session& after) {
  std::set<std::string> names;
  for (const auto* m : {&before.shown, &after.shown}) {
    for (const auto& [name, visible] : *m) {
      if (IsShown(before, name) != IsShown(after, name)) names.insert(name);
    }
  }
  return names;
}

}  // namespace ostrel::testing
