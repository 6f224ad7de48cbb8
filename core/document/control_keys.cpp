#include "core/document/control_keys.h"

#include <array>
#include <cstring>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace ostrel {

namespace {

struct ControlIndex {
  // Option groups and scroll bars by the number after their prefix.
  std::array<short, 1000> groupByNumber{};
  std::array<short, 1000> scrollByNumber{};
  int groups = 0;
  int scrolls = 0;
};

// The number of "Option6" or "HScroll12" after its prefix: one to three
// digits, the first not 0; -1 for anything else.
int NumberAfter(std::string_view name, std::size_t prefix) {
  name.remove_prefix(prefix);
  if (name.empty() || name.size() > 3 || name[0] == '0') return -1;
  int n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

const ControlIndex& Controls() {
  static const ControlIndex index = [] {
    ControlIndex x;
    x.groupByNumber.fill(-1);
    x.scrollByNumber.fill(-1);
    const auto groups = catalogue::OptionGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
      x.groupByNumber[static_cast<std::size_t>(NumberAfter(groups[i].array, 6))] =
          static_cast<short>(i);
    }
    const auto bars = catalogue::ScrollBars();
    for (std::size_t i = 0; i < bars.size(); ++i) {
      x.scrollByNumber[static_cast<std::size_t>(NumberAfter(bars[i].name, 7))] =
          static_cast<short>(i);
    }
    x.groups = static_cast<int>(groups.size());
    x.scrolls = static_cast<int>(bars.size());
    return x;
  }();
  return index;
}

}  // namespace

std::optional<ControlKey> FindControl(std::string_view key) {
  const ControlIndex& x = Controls();
  // Keys are told apart by their length and a few characters before any is
  // compared whole: a document has dozens of them.
  const auto is = [&](std::string_view name) {
    return std::memcmp(key.data(), name.data(), name.size()) == 0;
  };
  const std::size_t size = key.size();
  if (size >= 7 && size <= 9 && is("Option")) {
    const int n = NumberAfter(key, 6);
    if (n < 0 || x.groupByNumber[static_cast<std::size_t>(n)] < 0) return std::nullopt;
    const int g = x.groupByNumber[static_cast<std::size_t>(n)];
    return ControlKey{Control::kGroup, g, g};
  }
  if (size >= 8 && size <= 10 && is("HScroll")) {
    const int n = NumberAfter(key, 7);
    if (n < 0 || x.scrollByNumber[static_cast<std::size_t>(n)] < 0) return std::nullopt;
    const int b = x.scrollByNumber[static_cast<std::size_t>(n)];
    return ControlKey{Control::kScroll, b, x.groups + b};
  }
  const int others = x.groups + x.scrolls;
  const auto other = [&](Control kind) {
    return ControlKey{kind, 0, others + static_cast<int>(kind) - static_cast<int>(Control::kText1)};
  };
  if (size == 5 && is("Text")) {
    if (key[4] == '1') return other(Control::kText1);
    if (key[4] == '6') return other(Control::kText6);
    if (key[4] == '7') return other(Control::kText7);
  } else if (size == 6) {
    if (is("Text28")) return other(Control::kText28);
    if (is("Combo1")) return other(Control::kCombo1);
    if (is("Check2")) return other(Control::kCheck2);
    if (is("Check3")) return other(Control::kCheck3);
  }
  return std::nullopt;
}

}  // namespace ostrel
