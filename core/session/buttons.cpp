#include "core/session/buttons.h"

#include <array>

namespace ostrel {

namespace {

constexpr std::string_view kNext = "Next >>";
constexpr std::string_view kBack = "<< Back";
constexpr std::string_view kBackToResults = "Back to Results";

constexpr std::array<ButtonInfo, kButtonCount> kButtons{{
    {"Command1(0)", kBack},
    {"Command1(1)", kNext},
    {"Command1(2)", kBack},
    {"Command1(3)", kNext},
    {"Command1(4)", kBack},
    {"Command1(5)", kNext},
    {"Command1(6)", kBack},
    {"Command1(7)", kNext},
    {"Command1(8)", kBack},
    {"Command1(9)", kNext},
    {"Command1(10)", kBack},
    {"Command1(11)", kNext},
    {"Command1(12)", kBack},
    {"Command1(13)", kNext},
    {"Command1(14)", kBack},
    {"Command1(15)", kNext},
    {"Command1(16)", kBack},
    {"Command1(17)", kNext},
    {"Command1(18)", kBack},
    {"Command1(19)", kNext},
    {"Command1(20)", kBack},
    {"Command1(21)", kNext},
    {"Command1(22)", kBack},
    {"Command1(23)", kNext},
    {"Command1(24)", kBack},
    {"Command1(25)", kNext},
    {"Command1(26)", kBack},
    {"Command1(27)", kNext},
    {"Command1(28)", kBack},
    {"Command1(29)", kNext},
    {"Command1(30)", kBack},
    {"Command1(31)", "Exit"},
    {"Command5(0)", kBackToResults},
    {"Command5(1)", kBackToResults},
    {"Command5(2)", kBackToResults},
    {"Command5(3)", kBackToResults},
    {"Command5(4)", kBackToResults},
    {"Command28", "Back to Protection Measures"},
    {"Command35", "Back to Service Lines"},
}};

}  // namespace

const ButtonInfo& InfoOf(Button b) {
  return kButtons[static_cast<std::size_t>(b)];
}

}  // namespace ostrel
