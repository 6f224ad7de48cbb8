#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/project.h"

namespace ostrel::advisor {

// Everything the owner can change by installing something, one slot each.
// The touch-and-step boxes are one slot whose states are masks of the measures
// that count (bit 0 insulation, 1 equipotentialization, 2 warning notices).
enum Slot : int {
  kScreening,     // screening effectiveness of the structure, KS1
  kWiring,        // internal wiring, KS3
  kTouchAndStep,  // "No protection measures" unticked, with the measures ticked
  kSurface,       // type of surface, ra
  kSpd,           // surge protection, PSPD
  kLps,           // class of LPS, PB
  kFire,          // fire protection provisions, rp
  kProtection1,   // protection measure of line 1, Kp; kProtection1 + i for line i + 1
  kProtection2,
  kProtection3,
  kCable1,  // line 1 cable screened; kCable1 + i for line i + 1
  kCable2,
  kCable3,
  kSlotCount
};

// The document key of a slot (its option group's array name); the
// touch-and-step slot is written as the two box keys and costed under the
// measures' key.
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

// The largest cost taken from a file or typed: a set's cost, a sum of at most
// 15 of them, then stays finite and exact in whole units (below 2^53).
inline constexpr double kMaxCost = 1e12;

// The default relative costs (core/advisor/default_costs.cpp).
const CostTable& DefaultCosts();

// Takes costs kept with a file over `costs`: the measures' keys, each with
// one cost per option (per box for "Check3"); a file may keep costs of other
// option groups, which no search uses and which are left out here, as the
// window's advisor leaves them. Every key is checked before any is taken; a
// fault gives a one-line message naming the key.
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
