#pragma once

#include <array>

#include "core/advisor/measures.h"
#include "core/record/assessment.h"

namespace ostrel {
struct Session;
}

namespace ostrel::advisor {

// The advisor's only contact with the session: what the assessment has now,
// and the calculator's walk with some measures changed.

// One state per slot (option index, or mask of the boxes counting).
using States = std::array<int, kSlotCount>;

struct Situation {
  States current{};
  // The touch-and-step boxes as the session holds them: "No protection
  // measures", and the three measures below it, ticks it overrides included.
  bool noMeasures = true;
  std::array<bool, 3> measures{};
  std::array<bool, 3> linePresent{};
};

Situation SituationOf(const Session& prepared);

// A copy of the session with the states applied as the user's clicks and
// ticks, walked to the results as the calculator walks. Fails (nullopt) only
// when the document itself is refused by the walk.
struct Walked {
  bool accepted = false;
  Assessment record;
};
Walked Walk(const Session& prepared, const Situation& now, const States& states);

// Applies the states to a session as the user's clicks and ticks would, so
// that the session then holds that set of measures (not yet walked).
void ApplyStates(Session& s, const Situation& now, const States& states);

}  // namespace ostrel::advisor
