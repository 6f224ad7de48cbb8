#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/project.h"

namespace ostrel::advisor {

// Everything the owner can change by installing something, one slot each.
// The touch-and-step boxes are one slot whose states are masks of the boxes
// that count (bit i: Check3(i)).
enum Slot : int {
  kScreening,     // Option2, KS1
  kWiring,        // Option3, KS3
  kTouchAndStep,  // Check2 unticked with Check3 boxes
  kSurface,       // Option26, ra
  kSpd,           // Option13, PSPD
  kLps,           // Option11, PB
  kFire,          // Option12, rp
  kProtection1,   // Option27, Kp of line 1; kProtection1 + i for line i + 1
  kProtection2,
  kProtection3,
  kCable1,  // Option7, line 1 cable screened; kCable1 + i for line i + 1
  kCable2,
  kCable3,
  kSlotCount
};

// The document key of a slot; the touch-and-step slot is written as Check2 and
// Check3 and costed under "Check3".
std::string_view SlotKey(int slot);
// The slot of a document key as SlotKey gives it, or -1.
int FindSlot(std::string_view key);
// The line a slot belongs to (1 to 3), or 0.
int SlotLine(int slot);

// How good a state of a slot is; lower is better. For an option, the factor the
// catalogue gives it; for the touch-and-step boxes, the product of the factors
// of the boxes that count; for a cable, 1 unscreened and 0 screened (the engine
// takes an unscreened cable as failing every time, a screened one at most so).
double Level(int slot, int state);
// Whether `lower` lies between `from` (the assessment's state) and `to`,
// `to` excluded: taking the measure back or lowering it. Masks lower by
// dropping boxes, options by a higher level.
bool IsLowering(int slot, int from, int lower, int to);

// Costs by document key: a cost per option index, per box for "Check3".
using ostrel::CostTable;

// The default relative costs (core/advisor/default_costs.cpp).
const CostTable& DefaultCosts();

// Takes costs kept with a file over `costs`, as a costs file is taken: each
// key must be a measure's. Every key is checked before any is taken; a fault
// gives a one-line message naming the key.
std::optional<std::string> TakeCosts(const CostTable& given, CostTable& costs);

// The cost of moving a slot from the assessment's state to `state`: nothing for
// the state it has, otherwise the option's cost, or the sum of the boxes newly
// counting.
double StateCost(const CostTable& costs, int slot, int from, int state);

// The states a slot may take: the assessment's own first, then every better
// one (lower level, or for the boxes every superset of the boxes counting now),
// each once, in index or mask order.
std::vector<int> BetterStates(int slot, int from);

}  // namespace ostrel::advisor
