/*
 * Tests the tables that tie the rows and boxes of the risk pages to record fields, and the two
 * fill functions that write display pairs and verdict flags into an Assessment. The table tests
 * rebuild every caption, field name and label number from the row index and compare them. The
 * record tests start from DistinctRecord, call ShowStructureRisksRecord or ShowServiceRisksRecord,
 * and use ChangedFields to show that only the expected _b and _p pairs and flags changed. The
 * verdict suites check that a risk exceeds only when strictly greater or not finite.
 * LineFrameLayout stacks the visible line frames from the top.
 */
#include "core/display/risk_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/display/display_form.h"

namespace ostrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Returns the next representable double above x, which tests the strict comparison with the
// smallest possible step.
double Above(double x) {
  return std::nextafter(x, kInf);
}

std::string NameOf(FieldPointer member) {
  for (const FieldInfo& f : AssessmentFields()) {
    if (f.member == member) return std::string(f.name);
  }
  return "?";
}

// Every row must point at one risk and its own _b and _p fields.
template <typename Row>
std::string CheckedName(const Row& row) {
  // For example, the row of RB1 must point at RB1_b and RB1_p.
  const std::string name = NameOf(row.value);
  EXPECT_EQ(NameOf(row.mantissa), name + "_b");
  EXPECT_EQ(NameOf(row.exponent), name + "_p");
  return name;
}

// Loss type 2 has no A or U component and type 3 has only B and V, which gives 24 rows in page
// order.
TEST(PageTablesTest, StructureComponentsInPageOrderWithTheirOwnFields) {
  std::string captions;
  for (const auto& row : kStructureComponents) {
    EXPECT_EQ(std::string(row.caption), CheckedName(row) + ":");
    captions += row.caption;
  }
  EXPECT_EQ(captions,
            "RA1:RB1:RC1:RM1:RU1:RV1:RW1:RZ1:RB2:RC2:RM2:RV2:RW2:RZ2:RB3:RV3:"
            "RA4:RB4:RC4:RM4:RU4:RV4:RW4:RZ4:");
}

// Cell i uses box i, and its loss type is i % 4 + 1. Cells 0 to 3 are R1dir to R4dir, 4 to 7 are
// the indirect column, and from 8 on come the totals R1 to R4.
TEST(PageTablesTest, SummaryBoxesByLossTypeAndColumn) {
  for (std::size_t i = 0; i < kSummaryCells.size(); ++i) {
    const auto& row = kSummaryCells[i];
    EXPECT_EQ(std::string(row.name), CheckedName(row));
    EXPECT_EQ(row.box, static_cast<int>(i));
    const int k = static_cast<int>(i % 4) + 1;  // loss type
    const char* column = i < 4 ? "dir" : i < 8 ? "indir" : "";
    EXPECT_EQ(std::string(row.name), "R" + std::to_string(k) + column);
  }
}

TEST(PageTablesTest, LineComponentsFollowTheGridIndices) {
  const std::string letters = "BCVWZ";
  std::set<int> label50;
  std::set<int> label48;
  for (std::size_t i = 0; i < kLineComponents.size(); ++i) {
    const auto& row = kLineComponents[i];
    SCOPED_TRACE(row.caption);
    const int line = static_cast<int>(i / 10) + 1;
    const int c = static_cast<int>(i % 10) / 2;  // column B, C, V, W, Z
    const int lower = static_cast<int>(i % 2);   // 0: R'2 row, 1: R'4 row
    const char type = lower ? '4' : '2';
    EXPECT_EQ(row.line, line);
    EXPECT_EQ(std::string(row.caption),
              std::string("R'") + letters[c] + type + "(" + std::to_string(line) + "):");
    EXPECT_EQ(CheckedName(row),
              std::string("Rj") + letters[c] + type + static_cast<char>('0' + line));
    const int mantissaBase[] = {0, 30, 40};
    const int letterBase[] = {10, 50, 60};
    const int exponentBase[] = {20, 70, 80};
    EXPECT_EQ(row.mantissaLabel, mantissaBase[line - 1] + 2 * c + lower);
    EXPECT_EQ(row.letterLabel, letterBase[line - 1] + 2 * c + lower);
    EXPECT_EQ(row.exponentLabel, exponentBase[line - 1] + 2 * c + lower);
    // Caption labels run 0 to 29: R'V4(2) gets 10 + 5 + 2 = 17.
    EXPECT_EQ(row.captionLabel, 10 * (line - 1) + 5 * lower + c);
    label50.insert({row.mantissaLabel, row.letterLabel, row.exponentLabel});
    label48.insert(row.captionLabel);
  }
  // 90 distinct values whose largest is 89 means each of 0 to 89 is used exactly once; likewise 30
  // values up to 29 for the caption labels.
  EXPECT_EQ(label50.size(), 90u);
  EXPECT_EQ(*label50.rbegin(), 89);
  EXPECT_EQ(label48.size(), 30u);
  EXPECT_EQ(*label48.rbegin(), 29);

  // The example of the page: R'V4 of line 2.
  const auto& v42 = kLineComponents[15];
  EXPECT_EQ(v42.caption, "R'V4(2):");
  EXPECT_EQ(v42.mantissaLabel, 35);
  EXPECT_EQ(v42.exponentLabel, 75);
  EXPECT_EQ(v42.captionLabel, 17);
}

// Each line has six sums in the order dir, dir, indir, indir, total, total, alternating R'2 and
// R'4, so index i gives line i / 6 + 1 and type 2 when i is even. Only the two totals of each line
// take verdict indices, counted up across the lines.
TEST(PageTablesTest, LineSumsAndTolerableCellsUseEveryText20BoxOnce) {
  const char* kinds[] = {"dir", "dir", "indir", "indir", "", ""};
  std::multiset<int> boxes;
  int verdict = 0;
  for (std::size_t i = 0; i < kLineSums.size(); ++i) {
    const auto& row = kLineSums[i];
    const int line = static_cast<int>(i / 6) + 1;
    const char type = i % 2 == 0 ? '2' : '4';
    EXPECT_EQ(row.line, line);
    EXPECT_EQ(std::string(row.name),
              std::string("Rj") + type + static_cast<char>('0' + line) + kinds[i % 6]);
    EXPECT_EQ(std::string(row.name), CheckedName(row));
    EXPECT_EQ(row.verdict, i % 6 >= 4 ? verdict++ : -1);
    boxes.insert({row.mantissaBox, row.letterBox, row.exponentBox});
  }
  for (const auto& cells : kLineTolerableCells) {
    boxes.insert({cells.r2MantissaBox, cells.r2LetterBox, cells.r2ExponentBox, cells.r4MantissaBox,
                  cells.r4LetterBox, cells.r4ExponentBox});
  }
  std::multiset<int> all;
  for (int b = 0; b < 72; ++b) all.insert(b);
  // Comparing multisets with 0 to 71 fails if any box index of the sums or tolerable cells is used
  // twice or left out.
  EXPECT_EQ(boxes, all);

  // Spot checks against the sums table of the page.
  EXPECT_EQ(kLineSums[2].mantissaBox, 3);  // Rj21indir 3 / 10 / 17
  EXPECT_EQ(kLineSums[2].exponentBox, 17);
  EXPECT_EQ(kLineSums[17].letterBox, 62);  // Rj43 54 / 62 / 70
  EXPECT_EQ(kLineTolerableCells[1].r4MantissaBox, 31);
}

// Sets every double field to its own positive value and every int16 field to a
// marker, so that a write to the wrong field or a missing write shows.
Assessment DistinctRecord() {
  Assessment a;
  int i = 0;
  for (const FieldInfo& f : AssessmentFields()) {
    ++i;
    if (auto d = std::get_if<double Assessment::*>(&f.member)) {
      // Field i gets (1 + i / 1000) × 10^-(i % 13), so field 14 gets 0.1014. The first factor
      // keeps the values distinct although the power repeats every 13 fields. Int16 fields get 100
      // + i.
      a.** d = (1 + i / 1000.0) * std::pow(10.0, -(i % 13));
    } else if (auto s = std::get_if<std::int16_t Assessment::*>(&f.member)) {
      a.** s = static_cast<std::int16_t>(100 + i);
    }
  }
  return a;
}

// Compares two records field by field and returns the names of the fields that differ.
std::set<std::string> ChangedFields(const Assessment& before, const Assessment& after) {
  std::set<std::string> changed;
  for (const FieldInfo& f : AssessmentFields()) {
    const bool same = std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), double Assessment::*>) {
            // NaN never equals NaN, so two NaNs count as unchanged.
            return before.*member == after.*member ||
                   (std::isnan(before.*member) && std::isnan(after.*member));
          } else {
            return before.*member == after.*member;
          }
        },
        f.member);
    if (!same) changed.insert(std::string(f.name));
  }
  return changed;
}

// Recomputes the expected pair by splitting the risk with the exponent starting at 0, compares it
// with what the fill wrote, and records the _b and _p names as permitted writes.
template <typename Row>
void ExpectDisplayed(const Assessment& a, const Row& row, std::set<std::string>& written) {
  double m = a.*row.value;
  std::int16_t e = 0;
  SplitMantissaExponent(m, e);
  const std::string name = NameOf(row.value);
  EXPECT_EQ(a.*row.mantissa, m) << name;
  EXPECT_EQ(a.*row.exponent, e) << name;
  written.insert({name + "_b", name + "_p"});
}

// Besides the flags First to Fourth and All, the fill may write only the pairs of 37 risks: 24
// components, 12 summary cells and Rt4. Any other changed field fails.
TEST(StructureRecordTest, WritesTheDisplayPairsAndFlagsOnly) {
  const Assessment before = DistinctRecord();
  Assessment a = before;
  ShowStructureRisksRecord(a);

  std::set<std::string> written{"First", "Second", "Third", "Fourth", "All"};
  for (const auto& row : kStructureComponents) ExpectDisplayed(a, row, written);
  for (const auto& row : kSummaryCells) ExpectDisplayed(a, row, written);
  // Rt4 is not in kSummaryCells, so a row for it is built here.
  ExpectDisplayed(
      a, SummaryCellRow{15, "Rt4", &Assessment::Rt4, &Assessment::Rt4_b, &Assessment::Rt4_p},
      written);
  EXPECT_EQ(written.size(), 2 * 37 + 5u);
  for (const std::string& name : ChangedFields(before, a)) {
    EXPECT_TRUE(written.count(name)) << name << " must not be written";
  }
}

// The 48 pairs are those of the 30 line components and the 18 line sums. All2 is the only flag.
TEST(ServiceRecordTest, WritesTheDisplayPairsAndAll2Only) {
  const Assessment before = DistinctRecord();
  Assessment a = before;
  ShowServiceRisksRecord(a);

  std::set<std::string> written{"All2"};
  for (const auto& row : kLineComponents) ExpectDisplayed(a, row, written);
  for (const auto& row : kLineSums) ExpectDisplayed(a, row, written);
  EXPECT_EQ(written.size(), 2 * 48 + 1u);
  // Rt4_b and Rt4_p stay as the structure page left them.
  for (const std::string& name : ChangedFields(before, a)) {
    EXPECT_TRUE(written.count(name)) << name << " must not be written";
  }
}

// A risk of 0 is not split, so RB1_b becomes 0 while RB1_p keeps the -7 of 3.2e-7. RC1 has never
// been positive, so its exponent stays at the 0 of a fresh Assessment.
TEST(StructureRecordTest, ARiskThatDropsToZeroKeepsItsLastExponent) {
  Assessment a;
  a.RB1 = 3.2e-7;
  ShowStructureRisksRecord(a);
  ShowStructureRisksRecord(a);  // a second fill must start again from the risk
  EXPECT_EQ(a.RB1_p, -7);
  EXPECT_EQ(MantissaText(a.RB1_b), "3.2");

  a.RB1 = 0;
  ShowStructureRisksRecord(a);
  EXPECT_EQ(a.RB1_b, 0);
  EXPECT_EQ(a.RB1_p, -7);
  EXPECT_EQ(a.RC1_p, 0);  // never positive: reads 0, E, 0
}

TEST(VerdictTest, OnlyStrictlyGreaterOrNonFiniteExceeds) {
  EXPECT_FALSE(Exceeds(0.00001, 0.00001));
  EXPECT_TRUE(Exceeds(Above(0.00001), 0.00001));
  EXPECT_FALSE(Exceeds(0, 0.001));
  EXPECT_TRUE(Exceeds(kNaN, 0.001));
  EXPECT_TRUE(Exceeds(kInf, 0.001));
  EXPECT_FALSE(Exceeds(-kInf, 0.001));  // never produced; harmless either way
}

struct StructureCase {
  const char* what;
  double r1, r2, r3, r4, rt4;
  std::array<bool, 4> exceeds;
};

void PrintTo(const StructureCase& c, std::ostream* os) {
  *os << c.what;
}

class StructureVerdictTest : public ::testing::TestWithParam<StructureCase> {};

TEST_P(StructureVerdictTest, FlagsAndAll) {
  const StructureCase& c = GetParam();
  Assessment a;
  a.R1 = c.r1;
  a.R2 = c.r2;
  a.R3 = c.r3;
  a.R4 = c.r4;
  a.Rt4 = c.rt4;
  // Flags of an earlier fill must not survive.
  a.First = a.Second = a.Third = a.Fourth = 1;
  a.All = 4;

  // The returned verdicts must agree with the flags written into the record, and All must count
  // the loss types that exceed.
  const StructureVerdicts v = ShowStructureRisksRecord(a);
  EXPECT_EQ(v.exceeds, c.exceeds);
  const std::array<std::int16_t, 4> flags{a.First, a.Second, a.Third, a.Fourth};
  int count = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(flags[k], c.exceeds[k] ? 1 : 0) << "loss type " << k + 1;
    count += c.exceeds[k];
  }
  EXPECT_EQ(a.All, count);
}

// R1, R2 and R3 are judged against 1e-5, 1e-3 and 1e-3, and R4 against the case's Rt4. NaN and
// infinity exceed.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructureVerdictTest,
    ::testing::Values(
        StructureCase{"all within", 1e-6, 1e-4, 1e-4, 1e-5, 0.0001, {false, false, false, false}},
        StructureCase{"equal stays green",
                      0.00001,
                      0.001,
                      0.001,
                      0.0001,
                      0.0001,
                      {false, false, false, false}},
        StructureCase{"just above",
                      Above(0.00001),
                      Above(0.001),
                      Above(0.001),
                      Above(0.0001),
                      0.0001,
                      {true, true, true, true}},
        StructureCase{"R2 0.0011", 0, 0.0011, 0, 0, 0.0001, {false, true, false, false}},
        StructureCase{"only R4 above Rt4", 0, 0, 0, 0.0002, 0.0001, {false, false, false, true}},
        StructureCase{"R4 within 5 in 10", 0, 0, 0, 0.5, 0.5, {false, false, false, false}},
        StructureCase{"R4 above 5 in 10", 0, 0, 0, Above(0.5), 0.5, {false, false, false, true}},
        StructureCase{"non-finite", kNaN, 0, kInf, 0, 0.0001, {true, false, true, false}}),
    [](const auto& info) {
      // Test names may contain only letters, digits and underscores, so every other character
      // becomes '_': "R2 0.0011" becomes "R2_0_0011".
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(StructureRecordTest, TolerableEconomicRiskIsShownInDisplayForm) {
  Assessment a;
  StartAssessment(a);
  ShowStructureRisksRecord(a);
  EXPECT_EQ(MantissaText(a.Rt4_b), "1");
  // After StartAssessment, Rt4 reads 1 E -4, that is 0.0001.
  EXPECT_EQ(a.Rt4_p, -4);

  a.Rt4 = 0.5;  // "5 in 10"
  ShowStructureRisksRecord(a);
  EXPECT_EQ(a.Rt4_b, 5);
  EXPECT_EQ(a.Rt4_p, -1);
}

struct ServiceCase {
  const char* what;
  std::array<double, 6> totals;  // Rj21, Rj41, Rj22, Rj42, Rj23, Rj43
  double rt4;
  std::array<bool, 6> exceeds;
};

void PrintTo(const ServiceCase& c, std::ostream* os) {
  *os << c.what;
}

class ServiceVerdictTest : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceVerdictTest, VerdictsInPageOrderAndAll2) {
  const ServiceCase& c = GetParam();
  Assessment a;
  a.Rj21 = c.totals[0];
  a.Rj41 = c.totals[1];
  a.Rj22 = c.totals[2];
  a.Rj42 = c.totals[3];
  a.Rj23 = c.totals[4];
  a.Rj43 = c.totals[5];
  a.Rt4 = c.rt4;
  // When nothing exceeds, All2 must drop from 1 to 0.
  a.All2 = 1;  // from an earlier fill

  const ServiceVerdicts v = ShowServiceRisksRecord(a);
  EXPECT_EQ(v.exceeds, c.exceeds);
  bool any = false;
  for (bool e : c.exceeds) any = any || e;
  EXPECT_EQ(a.All2, any ? 1 : 0);
}

// A short exceeds list leaves the remaining entries false, because aggregate initialisation of
// std::array zeroes missing elements. R'2 totals are judged against 0.001 and R'4 totals against
// Rt4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceVerdictTest,
    ::testing::Values(
        ServiceCase{"all zero", {}, 0.0001, {}},
        ServiceCase{"equal stays green", {0.001, 0.0001, 0.001, 0.0001, 0.001, 0.0001}, 0.0001, {}},
        ServiceCase{"Rj21 above", {Above(0.001), 0, 0, 0, 0, 0}, 0.0001, {true}},
        ServiceCase{"Rj41 above", {0, Above(0.0001), 0, 0, 0, 0}, 0.0001, {false, true}},
        ServiceCase{"Rj22 above", {0, 0, Above(0.001), 0, 0, 0}, 0.0001, {false, false, true}},
        ServiceCase{
            "Rj42 above", {0, 0, 0, Above(0.0001), 0, 0}, 0.0001, {false, false, false, true}},
        ServiceCase{"Rj23 above",
                    {0, 0, 0, 0, Above(0.001), 0},
                    0.0001,
                    {false, false, false, false, true}},
        ServiceCase{"Rj43 just above Rt4",
                    {0, 0, 0, 0, 0, Above(0.0001)},
                    0.0001,
                    {false, false, false, false, false, true}},
        // R'2 of 0.0005 is within 0.001 but R'4 of the same value exceeds Rt4.
        ServiceCase{
            "same value judged by type", {0.0005, 0.0005, 0, 0, 0, 0}, 0.0001, {false, true}},
        ServiceCase{"Rt4 1 in 1000",
                    {0.001, 0.001, Above(0.001), Above(0.001), 0, 0},
                    0.001,
                    {false, false, true, true}},
        ServiceCase{"non-finite", {kNaN, 0, 0, kInf, 0, 0}, 0.0001, {true, false, false, true}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

struct LayoutCase {
  const char* what;
  std::array<bool, 3> present;
  LineRoute route;  // of every line; the layout looks only at which lines are present
  std::array<bool, 3> visible;
  std::vector<int> visibleTops;  // in line order
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.what;
}

class LineFrameLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LineFrameLayoutTest, VisibleFramesStackFromTheTop) {
  const LayoutCase& c = GetParam();
  Choices choices;
  for (std::size_t i = 0; i < 3; ++i) {
    choices.line[i].present = c.present[i];
    choices.line[i].route = c.route;
  }
  const auto frames = LineFrameLayout(choices);
  std::vector<int> tops;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i].visible, c.visible[i]) << "frame of line " << i + 1;
    if (frames[i].visible) tops.push_back(frames[i].top);
  }
  EXPECT_EQ(tops, c.visibleTops);
}

constexpr std::array<bool, 3> kAll{true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFrameLayoutTest,
    ::testing::Values(
        LayoutCase{"all three lines", kAll, kOverhead, kAll, {480, 2880, 5280}},
        LayoutCase{"buried lines", kAll, kBuried, kAll, {480, 2880, 5280}},
        LayoutCase{
            "only power line 2", {false, true, false}, kOverhead, {false, true, false}, {480}},
        LayoutCase{
            "only telecommunication", {false, false, true}, kOverhead, {false, false, true}, {480}},
        LayoutCase{"start state", {true, false, true}, kOverhead, {true, false, true}, {480, 2880}},
        LayoutCase{
            "power lines only", {true, true, false}, kOverhead, {true, true, false}, {480, 2880}},
        LayoutCase{"no line at all", {false, false, false}, kOverhead, {false, false, false}, {}}),
    [](const auto& info) {
      // The same renaming as in the verdict suites.
      std::string name = info.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace ostrel
