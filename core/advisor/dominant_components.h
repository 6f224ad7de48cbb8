#pragma once

#include <string>
#include <vector>

#include "core/advisor/measures.h"

namespace ostrel {
struct Session;
}

namespace ostrel::advisor {

// What pages 7.2 and 7.3 and the report say under a risk that exceeds its
// tolerable value: its largest components, each with its share of the risk and
// the measures that can still lower it.

// The slots whose factors enter a component, from the table of components and
// the measures acting on each factor, under the original rules: a structure
// component by its letter ('A' to 'Z' of "RA1"), a line's component by its
// letter and line (1 to 3). Lowering a slot not listed never changes the
// component (the tests hold the table to the walk).
std::vector<int> SlotsActingOn(char letter, int line);

struct ComponentShare {
  std::string symbol;  // "RV1", "R'B2(1)"
  double value = 0;
  double share = 0;  // of the risk, 0 to 1
  // The slots acting on it that this assessment has and can still improve,
  // in slot order.
  std::vector<int> measures;
};

// A risk with its largest components.
struct ExceededRisk {
  std::string symbol;   // "R1", "R'2(1)"
  std::string caption;  // "Loss of human life", "Loss of public services"
  int line = 0;         // 0 for the structure's risks
  double value = 0;
  double tolerable = 0;
  bool exceeds = false;  // the result pages' verdict
  // Largest first: up to `most` non-zero components, those of at least the
  // least share asked for (always the largest).
  std::vector<ComponentShare> largest;
};

// For a session walked to the results: every risk of the structure, then R'2
// and R'4 of each line present, in line order, with its largest components
// (what the report says under each risk).
std::vector<ExceededRisk> RiskShares(const Session& walked, std::size_t most, double least);

// The risks the result pages judge too high, in the same order, naming
// components of at least a twentieth of the risk.
std::vector<ExceededRisk> DominantComponents(const Session& walked, std::size_t most = 3);

// "58 %" (below one percent: "< 1 %").
std::string PercentText(double share);
// "RV1 is 58 % of R1".
std::string ShareText(const ExceededRisk& risk, const ComponentShare& component);
// "Surge protection (SPD), Fire protection provisions", or a sentence saying
// that no measure left can lower it.
std::string MeasuresText(const ComponentShare& component);

}  // namespace ostrel::advisor
