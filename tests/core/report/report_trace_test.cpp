#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/display/result_rows.h"
#include "core/display/risk_display.h"
#include "core/document/document.h"
#include "core/engine/line_probabilities.h"
#include "core/engine/risk_components.h"
#include "core/engine/structure_probabilities.h"
#include "core/report/constants_section.h"
#include "core/report/report.h"
#include "core/report/report_numbers.h"

namespace ostrel::report {
namespace {

ReportInput OneVariant(std::string_view json) {
  Evaluation e = Evaluate(json);
  EXPECT_FALSE(e.error) << *e.error;
  ReportInput in;
  in.variants.push_back({"Assessment", std::move(e.session)});
  return in;
}

const Section& Find(const Report& r, std::string_view title) {
  for (const Section& s : r.sections) {
    if (s.title.starts_with(title)) return s;
  }
  ADD_FAILURE() << "no section " << title;
  return r.sections.front();
}

std::vector<const Table*> Tables(const Section& s) {
  std::vector<const Table*> out;
  for (const Block& b : s.blocks)
    if (const auto* t = std::get_if<Table>(&b)) out.push_back(t);
  return out;
}

// The row whose first cell is `first`, in any table of the section.
const std::vector<Cell>* Row(const Section& s, std::string_view first) {
  for (const Table* t : Tables(s)) {
    for (const auto& row : t->rows)
      if (!row.empty() && row.front().text == first) return &row;
  }
  return nullptr;
}

// ---- Constants ----

TEST(ReportConstants, ListsEveryValueNoInputSetsWithWhereItIsUsed) {
  const Section s = Find(BuildReport(OneVariant(R"({"Text6": "2"})")), "Constants");
  const std::pair<const char*, const char*> cases[] = {
      {"KS2", "1"},
      {"KS4", "1"},
      {"L'B4 = L'V4", "0.1"},
      {"L'C4 = L'W4 = L'Z4", "0.001"},
      {"m² to km²", "1 × 10⁻⁶"},
      {"π", "3.14"},
      {"RT of R1", "1 × 10⁻⁵"},
      {"RT of R2", "0.001"},
      {"RT of R3", "0.001"},
      {"RT of R'2", "0.001"},
  };
  for (const auto& [symbol, value] : cases) {
    const auto* row = Row(s, symbol);
    ASSERT_NE(row, nullptr) << symbol;
    EXPECT_EQ((*row)[1].text, value) << symbol;
  }
  // Every row says where its value is used.
  for (const Table* t : Tables(s)) {
    for (const auto& row : t->rows) EXPECT_FALSE(row.back().text.empty()) << row.front().text;
  }
  // Without a variant the section still gives the values every record starts with.
  const Section none = ConstantsSection({});
  ASSERT_NE(Row(none, "L'C4 = L'W4 = L'Z4"), nullptr);
  EXPECT_EQ((*Row(none, "L'C4 = L'W4 = L'Z4"))[1].text, "0.001");
}

// The printed tables are copies of the engine's; each point must give the
// engine's value, or the report would show a table the results did not use.
TEST(ReportConstants, PrintedTablesAreTheEnginesPointByPoint) {
  for (const CurvePoint& p : kPmsCurve) EXPECT_EQ(InterpolatePMS(p.x), p.y) << "KMS " << p.x;
  for (const CurvePoint& p : kFailureCurve) EXPECT_EQ(FailureProbability(p.x), p.y) << "Ia " << p.x;
  // One Rs inside each column: ≤ 1, (1, 5], > 5; the bounds themselves belong to the lower column.
  const double rs[] = {0.5, 1, 3, 5, 10};
  const std::size_t column[] = {0, 0, 1, 1, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t k = 0; k < std::size(rs); ++k) {
      EXPECT_EQ(LookupPLD(kPldRows[i].Uw, rs[k], -1), kPldRows[i].byRs[column[k]]) << i << k;
      EXPECT_EQ(LookupPLI(kPliRows[i].Uw, rs[k], -1), kPliRows[i].byRs[column[k]]) << i << k;
    }
    EXPECT_EQ(LookupUnscreenedPLI(kPliRows[i].Uw, -1), kPliRows[i].unscreened) << i;
  }
}

}  // namespace
}  // namespace ostrel::report
