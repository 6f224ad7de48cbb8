#include "core/document/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace ostrel {
namespace {

std::string ToChars(double v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string Shortest(double v) {
  std::string out;
  AppendShortestDouble(out, v);
  return out;
}

// The record's numbers must read exactly as std::to_chars wrote them before.
TEST(ShortestDouble, WritesWhatToCharsWrites) {
  const double cases[] = {
      1e6,
      1e5,
      1e4,
      10000.5,
      120000,
      0.42078299999999996,
      0.1,
      1e-5,
      0.0001,
      1e-4,
      1e22,
      1e21,
      123456e3,
      9007199254740991.0,
      9007199254740992.0,
      1.5e300,
      5e-324,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      -2.5,
      -1e6,
      2e-7,
      11458.5,
      0.022917,
      1152921504606846976.0,
      1234567890123456789.0,
  };
  for (double v : cases) EXPECT_EQ(Shortest(v), ToChars(v)) << ToChars(v);
}

TEST(ShortestDouble, ZeroKeepsItsSignAndNonFiniteIsNull) {
  EXPECT_EQ(Shortest(0.0), "0");
  EXPECT_EQ(Shortest(-0.0), "-0");
  EXPECT_EQ(Shortest(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(Shortest(std::numeric_limits<double>::quiet_NaN()), "null");
}

// Every kind of double: random bit patterns (all exponents), random whole
// numbers, and products of the kind the formulas give.
TEST(ShortestDouble, AgreesWithToCharsOnRandomDoubles) {
  std::mt19937_64 random(62305);
  for (int i = 0; i < 200000; ++i) {
    double bits = std::bit_cast<double>(random());
    if (!std::isfinite(bits)) bits = 0.5;
    const double whole = static_cast<double>(random() >> (random() % 64));
    const double scaled = static_cast<double>(random() % 100000) * 1e-9 * (i % 97);
    for (double v : {bits, whole, scaled, -scaled}) {
      ASSERT_EQ(Shortest(v), ToChars(v)) << ToChars(v);
    }
  }
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  std::string out;
  AppendJsonString(out, "a\"b\\c\nd\te\x01 \xc3\xa9");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\\te\\u0001 \xc3\xa9\"");
}

TEST(TextPosition, CountsLinesAndCharacters) {
  // "é" is two bytes but one column.
  const std::string text = "{\n  \"\xc3\xa9\": x";
  EXPECT_EQ(TextPosition(text, 0), "line 1, column 1");
  EXPECT_EQ(TextPosition(text, text.size() - 1), "line 2, column 8");
}

}  // namespace
}  // namespace ostrel
