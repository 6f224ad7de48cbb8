#include "core/session/replay.h"

namespace ostrel {

int NextPress(const Session& s) {
  const Page& shown = ShownPage(s);
  return shown.next ? static_cast<int>(*shown.next) : -1;
}

int PressToward(const Session& s, int page) {
  const std::span<const Page> results = PagesOf(TabSetId::kResults);
  if (s.SSTab1.current != results.front().mainTab) return -1;
  const Page& shown = ShownPage(s);
  if (shown.innerTab < page) return static_cast<int>(*shown.next);
  if (shown.innerTab > page) return static_cast<int>(shown.back);
  return -1;
}

PressOutcome ReplayToResults(Session& s, char decimalSeparator) {
  for (int press = NextPress(s); press >= 0; press = NextPress(s)) {
    PressOutcome out = PressCommand1(s, press, decimalSeparator);
    if (!out.accepted) return out;
  }
  return {};
}

std::optional<std::string> WalkToResults(Session& s) {
  for (const WalkStep& step : kWalk) {
    if (!OnPath(s, step)) continue;
    const PressOutcome out = Press(s, step.next, '.');
    if (!out.accepted) return out.warning;
  }
  return std::nullopt;
}

}  // namespace ostrel
