#include "core/record/assessment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ostrel {
namespace {

// The record's quantities in declaration order, group by group.
const std::vector<std::string_view>& DeclaredNames() {
  static const std::vector<std::string_view> names = {
      // Totals of the structure.
      "R1", "R1_b", "R2", "R2_b", "R3", "R3_b", "R4", "R4_b", "R1_p", "R2_p", "R3_p", "R4_p",
      // Totals of the lines.
      "Rj21", "Rj21_b", "Rj22", "Rj22_b", "Rj23", "Rj23_b", "Rj41", "Rj41_b", "Rj42", "Rj42_b",
      "Rj43", "Rj43_b", "Rj21_p", "Rj22_p", "Rj23_p", "Rj41_p", "Rj42_p", "Rj43_p",
      // Loss type 1.
      "RA1", "RA1_b", "RB1", "RB1_b", "RC1", "RC1_b", "RM1", "RM1_b", "RU1", "RU1_b", "RU11",
      "RU12", "RU13", "RV1", "RV1_b", "RV11", "RV12", "RV13", "RW1", "RW1_b", "RW11", "RW12",
      "RW13", "RZ1", "RZ1_b", "RZ11", "RZ12", "RZ13", "RA1_p", "RB1_p", "RC1_p", "RM1_p", "RU1_p",
      "RV1_p", "RW1_p", "RZ1_p",
      // Loss type 2.
      "RB2", "RB2_b", "RC2", "RC2_b", "RM2", "RM2_b", "RV2", "RV2_b", "RV21", "RV22", "RV23", "RW2",
      "RW2_b", "RW21", "RW22", "RW23", "RZ2", "RZ2_b", "RZ21", "RZ22", "RZ23",
      // R'2 of the lines.
      "RjB21", "RjB21_b", "RjB22", "RjB22_b", "RjB23", "RjB23_b", "RjC21", "RjC21_b", "RjC22",
      "RjC22_b", "RjC23", "RjC23_b", "RjV21", "RjV21_b", "RjV22", "RjV22_b", "RjV23", "RjV23_b",
      "RjW21", "RjW21_b", "RjW22", "RjW22_b", "RjW23", "RjW23_b", "RjZ21", "RjZ21_b", "RjZ22",
      "RjZ22_b", "RjZ23", "RjZ23_b", "RB2_p", "RC2_p", "RM2_p", "RV2_p", "RW2_p", "RZ2_p",
      "RjB21_p", "RjB22_p", "RjB23_p", "RjC21_p", "RjC22_p", "RjC23_p", "RjV21_p", "RjV22_p",
      "RjV23_p", "RjW21_p", "RjW22_p", "RjW23_p", "RjZ21_p", "RjZ22_p", "RjZ23_p",
      // Loss type 3.
      "RB3", "RB3_b", "RV3", "RV3_b", "RV31", "RV32", "RV33", "RB3_p", "RV3_p",
      // Loss type 4.
      "RA4", "RA4_b", "RB4", "RB4_b", "RC4", "RC4_b", "RM4", "RM4_b", "RU4", "RU4_b", "RU41",
      "RU42", "RU43", "RV4", "RV4_b", "RV41", "RV42", "RV43", "RW4", "RW4_b", "RW41", "RW42",
      "RW43", "RZ4", "RZ4_b", "RZ41", "RZ42", "RZ43",
      // R'4 of the lines.
      "RjB41", "RjB41_b", "RjB42", "RjB42_b", "RjB43", "RjB43_b", "RjC41", "RjC41_b", "RjC42",
      "RjC42_b", "RjC43", "RjC43_b", "RjV41", "RjV41_b", "RjV42", "RjV42_b", "RjV43", "RjV43_b",
      "RjW41", "RjW41_b", "RjW42", "RjW42_b", "RjW43", "RjW43_b", "RjZ41", "RjZ41_b", "RjZ42",
      "RjZ42_b", "RjZ43", "RjZ43_b", "RA4_p", "RB4_p", "RC4_p", "RM4_p", "RU4_p", "RV4_p", "RW4_p",
      "RZ4_p", "RjB41_p", "RjB42_p", "RjB43_p", "RjC41_p", "RjC42_p", "RjC43_p", "RjV41_p",
      "RjV42_p", "RjV43_p", "RjW41_p", "RjW42_p", "RjW43_p", "RjZ41_p", "RjZ42_p", "RjZ43_p",
      // Direct and indirect parts of the structure's risks.
      "R1dir", "R1dir_b", "R1indir", "R1indir_b", "R2dir", "R2dir_b", "R2indir", "R2indir_b",
      "R3dir", "R3dir_b", "R3indir", "R3indir_b", "R4dir", "R4dir_b", "R4indir", "R4indir_b",
      "R1dir_p", "R1indir_p", "R2dir_p", "R2indir_p", "R3dir_p", "R3indir_p", "R4dir_p",
      "R4indir_p",
      // Direct and indirect parts of the lines' risks: line 1 of both types, then line 2, line 3.
      "Rj21dir", "Rj21dir_b", "Rj21indir", "Rj21indir_b", "Rj41dir", "Rj41dir_b", "Rj41indir",
      "Rj41indir_b", "Rj22dir", "Rj22dir_b", "Rj22indir", "Rj22indir_b", "Rj42dir", "Rj42dir_b",
      "Rj42indir", "Rj42indir_b", "Rj23dir", "Rj23dir_b", "Rj23indir", "Rj23indir_b", "Rj43dir",
      "Rj43dir_b", "Rj43indir", "Rj43indir_b", "Rj21dir_p", "Rj21indir_p", "Rj41dir_p",
      "Rj41indir_p", "Rj22dir_p", "Rj22indir_p", "Rj42dir_p", "Rj42indir_p", "Rj23dir_p",
      "Rj23indir_p", "Rj43dir_p", "Rj43indir_p",
      // Numbers of dangerous events.
      "ND", "NDa", "NL1", "NL2", "NL3", "NM", "NI1", "NI2", "NI3",
      // Probabilities.
      "PA", "PB", "PC", "PM", "PU1", "PU2", "PU3", "PV1", "PV2", "PV3", "PW1", "PW2", "PW3", "PZ1",
      "PZ2", "PZ3", "PjB1", "PjB2", "PjB3", "PjC1", "PjC2", "PjC3", "PjV1", "PjV2", "PjV3", "PjW1",
      "PjW2", "PjW3", "PjZ1", "PjZ2", "PjZ3",
      // Loss factors.
      "LA1", "LB1", "LC1", "LM1", "LU1", "LV1", "LW1", "LZ1", "LB2", "LC2", "LM2", "LV2", "LW2",
      "LZ2", "LjB2", "LjC2", "LjV2", "LjW2", "LjZ2", "LB3", "LV3", "LA4", "LB4", "LC4", "LM4",
      "LU4", "LV4", "LW4", "LZ4", "LjB4", "LjC4", "LjV4", "LjW4", "LjZ4",
      // Collection areas.
      "Adb", "Ada", "Am", "Al1", "Al2", "Al3", "Ai1", "Ai2", "Ai3",
      // Lightning activity and dimensions.
      "Ng", "Td", "Wa", "Wb", "La", "Lb", "Ha", "Hb", "H1a", "H1b", "H2a", "H2b", "Da", "Db",
      // Lines, location and soil.
      "Lcc1", "Lcc2", "Lcc3", "Hc1", "Hc2", "Hc3", "Cdb", "Cda", "Ct1", "Ct2", "Ct3", "Ce", "ro1",
      "ro2", "ro3", "Uw1", "Uw2", "Uw3",
      // Reduction and hazard factors.
      "ra", "rp", "ru", "rf", "hz1", "hz4",
      // Protection parameters.
      "Number", "PMS", "PSPD", "PLD1", "PLD2", "PLD3", "PLI1", "PLI2", "PLI3", "Kd1", "Kd2", "Kd3",
      "Kp1", "Kp2", "Kp3", "KMS", "KS1", "KS2", "KS3", "KS4",
      // Loss amounts and the tolerable economic risk.
      "Lt1", "Lf1", "Lo1", "Lf2", "Lo2", "Lf3", "Lt4", "Lf4", "Lo4", "Ljf2", "Ljo2", "Ljf4", "Ljo4",
      "Rt4", "Rt4_b", "Rt4_p",
      // Screens, failure currents, scratch value, result flags.
      "Rs1", "Rs2", "Rs3", "Ia11", "Ia12", "Ia13", "Ia21", "Ia22", "Ia23", "temp", "First",
      "Second", "Third", "Fourth", "All", "All2", "AdjExists"};
  return names;
}

bool IsInt16Name(std::string_view n) {
  return n.ends_with("_p") || n == "First" || n == "Second" || n == "Third" || n == "Fourth" ||
         n == "All" || n == "All2";
}

// The start table; every other field starts at 0 or false.
const std::map<std::string, double, std::less<>>& StartValues() {
  static const std::map<std::string, double, std::less<>> starts = {
      {"rf", 0.01},    {"ra", 0.01},    {"ru", 0.01},   {"KS1", 0.2},   {"KS2", 1},
      {"KS3", 1},      {"KS4", 1},      {"Cdb", 1},     {"Cda", 1},     {"Ct1", 1},
      {"Ct2", 1},      {"Ct3", 1},      {"Ce", 0.1},    {"Rs1", 0.1},   {"Rs2", 0.1},
      {"Rs3", 0.1},    {"Lcc1", 1000},  {"Lcc2", 1000}, {"Lcc3", 1000}, {"Hc1", 6},
      {"Hc2", 6},      {"Hc3", 6},      {"ro1", 500},   {"ro2", 500},   {"ro3", 500},
      {"Kd1", 1},      {"Kd2", 1},      {"Kd3", 1},     {"Kp1", 1},     {"Kp2", 1},
      {"Kp3", 1},      {"Uw1", 1.5},    {"Uw2", 1.5},   {"Uw3", 1.5},   {"PB", 1},
      {"PSPD", 1},     {"rp", 1},       {"hz1", 1},     {"hz4", 1},     {"Lt1", 0.0001},
      {"Lt4", 0.0001}, {"Rt4", 0.0001}, {"Lf1", 0.1},   {"Ljf4", 0.1},  {"Ljo4", 0.001},
  };
  return starts;
}

TEST(EngineRecord, FieldsInDeclarationOrderWithTheirTypes) {
  const auto fields = AssessmentFields();
  const auto& names = DeclaredNames();
  ASSERT_EQ(names.size(), 462u);
  ASSERT_EQ(fields.size(), 462u);
  int int16s = 0, flags = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(std::string(names[i]));
    EXPECT_EQ(fields[i].name, names[i]) << "position " << i;
    const bool isInt16 = std::holds_alternative<std::int16_t Assessment::*>(fields[i].member);
    const bool isFlag = std::holds_alternative<bool Assessment::*>(fields[i].member);
    int16s += isInt16;
    flags += isFlag;
    EXPECT_EQ(isInt16, IsInt16Name(names[i]));
    EXPECT_EQ(isFlag, names[i] == "AdjExists");
  }
  EXPECT_EQ(int16s, 91);
  EXPECT_EQ(flags, 1);
}

TEST(EngineRecord, EveryFieldHasItsStartValueAndNothingElseIsSet) {
  // Dirty every field first: the start must not depend on what the record held.
  Assessment a;
  for (const auto& f : AssessmentFields()) {
    std::visit(
        [&a](auto m) {
          using T = std::remove_reference_t<decltype(a.*m)>;
          if constexpr (std::is_same_v<T, bool>) {
            a.*m = true;
          } else {
            a.*m = T(7);
          }
        },
        f.member);
  }
  StartAssessment(a);
  const auto& starts = StartValues();
  std::size_t seen = 0;
  for (const auto& f : AssessmentFields()) {
    SCOPED_TRACE(std::string(f.name));
    if (const auto* d = std::get_if<double Assessment::*>(&f.member)) {
      const auto it = starts.find(f.name);
      if (it != starts.end()) ++seen;
      EXPECT_EQ(a.**d, it == starts.end() ? 0.0 : it->second);
    } else if (const auto* i = std::get_if<std::int16_t Assessment::*>(&f.member)) {
      EXPECT_FALSE(starts.contains(f.name));
      EXPECT_EQ(a.**i, 0);
    } else {
      EXPECT_FALSE(a.*std::get<bool Assessment::*>(f.member));
    }
  }
  EXPECT_EQ(seen, starts.size()) << "a start value names no double field";
}

TEST(EngineRecord, StartValuesAreTheNearestDoublesOfTheirDecimals) {
  Assessment a;
  StartAssessment(a);
  EXPECT_EQ(a.Ljo4, 0.001);
  EXPECT_EQ(a.Lo4, 0.0);
  EXPECT_EQ(a.KS1, 0.2);
  EXPECT_EQ(a.KS2 * a.KS1 * a.KS3 * a.KS4, a.KS1 * a.KS3);
  EXPECT_EQ(a.Lt1, 1e-4);
  EXPECT_EQ(a.Ce, 1e-1);
}

TEST(EngineRecord, DoubleFieldFindsOnlyDoubles) {
  Assessment a;
  StartAssessment(a);
  const auto ljo4 = DoubleField("Ljo4");
  ASSERT_TRUE(ljo4.has_value());
  EXPECT_EQ(a.**ljo4, 0.001);
  a.**DoubleField("RjZ43") = 3.5;
  EXPECT_EQ(a.RjZ43, 3.5);
  EXPECT_FALSE(DoubleField("R1_p").has_value());
  EXPECT_FALSE(DoubleField("All2").has_value());
  EXPECT_FALSE(DoubleField("AdjExists").has_value());
  EXPECT_FALSE(DoubleField("Nope").has_value());
  EXPECT_FALSE(DoubleField("").has_value());
}

}  // namespace
}  // namespace ostrel
