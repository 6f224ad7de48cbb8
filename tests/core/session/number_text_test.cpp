#include "core/session/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace ostrel {
namespace {

struct TextCase {
  std::string text;
  char separator;
  std::optional<double> value;  // nullopt: refused
};

TEST(SessionTypedNumber, AcceptsNumbersNotBelowZeroAndRefusesTheRest) {
  const TextCase cases[] = {
      {"0", '.', 0.0},
      {"2.5", '.', 2.5},
      {" 3 ", '.', 3.0},
      {"1e3", '.', 1000.0},
      {"1E-2", '.', 0.01},
      {"196250", '.', 196250.0},
      {"2,5", ',', 2.5},
      {"", '.', std::nullopt},
      {"   ", '.', std::nullopt},
      {"abc", '.', std::nullopt},
      {"-1", '.', std::nullopt},
      {"-0.5", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"inf", '.', std::nullopt},
      {"1e999", '.', std::nullopt},
      // Too small for a double is still a number not below zero.
      {"1e-999", '.', 0.0},
      {"1e-310", '.', 1e-310},
      {"1e", '.', std::nullopt},
      {"e3", '.', std::nullopt},
      {"3 4", '.', std::nullopt},
      {"5m", '.', std::nullopt},
      {"1,5", '.', std::nullopt},
      // Under a comma separator a point is no grouping mark: "2.5" is not 25.
      {"2.5", ',', std::nullopt},
      {"1.000,5", ',', std::nullopt},
      {"1.000,5", '.', std::nullopt},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" with '" + c.separator + "'");
    const std::optional<double> got = ParseTypedNumber(c.text, c.separator);
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(*got, *c.value);
    }
  }
}

TEST(SessionTypedNumber, MinusZeroIsStoredAsZero) {
  for (const char* text : {"-0", "-0.0", " -0e5 "}) {
    SCOPED_TRACE(text);
    const std::optional<double> got = ParseTypedNumber(text, '.');
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, 0.0);
    EXPECT_FALSE(std::signbit(*got));
  }
}

}  // namespace
}  // namespace ostrel
