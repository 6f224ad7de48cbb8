#pragma once

#include <optional>
#include <string>

#include "core/session/session.h"

namespace ostrel {

// The Ng that "Next >>" on page 3 would store, from the source chosen there
// and what is typed or chosen now, and a line saying where it comes from:
// "Ng in use: 5.318 flashes/km²/year (Ioanninon, class 11)".
struct NgInUse {
  std::optional<double> value;  // none while the typed text would be refused
  std::string text;
};

NgInUse NgInUseOf(const Session& s, char decimalSeparator = '.');

}  // namespace ostrel
