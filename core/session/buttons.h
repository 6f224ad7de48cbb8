#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrel {

// The buttons of the wizard that the session handles. The "Next >>", "<< Back"
// and "Exit" buttons form the control array Command1 and keep its indices, so
// `static_cast<int>(Button::kNextFromLine1)` is the 9 of "Command1(9)".
enum class Button : std::uint8_t {
  kBackToTitle = 0,  // "<< Back" on 1.1
  kNextFromBasicStructure = 1,
  kBackFromAdjacentStructure = 2,
  kNextFromAdjacentStructure = 3,
  kBackFromAttributes = 4,
  kNextFromAttributes = 5,
  kBackFromEnvironment = 6,
  kNextFromEnvironment = 7,
  kBackFromPowerLine = 8,
  kNextFromPowerLine = 9,
  kBackFromPowerLine2 = 10,
  kNextFromPowerLine2 = 11,
  kBackFromTelecomLine = 12,
  kNextFromTelecomLine = 13,
  kBackFromOtherServices = 14,
  kNextFromOtherServices = 15,
  kBackFromProtection = 16,
  kNextFromProtection = 17,
  kBackFromLossOfLife = 18,
  kNextFromLossOfLife = 19,
  kBackFromLossOfService = 20,
  kNextFromLossOfService = 21,
  kBackFromLossOfHeritage = 22,
  kNextFromLossOfHeritage = 23,
  kBackFromEconomicLoss = 24,
  kNextFromEconomicLoss = 25,
  kBackFromParameters = 26,
  kNextFromParameters = 27,
  kBackFromStructureRisks = 28,
  kNextFromStructureRisks = 29,
  kBackFromServiceRisks = 30,
  kExit = 31,
  // "Back to Results" on pages 5, 4.1, 4.2, 4.3, 4.4: Command5(0) to Command5(4).
  kBackToResultsFromProtection = 32,
  kBackToResultsFromPowerLine = 33,
  kBackToResultsFromPowerLine2 = 34,
  kBackToResultsFromTelecomLine = 35,
  kBackToResultsFromOtherServices = 36,
  kBackToProtection = 37,    // Command28 on 7.2
  kBackToServiceLines = 38,  // Command35 on 7.3
};

inline constexpr std::size_t kButtonCount = 39;
inline constexpr int kCommand1Count = 32;
inline constexpr int kCommand5Count = 5;

struct ButtonInfo {
  std::string_view control;  // "Command1(9)"
  std::string_view caption;  // "Next >>"
};

// Control names and captions of every button, by Button.
const ButtonInfo& InfoOf(Button b);

constexpr Button Command1(int index) {
  return static_cast<Button>(index);
}
constexpr Button Command5(int index) {
  return static_cast<Button>(static_cast<int>(Button::kBackToResultsFromProtection) + index);
}
// The index of a button in its control array: 9 for Command1(9), 2 for Command5(2).
constexpr int ArrayIndex(Button b) {
  const int i = static_cast<int>(b);
  return i < kCommand1Count ? i : i - kCommand1Count;
}

}  // namespace ostrel
