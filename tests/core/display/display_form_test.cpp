/*
 * Tests the split of a double into a mantissa in [1, 10) and a decimal exponent, and the texts of
 * both parts, as well as GeneralNumber's fifteen-digit text. SplitMantissaExponent works in place
 * on both arguments by repeated steps of ten. MantissaText rounds to three decimals, ties to even,
 * with a chosen separator. ExponentText adds a sign only when the exponent is negative.
 * Parameterised suites hold worked values, and separate tests cover extreme finite values and the
 * inputs the split leaves untouched.
 */
#include "core/display/display_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace ostrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The mantissa is compared exactly, so the expected values are written as the same chains of
// multiplications or divisions by ten that the split performs step by step.
struct SplitCase {
  double value;
  double mantissa;  // expected exactly
  std::int16_t exponent;
  const char* mantissaText;
  const char* exponentText;
};

// With this overload gtest names a failing parameter by its input value.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.value;
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsAndShowsTheTriple) {
  const SplitCase& c = GetParam();
  double m = c.value;
  // The exponent starts at 77, so a split that forgets to write it shows up as a wrong exponent.
  std::int16_t e = 77;
  SplitMantissaExponent(m, e);
  EXPECT_EQ(m, c.mantissa);
  EXPECT_EQ(e, c.exponent);
  EXPECT_EQ(MantissaText(m), c.mantissaText);
  EXPECT_EQ(ExponentText(e), c.exponentText);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SplitTest,
    ::testing::Values(SplitCase{1e-5, 1, -5, "1", "-5"}, SplitCase{0.001, 1, -3, "1", "-3"},
                      SplitCase{0.5, 5, -1, "5", "-1"}, SplitCase{10, 1, 1, "1", "1"},
                      SplitCase{1, 1, 0, "1", "0"},
                      SplitCase{123.456, 123.456 / 10 / 10, 2, "1.235", "2"},
                      // An exact halfway mantissa keeps the even digit.
                      SplitCase{20.625, 2.0625, 1, "2.062", "1"},
                      // Rounds up to 10 without touching the exponent.
                      SplitCase{9.9996e-6, 9.9996e-6 * 10 * 10 * 10 * 10 * 10 * 10, -6, "10", "-6"},
                      // The rounding of the eleven steps accumulates.
                      SplitCase{7e-11, 7.000000000000001, -11, "7", "-11"},
                      // Eleven steps end just below 1, so a twelfth is taken: the
                      // value 1e-11 reads 10, E, -12. A shortcut via 10^e would not.
                      SplitCase{1e-11, 9.999999999999998, -12, "10", "-12"},
                      SplitCase{2e-11, 1.9999999999999996, -11, "2", "-11"},
                      SplitCase{2.3456e-6, 2.3456e-6 * 10 * 10 * 10 * 10 * 10 * 10, -6, "2.346",
                                "-6"},
                      SplitCase{1e12, 1, 12, "1", "12"}));

// denorm_min, about 4.9e-324, needs 324 multiplications by ten and max needs 308 divisions. Both
// exponents fit in int16_t, and max's mantissa of about 1.7977 rounds to "1.798".
TEST(SplitTest, ExtremeFiniteValuesStayWithinTheExponentRange) {
  double m = std::numeric_limits<double>::denorm_min();
  std::int16_t e = 0;
  SplitMantissaExponent(m, e);
  EXPECT_EQ(e, -324);
  EXPECT_GE(m, 1);
  EXPECT_LT(m, 10);

  m = std::numeric_limits<double>::max();
  SplitMantissaExponent(m, e);
  EXPECT_EQ(e, 308);
  EXPECT_EQ(MantissaText(m), "1.798");
}

// Zero, negative zero, negative values, NaN and infinities are not split. Mantissa and exponent
// come back unchanged, so e keeps the -7 left by an earlier value.
TEST(SplitTest, LeavesValuesItCannotSplitAndTheirExponentAlone) {
  for (double value : {0.0, -0.0, -3.25, kNaN, kInf, -kInf}) {
    SCOPED_TRACE(value);
    double m = value;
    std::int16_t e = -7;          // from an earlier positive value
    SplitMantissaExponent(m, e);  // must return, also for infinity
    EXPECT_EQ(e, -7);
    // NaN never compares equal to itself, so it is checked with isnan.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(m));
    } else {
      EXPECT_EQ(m, value);
    }
  }
}

// One case type serves both the MantissaText suite and the GeneralNumber suite.
struct TextCase {
  double value;
  char separator;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.value << " '" << c.separator << "'";
}

class MantissaTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MantissaTextTest, RoundsToThreeDecimals) {
  EXPECT_EQ(MantissaText(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MantissaTextTest,
    ::testing::Values(TextCase{2.3456, '.', "2.346"}, TextCase{2.5, '.', "2.5"},
                      TextCase{2.0625, '.', "2.062"},  // exact tie, 2 is even
                      TextCase{1.1875, '.', "1.188"},  // exact tie, 7 is odd
                      TextCase{9.9996, '.', "10"}, TextCase{9.9994, '.', "9.999"},
                      TextCase{2.0625, ',', "2,062"}, TextCase{10, ',', "10"},
                      TextCase{0, '.', "0"}, TextCase{-0.0, '.', "0"},
                      TextCase{-3.25, '.', "-3.25"}, TextCase{-0.0001, '.', "0"},
                      TextCase{kInf, '.', "inf"}, TextCase{-kInf, '.', "-inf"},
                      TextCase{kNaN, '.', "nan"}, TextCase{-kNaN, '.', "nan"}));

TEST(ExponentTextTest, SignOnlyWhenNegative) {
  EXPECT_EQ(ExponentText(-6), "-6");
  EXPECT_EQ(ExponentText(0), "0");
  EXPECT_EQ(ExponentText(12), "12");
  EXPECT_EQ(ExponentText(-324), "-324");
}

class GeneralNumberTest : public ::testing::TestWithParam<TextCase> {};

// Below 0.0001, and from 1e15 upward, the text switches to E notation with a sign and at least two
// exponent digits, as 4E-05 and 1E+15 show. 0.1 + 0.2 prints 0.3 because only fifteen significant
// digits are kept.
TEST_P(GeneralNumberTest, FifteenSignificantDigits) {
  EXPECT_EQ(GeneralNumber(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralNumberTest,
    ::testing::Values(TextCase{0.00004, '.', "4E-05"}, TextCase{2.5e15, '.', "2.5E+15"},
                      TextCase{12345.6789, '.', "12345.6789"}, TextCase{0, '.', "0"},
                      TextCase{-0.0, '.', "0"}, TextCase{1e-05, '.', "1E-05"},
                      TextCase{0.0001, '.', "0.0001"}, TextCase{50, '.', "50"},
                      TextCase{999999999999999, '.', "999999999999999"},
                      TextCase{1e15, '.', "1E+15"}, TextCase{0.1 + 0.2, '.', "0.3"},
                      TextCase{1.0 / 3, '.', "0.333333333333333"},
                      TextCase{1.5e-300, '.', "1.5E-300"}, TextCase{1e100, '.', "1E+100"},
                      TextCase{-2.5, '.', "-2.5"}, TextCase{12345.6789, ',', "12345,6789"},
                      TextCase{2.5e15, ',', "2,5E+15"}, TextCase{0.00004, ',', "4E-05"},
                      TextCase{0.0001, ',', "0,0001"}, TextCase{kInf, '.', "inf"},
                      TextCase{-kInf, '.', "-inf"}, TextCase{kNaN, ',', "nan"}));

}  // namespace
}  // namespace ostrel
