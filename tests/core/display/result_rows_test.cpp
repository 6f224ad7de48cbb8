/*
 * Checks the display tables of the result pages against the record's field list: the parameter
 * groups, the structure component rows, and the verdict rows with their tolerable values. NameOf
 * maps a pointer to member back to its field name through AssessmentFields, so rows can be
 * compared by name. The last two tests set a value, call DisplayValue with it and its _b and _p
 * fields, and read back the text that is shown.
 */
#include "core/display/result_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/display/risk_display.h"

namespace ostrel {
namespace {

// A linear search over all fields. A pointer not in the list gives "?", which matches no real
// field name.
std::string NameOf(FieldPointer member) {
  for (const FieldInfo& f : AssessmentFields()) {
    if (f.member == member) return std::string(f.name);
  }
  return "?";
}

TEST(ResultRowsTest, ParameterCaptionsNameTheSymbolAndUnitOfTheirGroup) {
  std::set<std::string> fields;
  std::set<int> labels;
  for (const ParameterGroup* group : kParameterGroups) {
    for (const ParameterRow& row : group->rows) {
      SCOPED_TRACE(std::string(row.caption));
      EXPECT_EQ(row.unit, group->unit);
      const std::string caption(row.caption);
      // rfind with position 0 returns 0 only when the caption starts with the symbol.
      EXPECT_EQ(caption.rfind(std::string(row.symbol), 0), 0u);
      EXPECT_NE(caption.find("(" + std::string(row.unit) + "):"), std::string::npos);
      EXPECT_FALSE(row.explanation.empty());
      fields.insert(NameOf(row.field));
      // The event group's label numbers are shifted by 100 so they cannot merge with equal numbers
      // of the other groups in one set. 36 distinct labels for 18 fields means every row has its
      // own caption label and value label.
      labels.insert(row.captionLabel + 100 * (group == &kEventRows));
      labels.insert(row.valueLabel + 100 * (group == &kEventRows));
    }
  }
  EXPECT_EQ(fields.size(), 18u);
  EXPECT_EQ(labels.size(), 36u);
  EXPECT_EQ(NameOf(kAreaRows.rows[3].field), "Al1");
  EXPECT_EQ(NameOf(kEventRows.rows[8].field), "NI3");
}

// The explanation of a component follows its letter, whatever the loss type.
TEST(ResultRowsTest, ComponentExplanationsFollowTheLetter) {
  // The second character of a symbol is its letter: "RB2"[1] is 'B', which selects the
  // physical-damage text whatever the loss type.
  const std::pair<char, std::string_view> byLetter[] = {
      {'A', kTouchStepStructure},   {'B', kPhysicalStructure}, {'C', kFailureDirectStructure},
      {'M', kFailureNearStructure}, {'U', kTouchStepLines},    {'V', kPhysicalLines},
      {'W', kFailureDirectLines},   {'Z', kFailureNearLines},
  };
  for (const StructureComponentRow& row : kStructureComponents) {
    SCOPED_TRACE(std::string(row.caption));
    EXPECT_EQ(std::string(row.symbol) + ":", row.caption);
    EXPECT_EQ(std::string(row.symbol), NameOf(row.value));
    for (const auto& [letter, text] : byLetter) {
      if (row.symbol[1] == letter) {
        EXPECT_EQ(row.explanation, text);
      }
    }
  }
  // Index 4 is RU1, so it carries the text for the letter U.
  EXPECT_EQ(kStructureComponents[4].explanation,
            "Risk of dangerous touch and step potentials inside and outside the structure from a "
            "direct strike to the service lines.");
}

// The verdict rows are the totals of the sums tables, in verdict order.
TEST(ResultRowsTest, VerdictRowsAreTheTotalsInVerdictOrder) {
  // The first eight summary cells are the direct and indirect columns, so cell 8 + k is the total
  // for loss type k + 1. Only the fourth total, R4, is judged against Rt4.
  for (std::size_t k = 0; k < kStructureVerdictRows.size(); ++k) {
    const RiskVerdictRow& row = kStructureVerdictRows[k];
    EXPECT_EQ(row.value, kSummaryCells[8 + k].value);
    EXPECT_EQ(row.line, 0);
    EXPECT_EQ(NameOf(row.value), row.symbol);
    EXPECT_EQ(row.againstRt4, k == 3);
  }
  std::size_t verdict = 0;
  // Line sums with verdict -1 are partial sums. The rest must number the verdict rows 0, 1, 2 and
  // so on in table order, with none skipped.
  for (const LineSumRow& sum : kLineSums) {
    if (sum.verdict < 0) continue;
    ASSERT_EQ(static_cast<std::size_t>(sum.verdict), verdict);
    const RiskVerdictRow& row = kLineVerdictRows[verdict++];
    EXPECT_EQ(row.value, sum.value);
    EXPECT_EQ(row.line, sum.line);
    EXPECT_EQ(row.againstRt4, row.symbol == "R'4");
  }
  EXPECT_EQ(verdict, kLineVerdictRows.size());
  EXPECT_EQ(WithoutColon(kStructureVerdictRows[1].caption), "Loss of essential public services");
  EXPECT_EQ(WithoutColon("RA1"), "RA1");
}

// Tolerable values and their texts: the fixed ones, and Rt4 as page 7.2 splits it.
TEST(ResultRowsTest, TolerableValuesInTheDisplayForm) {
  Assessment a;
  a.Rt4 = 0.0001;
  // Rt4 is a record value rather than a fixed one, so its display pair has to be filled before
  // ShownTolerable can show it.
  DisplayValue(a.Rt4, a.Rt4_b, a.Rt4_p);
  const struct {
    const RiskVerdictRow& row;
    double value;
    const char* text;
  } cases[] = {
      {kStructureVerdictRows[0], 0.00001, "1 E -5"}, {kStructureVerdictRows[1], 0.001, "1 E -3"},
      {kStructureVerdictRows[2], 0.001, "1 E -3"},   {kStructureVerdictRows[3], 0.0001, "1 E -4"},
      {kLineVerdictRows[0], 0.001, "1 E -3"},        {kLineVerdictRows[5], 0.0001, "1 E -4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row.symbol));
    EXPECT_EQ(Tolerable(a, c.row), c.value);
    EXPECT_EQ(ShownTolerable(a, c.row).joined(), c.text);
  }
}

TEST(ResultRowsTest, ValuesInTheDisplayForm) {
  Assessment a;
  a.RB1 = 2.34567e-6;
  DisplayValue(a.RB1, a.RB1_b, a.RB1_p);
  EXPECT_EQ(ShownRisk(a, kStructureComponents[1]).joined(), "2.346 E -6");
  EXPECT_EQ(ShownRisk(a, kStructureComponents[1], ',').mantissa, "2,346");
  a.Adb = 1234.5;
  // A parameter is shown as a plain general number, not split into mantissa and exponent.
  EXPECT_EQ(ShownParameter(a, kAreaRows.rows[0]), "1234.5");
  EXPECT_EQ(ShownParameter(a, kAreaRows.rows[0], ','), "1234,5");
}

}  // namespace
}  // namespace ostrel
