#include "core/session/scroll_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/session/session.h"

namespace ostrel {
namespace {

struct Case {
  const char* name;
  const char* bar;
  const char* text;
  char separator;
  int scroll;           // the bar's value after the text; its start value when refused
  const char* warning;  // empty when accepted
};

class ScrollTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScrollTextTest, TypedValueMovesTheBarOrIsRefused) {
  const Case& k = GetParam();
  Session s;
  StartSession(s);
  const PressOutcome out = TypeScrollValue(s, k.bar, k.text, k.separator);
  EXPECT_EQ(out.accepted, std::string(k.warning).empty());
  EXPECT_EQ(out.warning, k.warning);
  EXPECT_EQ(ScrollValue(s, k.bar), k.scroll);
}

constexpr const char* kLength = "Unacceptable value for Length of service section (m)";
constexpr const char* kScreen = "Unacceptable value for Rs1 (Ω/km)";

// Start values: length 1000, height 6, screen resistance 1 tenth, other services 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, ScrollTextTest,
    ::testing::Values(Case{"length", "HScroll4", "400", '.', 400, ""},
                      Case{"length_blanks", "HScroll11", " 250 ", '.', 250, ""},
                      Case{"length_zero", "HScroll4", "0", '.', 0, ""},
                      Case{"length_above_range", "HScroll4", "1001", '.', 1000, kLength},
                      Case{"length_negative", "HScroll4", "-1", '.', 1000, kLength},
                      Case{"length_fraction", "HScroll4", "400.5", '.', 1000, kLength},
                      Case{"length_not_a_number", "HScroll4", "abc", '.', 1000, kLength},
                      Case{"length_empty", "HScroll4", "", '.', 1000, kLength},
                      Case{"exponent", "HScroll1", "4E2", '.', 400, ""},
                      Case{"height", "HScroll6", "12", '.', 12, ""},
                      Case{"resistivity_above_range", "HScroll5", "501", '.', 500,
                           "Unacceptable value for Resistivity of soil (Ωm)"},
                      // 0.3 ohm/km is 3 tenths although 0.3 * 10 is not exactly 3.
                      Case{"screen_tenths", "HScroll7", "0.3", '.', 3, ""},
                      Case{"screen_comma", "HScroll7", "12,5", ',', 125, ""},
                      // Under a comma locale the point is not a separator.
                      Case{"screen_point_under_comma", "HScroll7", "12.5", ',', 1, kScreen},
                      Case{"screen_hundredths", "HScroll7", "0.25", '.', 1, kScreen},
                      Case{"screen_below_range", "HScroll7", "0", '.', 1, kScreen},
                      Case{"screen_top", "HScroll7", "20", '.', 200, ""},
                      Case{"other_services", "HScroll2", "3", '.', 3, ""},
                      Case{"other_services_above", "HScroll2", "11", '.', 0,
                           "Unacceptable value for Number of other services"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
