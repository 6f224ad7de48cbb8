/*
 * Checks the catalogue of scroll bars against fixed expectations: each bar's controls, caption,
 * page, line and record field; that names and boxes are unique; the range and steps for each kind
 * of field; and that the start value shown equals the record's value after StartAssessment. The
 * later tests cross-check the catalogue against kLineControls, FindGroup and DoubleField. No test
 * changes shared state, so they can run in any order.
 */
#include "core/catalogue/scroll_bars.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/catalogue/line_controls.h"
#include "core/catalogue/option_group.h"
#include "core/record/assessment.h"

namespace ostrel::catalogue {
namespace {

TEST(ScrollBars, ControlsAndFieldsOfEveryBar) {
  struct Case {
    std::string_view name, textBox, label, caption, page;
    int line;
    std::string_view field;
  };
  const Case cases[] = {
      {"HScroll4", "Text2", "Label2", "Length of service section (m):", "4.1", 1, "Lcc1"},
      {"HScroll5", "Text3", "Label3", "Resistivity of soil (Ωm):", "4.1", 1, "ro1"},
      {"HScroll6", "Text4", "Label4", "Height of service conductors (m):", "4.1", 1, "Hc1"},
      {"HScroll7", "Text5", "", "Rs1 (Ω/km):", "4.1", 1, "Rs1"},
      {"HScroll1", "Text9", "Label5", "Length of service section (m):", "4.2", 2, "Lcc2"},
      {"HScroll3", "Text15", "Label8", "Resistivity of soil (Ωm):", "4.2", 2, "ro2"},
      {"HScroll10", "Text16", "Label10", "Height of service conductors (m):", "4.2", 2, "Hc2"},
      {"HScroll8", "Text10", "", "Rs2 (Ω/km):", "4.2", 2, "Rs2"},
      {"HScroll11", "Text17", "Label11", "Length of service section (m):", "4.3", 3, "Lcc3"},
      {"HScroll12", "Text18", "Label43", "Resistivity of soil (Ωm):", "4.3", 3, "ro3"},
      {"HScroll13", "Text19", "Label44", "Height of service conductors (m):", "4.3", 3, "Hc3"},
      {"HScroll9", "Text11", "", "Rs3 (Ω/km):", "4.3", 3, "Rs3"},
      {"HScroll2", "Text8", "Label9", "Number of other services:", "4.4", 0, ""},
  };
  EXPECT_EQ(ScrollBars().size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const ScrollBar* s = FindScrollBar(c.name);
    // An ASSERT returns from the whole test, so a missing bar stops the remaining cases instead of
    // dereferencing null.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, c.name);
    EXPECT_EQ(s->textBox, c.textBox);
    EXPECT_EQ(s->label, c.label);
    EXPECT_EQ(s->caption, c.caption);
    EXPECT_EQ(s->page, c.page);
    EXPECT_EQ(s->line, c.line);
    EXPECT_EQ(s->field, c.field);
  }
  // Names outside the catalogue, the empty string included, must give nullptr.
  EXPECT_EQ(FindScrollBar("HScroll14"), nullptr);
  EXPECT_EQ(FindScrollBar(""), nullptr);
}

// Names and text boxes must be unique over all bars, but labels only when present, because every
// Rs bar has the same empty label.
TEST(ScrollBars, NamesAndTextBoxesAreNotShared) {
  std::set<std::string_view> names, boxes, labels;
  for (const auto& s : ScrollBars()) {
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_TRUE(boxes.insert(s.textBox).second) << s.textBox;
    if (!s.label.empty()) {
      EXPECT_TRUE(labels.insert(s.label).second) << s.label;
    }
  }
}

// Each bar's expected range is chosen by the stem of its field, and smallChange is 1 for every
// bar.
TEST(ScrollBars, RangesAndSteps) {
  struct Case {
    std::string_view kind;
    int minimum, maximum, largeChange, start;
    bool tenths;
  };
  // By the field's stem; the three lines are alike.
  const std::pair<std::string_view, Case> cases[] = {
      {"Lcc", {"length", 0, 1000, 10, 1000, false}},
      {"ro", {"resistivity", 0, 500, 10, 500, false}},
      {"Hc", {"height", 0, 200, 10, 6, false}},
      {"Rs", {"screen resistance", 1, 200, 10, 1, true}},
      {"", {"other services", 0, 10, 2, 0, false}},
  };
  for (const auto& s : ScrollBars()) {
    SCOPED_TRACE(std::string(s.name));
    // The stem drops the trailing line digit, so "Hc2" becomes "Hc". HScroll2's empty field is
    // kept as it is, so it selects the "" row.
    const std::string_view stem = s.field.empty() ? s.field : s.field.substr(0, s.field.size() - 1);
    const Case* c = nullptr;
    for (const auto& [key, value] : cases) {
      if (key == stem) c = &value;
    }
    // A stem with no row fails, so a new kind of field needs its own row in the table.
    ASSERT_NE(c, nullptr) << s.field;
    EXPECT_EQ(s.minimum, c->minimum) << c->kind;
    EXPECT_EQ(s.maximum, c->maximum) << c->kind;
    EXPECT_EQ(s.smallChange, 1) << c->kind;
    EXPECT_EQ(s.largeChange, c->largeChange) << c->kind;
    EXPECT_EQ(s.start, c->start) << c->kind;
    EXPECT_EQ(s.tenths, c->tenths) << c->kind;
  }
}

// The boxes start by showing the bar's value, and that is the record's start
// value, so a page left untouched stores what the record already held.
TEST(ScrollBars, StartValueShownIsTheRecordsStartValue) {
  Assessment a;
  StartAssessment(a);
  for (const auto& s : ScrollBars()) {
    // HScroll2 has no record field, so there is nothing to compare.
    if (s.field.empty()) continue;
    SCOPED_TRACE(std::string(s.name));
    // DoubleField turns the field name into a pointer to a double member of Assessment.
    const auto member = DoubleField(s.field);
    ASSERT_TRUE(member.has_value()) << s.field;
    EXPECT_EQ(s.field.back(), '0' + s.line);
    // A tenths bar shows its position divided by 10, so Rs with start 1 shows 0.1. The comparison
    // is exact, so the record must hold the very double this division yields.
    const double shown = s.tenths ? s.start / 10.0 : s.start;
    EXPECT_EQ(shown, a.*(*member));
  }
}

// The screen bar stores tenths, so its minimum of 1 and maximum of 200 read as 0.1 and 20.
TEST(ScrollBars, ScreenResistanceRunsFromATenthToTwentyOhmPerKm) {
  for (const auto& line : kLineControls) {
    SCOPED_TRACE("line " + std::to_string(line.line));
    const ScrollBar* s = FindScrollBar(line.screenBar);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->tenths);
    EXPECT_EQ(s->minimum / 10.0, 0.1);
    EXPECT_EQ(s->maximum / 10.0, 20.0);
    // Captioned by the option that enables it, not by a label of its own.
    EXPECT_TRUE(s->label.empty());
    const OptionGroup* known = FindGroup(line.screenKnown);
    ASSERT_NE(known, nullptr);
    // Index 1 is the second option of the line's screenKnown group, and its caption must equal the
    // bar's caption.
    EXPECT_EQ(s->caption, known->options[1].caption);
  }
}

TEST(ScrollBars, EachLineNamesItsOwnBars) {
  for (const auto& line : kLineControls) {
    SCOPED_TRACE("line " + std::to_string(line.line));
    const std::string digit = std::to_string(line.line);
    const std::pair<std::string_view, std::string> bars[] = {
        {line.lengthBar, "Lcc" + digit},
        {line.resistivityBar, "ro" + digit},
        {line.heightBar, "Hc" + digit},
        {line.screenBar, "Rs" + digit},
    };
    for (const auto& [name, field] : bars) {
      const ScrollBar* s = FindScrollBar(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_EQ(s->line, line.line);
      EXPECT_EQ(s->page, line.page);
      EXPECT_EQ(s->field, field);
    }
  }
}

}  // namespace
}  // namespace ostrel::catalogue
