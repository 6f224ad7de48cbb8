#include "core/document/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>

#include "core/document/document.h"
#include "core/record/assessment.h"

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
    // Decimals of a few digits, as the catalogue's values are: 0.65, 1e-05, 12.5.
    const double decimal = static_cast<double>(random() % 100000) / std::pow(10.0, i % 12);
    for (double v : {bits, whole, scaled, -scaled, decimal}) {
      ASSERT_EQ(Shortest(v), ToChars(v)) << ToChars(v);
    }
  }
}

// The record's line takes repeated doubles from its store of recent texts:
// every field must read as written alone, whatever lines came before, with
// values that repeat, values whose bits share a place in the store, zeros of
// both signs and non-finite values.
TEST(RecordLine, EveryFieldAsWrittenAlone) {
  std::mt19937_64 random(7);
  const double pool[] = {0.0,
                         -0.0,
                         0.1,
                         0.65,
                         1e-5,
                         4.0033071228,
                         12345678.9,
                         1e22,
                         5e-324,
                         std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()};
  for (int line = 0; line < 300; ++line) {
    Assessment a;
    std::string expected = "{";
    for (const FieldInfo& f : AssessmentFields()) {
      if (expected.size() > 1) expected += ", ";
      expected += "\"" + std::string(f.name) + "\": ";
      if (const auto* d = std::get_if<double Assessment::*>(&f.member)) {
        const std::uint64_t pick = random() % 4;
        const double v = pick == 0   ? pool[random() % std::size(pool)]
                         : pick == 1 ? std::bit_cast<double>(random())
                         : pick == 2 ? static_cast<double>(random() % 1000) / 1000
                                     : static_cast<double>(random() % 7) * 0.1;
        a.** d = v;
        AppendShortestDouble(expected, v);
      } else if (const auto* n = std::get_if<std::int16_t Assessment::*>(&f.member)) {
        a.** n = static_cast<std::int16_t>(random());
        expected += std::to_string(a.**n);
      } else {
        a.*std::get<bool Assessment::*>(f.member) = random() % 2 == 0;
        expected += a.*std::get<bool Assessment::*>(f.member) ? "true" : "false";
      }
    }
    expected += "}";
    ASSERT_EQ(RecordJson(a), expected) << "line " << line;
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
