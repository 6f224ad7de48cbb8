#include "core/session/ng_in_use.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/session/session.h"

namespace ostrel {
namespace {

struct Case {
  const char* name;
  int source;  // Option36
  const char* ng;
  const char* td;
  int county;
  char separator;
  std::optional<double> value;
  std::string text;
};

class NgInUseTest : public ::testing::TestWithParam<Case> {};

TEST_P(NgInUseTest, ShowsTheValueThatNextWouldStore) {
  const Case& k = GetParam();
  Session s;
  StartSession(s);
  ClickOption(s, "Option36", k.source);
  SetTypedText(s, TypedBoxIndex("Text6"), k.ng);
  SetTypedText(s, TypedBoxIndex("Text7"), k.td);
  ChooseCounty(s, k.county);
  const NgInUse shown = NgInUseOf(s, k.separator);
  EXPECT_EQ(shown.value, k.value);
  EXPECT_EQ(shown.text, k.text);
  if (!shown.value) return;
  // "Next >>" on page 3 stores exactly that value.
  EXPECT_TRUE(Press(s, Button::kNextFromEnvironment, k.separator).accepted);
  EXPECT_EQ(s.record.Ng, *shown.value);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, NgInUseTest,
    ::testing::Values(
        Case{"typed", 0, "4", "0", 0, '.', 4.0, "Ng in use: 4 flashes/km²/year (typed)"},
        Case{"typed_comma", 0, "2,5", "0", 0, ',', 2.5, "Ng in use: 2,5 flashes/km²/year (typed)"},
        Case{"typed_refused", 0, "abc", "0", 0, '.', std::nullopt,
             "Ng in use: none, the typed Ng is not an acceptable value"},
        // 25 days / 10 = 2.5.
        Case{"from_td", 1, "0", "25", 0, '.', 2.5,
             "Ng in use: 2.5 flashes/km²/year (Td 25 days/year / 10)"},
        Case{"td_refused", 1, "0", "-3", 0, '.', std::nullopt,
             "Ng in use: none, the typed Td is not an acceptable value"},
        // Ioanninon is entry 21, class 11.
        Case{"county", 2, "0", "0", 21, '.', 11.088,
             "Ng in use: 11.088 flashes/km²/year (Ioanninon, class 11)"},
        Case{"no_county", 2, "0", "0", 0, '.', 0.0,
             "Ng in use: 0 flashes/km²/year (no county chosen)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
