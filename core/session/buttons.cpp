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

constexpr std::size_t StepIndex(std::string_view page) {
  for (std::size_t i = 0; i < std::size(kWalk); ++i) {
    if (kWalk[i].page == page) return i;
  }
  return std::size(kWalk);
}

}  // namespace

const ButtonInfo& InfoOf(Button b) {
  return kButtons[static_cast<std::size_t>(b)];
}

const WalkStep* StepOf(Button next) {
  for (const WalkStep& step : kWalk) {
    if (step.next == next) return &step;
  }
  return nullptr;
}

std::span<const WalkStep> WalkBetween(std::string_view fromPage, std::string_view lastPage) {
  const std::size_t first = StepIndex(fromPage);
  const std::size_t last = StepIndex(lastPage);
  if (first > last || last == std::size(kWalk)) return {};
  return std::span<const WalkStep>(kWalk).subspan(first, last - first + 1);
}

std::span<const WalkStep> ReplayOf(Button backToResults) {
  switch (backToResults) {
    case Button::kBackToResultsFromProtection:
      return WalkBetween("5", "7.1");
    case Button::kBackToResultsFromPowerLine:
      return WalkBetween("4.1", "7.2");
    case Button::kBackToResultsFromPowerLine2:
      return WalkBetween("4.2", "7.2");
    case Button::kBackToResultsFromTelecomLine:
      return WalkBetween("4.3", "7.2");
    case Button::kBackToResultsFromOtherServices:
      return WalkBetween("4.4", "7.2");
    default:
      return {};
  }
}

}  // namespace ostrel
