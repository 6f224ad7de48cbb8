#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The keys of a document that name controls of the input pages.
enum class Control { kGroup, kScroll, kText1, kText28, kText6, kText7, kCombo1, kCheck2, kCheck3 };

struct ControlKey {
  Control kind;
  int index = 0;  // of the group or scroll bar in catalogue order
  int slot = 0;   // distinct for every control key, for finding a key given twice
};

inline constexpr int kMaxControlSlots = 256;

// The control a key names, spelt exactly as the catalogue spells it ("Option6",
// never "Option06"); nothing for any other key.
std::optional<ControlKey> FindControl(std::string_view key);

}  // namespace ostrel
