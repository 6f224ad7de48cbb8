#include "core/advisor/measures.h"

#include <algorithm>

#include "core/catalogue/option_group.h"
#include "core/record/choice_indices.h"

namespace ostrel::advisor {

namespace {

constexpr std::string_view kKeys[kSlotCount] = {
    "Option2",  "Option3",  "Check3",   "Option26", "Option13", "Option11", "Option12",
    "Option27", "Option28", "Option29", "Option7",  "Option9",  "Option10",
};

bool IsCable(int slot) {
  return slot >= kCable1 && slot <= kCable3;
}

// The boxes' factors from the catalogue; Check2 comes first there.
double BoxFactor(int box) {
  return catalogue::TouchAndStepChecks()[static_cast<std::size_t>(box) + 1].factor;
}

std::size_t OptionCount(int slot) {
  if (slot == kTouchAndStep) return 3;  // boxes
  return catalogue::FindGroup(kKeys[slot])->options.size();
}

}  // namespace

std::string_view SlotKey(int slot) {
  return kKeys[slot];
}

int FindSlot(std::string_view key) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kKeys[slot] == key) return slot;
  }
  return -1;
}

int SlotLine(int slot) {
  if (slot >= kProtection1 && slot <= kProtection3) return slot - kProtection1 + 1;
  if (IsCable(slot)) return slot - kCable1 + 1;
  return 0;
}

double Level(int slot, int state) {
  if (slot == kTouchAndStep) {
    double pa = 1;
    for (int box = 0; box < 3; ++box) {
      if (state & (1 << box)) pa = pa * BoxFactor(box);
    }
    return pa;
  }
  if (IsCable(slot)) return state == kScreened ? 0 : 1;
  return catalogue::FindGroup(kKeys[slot])->options[static_cast<std::size_t>(state)].value;
}

bool IsLowering(int slot, int from, int lower, int to) {
  if (lower == to) return false;
  if (slot == kTouchAndStep) return (lower & from) == from && (lower & to) == lower;
  return lower == from ||
         (Level(slot, lower) > Level(slot, to) && Level(slot, lower) < Level(slot, from));
}

std::vector<int> BetterStates(int slot, int from) {
  std::vector<int> states{from};
  if (slot == kTouchAndStep) {
    for (int mask = 0; mask < 8; ++mask) {
      if (mask != from && (mask & from) == from) states.push_back(mask);
    }
    return states;
  }
  const int count = static_cast<int>(OptionCount(slot));
  for (int i = 0; i < count; ++i) {
    if (Level(slot, i) < Level(slot, from)) states.push_back(i);
  }
  return states;
}

double StateCost(const CostTable& costs, int slot, int from, int state) {
  if (state == from) return 0;
  const std::vector<double>& c = costs.find(kKeys[slot])->second;
  if (slot != kTouchAndStep) return c[static_cast<std::size_t>(state)];
  double sum = 0;
  for (int box = 0; box < 3; ++box) {
    if ((state & (1 << box)) && !(from & (1 << box))) sum += c[static_cast<std::size_t>(box)];
  }
  return sum;
}

std::optional<std::string> TakeCosts(const CostTable& given, CostTable& costs) {
  // The keys of a file's costs are control keys, which need no escaping.
  for (const auto& [key, c] : given) {
    const int slot = FindSlot(key);
    if (slot < 0) continue;
    if (c.size() != OptionCount(slot) ||
        !std::all_of(c.begin(), c.end(), [](double x) { return x >= 0 && x <= kMaxCost; })) {
      return "costs: \"" + key + "\": expected an array of " + std::to_string(OptionCount(slot)) +
             " costs of 0 or more";
    }
  }
  for (const auto& [key, c] : given) {
    if (FindSlot(key) >= 0) costs[key] = c;
  }
  return std::nullopt;
}

}  // namespace ostrel::advisor
