// The comparison of variants: rows, values, verdicts and the factors against
// the first variant.
#include "core/report/variant_comparison.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/document/document.h"
#include "core/session/session.h"
#include "tests/core/advisor/advisor_fixture.h"

namespace ostrel {
namespace {

const ComparisonRow& Row(const VariantComparison& c, const std::string& symbol) {
  for (const ComparisonRow& r : c.rows) {
    if (r.symbol == symbol) return r;
  }
  static const ComparisonRow none{"<none>", "", false, {}};
  ADD_FAILURE() << "no row " << symbol;
  return none;
}

Session Walked(std::string_view document) {
  Evaluation e = Evaluate(document);
  EXPECT_FALSE(e.error) << *e.error;
  return e.session;
}

// Factors worked by hand: the first variant's value over the variant's.
//   R1: 2E-5 / (2E-5 / 4) = 4 (lowered four times), against itself 1
//   RB1: 1E-5 / 0 = infinite (taken away)
//   RA1: 0 / 0 = 1 (unchanged)
//   RM1: 1E-6 / (1E-6 x 4) = 0.25 (four times higher)
// Quarters and fourfolds are exact in binary, so the factors are too.
TEST(CompareVariants, FactorsAgainstTheFirstVariant) {
  Session first = Walked(testing::kThreeLines);
  Session second = first;
  for (Session* s : {&first, &second}) s->record.RA1 = 0;
  first.record.R1 = 2e-5;
  second.record.R1 = 2e-5 / 4;
  first.record.RB1 = 1e-5;
  second.record.RB1 = 0;
  first.record.RM1 = 1e-6;
  second.record.RM1 = 1e-6 * 4;
  first.structureVerdicts.exceeds[0] = true;
  second.structureVerdicts.exceeds[0] = false;

  const VariantComparison c = CompareVariants({{"As built", &first}, {"With LPS", &second}});
  EXPECT_EQ(c.variants, (std::vector<std::string>{"As built", "With LPS"}));
  const ComparisonRow& r1 = Row(c, "R1");
  EXPECT_TRUE(r1.total);
  EXPECT_EQ(r1.caption, "Loss of human life");
  EXPECT_EQ(r1.cells[0].factor, 1);
  EXPECT_EQ(r1.cells[1].factor, 4);
  EXPECT_TRUE(r1.cells[0].exceeds);
  EXPECT_FALSE(r1.cells[1].exceeds);
  EXPECT_TRUE(std::isinf(Row(c, "RB1").cells[1].factor));
  EXPECT_EQ(Row(c, "RA1").cells[1].factor, 1);
  EXPECT_EQ(Row(c, "RM1").cells[1].factor, 0.25);
  EXPECT_FALSE(Row(c, "RB1").total);
}

// Real walks: each total followed by its components in page order, every
// value and verdict as the result pages show it; a line only one variant has
// is listed, absent in the other and without a factor.
TEST(CompareVariants, RowsFromTheWalk) {
  const Session three = Walked(testing::kThreeLines);
  // No second power line and LPS class I; a key may be given only once.
  std::string changed(testing::kThreeLines);
  const std::string_view second = R"("Option37": 0)";
  changed.replace(changed.find(second), second.size(), R"("Option37": 1)");
  changed.insert(changed.rfind('}'), R"(, "Option11": 4)");
  const Session two = Walked(changed);
  ASSERT_NE(three.record.R1, two.record.R1);

  const VariantComparison c = CompareVariants({{"A", &three}, {"B", &two}}, ',');
  // R1 and its 8 components, R2 and 6, R3 and 2, R4 and 8; each line R'2 and
  // R'4 with 5 components each.
  ASSERT_EQ(c.rows.size(), 4u + 24u + 3u * 12u);
  EXPECT_EQ(c.rows[0].symbol, "R1");
  EXPECT_EQ(c.rows[1].symbol, "RA1");
  EXPECT_EQ(c.rows[9].symbol, "R2");
  EXPECT_EQ(c.rows[28].symbol, "R'2(1)");
  EXPECT_EQ(c.rows[28].caption, "Loss of public services (Power Line 1)");
  EXPECT_EQ(c.rows[29].symbol, "R'B2(1)");
  EXPECT_EQ(c.rows[34].symbol, "R'4(1)");

  for (std::size_t k = 0; k < kStructureVerdictRows.size(); ++k) {
    const RiskVerdictRow& risk = kStructureVerdictRows[k];
    const ComparisonRow& row = Row(c, std::string(risk.symbol));
    for (std::size_t n = 0; n < 2; ++n) {
      const Session& s = n == 0 ? three : two;
      EXPECT_EQ(row.cells[n].value, s.record.*risk.value);
      EXPECT_EQ(row.cells[n].exceeds, s.structureVerdicts.exceeds[k]);
      EXPECT_EQ(row.cells[n].shown.joined(), ShownRisk(s.record, risk, ',').joined());
    }
    const double a = three.record.*risk.value, b = two.record.*risk.value;
    EXPECT_EQ(row.cells[1].factor, a == b ? 1 : a / b) << risk.symbol;
  }
  const ComparisonRow& line2 = Row(c, "R'2(2)");
  EXPECT_TRUE(line2.cells[0].present);
  EXPECT_FALSE(line2.cells[1].present);
  EXPECT_FALSE(line2.cells[1].exceeds);
  EXPECT_TRUE(std::isnan(line2.cells[1].factor));
  EXPECT_EQ(line2.cells[0].exceeds, three.serviceVerdicts.exceeds[2]);

  EXPECT_TRUE(CompareVariants({}).rows.empty());
}

TEST(FactorText, Wording) {
  const struct {
    double factor;
    char separator;
    const char* text;
  } cases[] = {
      {12.5, '.', "12.5 times lower"},  {12.5, ',', "12,5 times lower"},
      {0.5, '.', "2.00 times higher"},  {1234.4, '.', "1234 times lower"},
      {1.004, '.', "1.00 times lower"}, {1, '.', "unchanged"},
      {INFINITY, '.', "down to zero"},  {NAN, '.', ""},
      {0, '.', "up from zero"},  // was "inf times higher"
  };
  for (const auto& c : cases) EXPECT_EQ(FactorText(c.factor, c.separator), c.text) << c.factor;
}

}  // namespace
}  // namespace ostrel
