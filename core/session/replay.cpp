#include "core/session/replay.h"

namespace ostrel {

int NextPress(const Session& s) {
  switch (s.SSTab1.current) {
    case 0:
      return s.SSTab5.current == 0 ? 1 : 3;
    case 1:
      return 5;
    case 2:
      return 7;
    case 3:
      return 9 + 2 * s.SSTab3.current;  // 9, 11, 13, 15 on 4.1 to 4.4
    case 4:
      return 17;
    case 5:
      return 19 + 2 * s.SSTab2.current;  // 19, 21, 23, 25 on 6.1 to 6.4
    case 6:
      return s.SSTab4.current < 2 ? 27 + 2 * s.SSTab4.current : -1;
    default:
      return -1;
  }
}

int PressToward(const Session& s, int page) {
  if (s.SSTab1.current != 6) return -1;
  const int shown = s.SSTab4.current;
  if (shown < page) return 27 + 2 * shown;  // "Next >>" on 7.1 or 7.2
  if (shown > page) return 26 + 2 * shown;  // "<< Back" on 7.2 or 7.3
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
