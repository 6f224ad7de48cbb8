#include "core/advisor/session_probe.h"

#include "core/engine/line_events.h"
#include "core/session/replay.h"
#include "core/session/session.h"

namespace ostrel::advisor {

Situation SituationOf(const Session& s) {
  Situation now;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot != kTouchAndStep) now.current[slot] = Selected(s, SlotKey(slot));
  }
  const Choices c = ChoicesOf(s);
  const Choices::TouchAndStep& ticked = c.touchAndStep;
  now.noMeasures = ticked.noMeasures;
  now.measures = {ticked.insulation, ticked.equipotentialization, ticked.warningNotices};
  // Boxes ticked below "No protection measures" do not count.
  int mask = 0;
  for (int box = 0; box < 3; ++box) {
    if (!now.noMeasures && now.measures[static_cast<std::size_t>(box)]) mask |= 1 << box;
  }
  now.current[kTouchAndStep] = mask;
  now.linePresent = {Line1Present(c), Line2Present(c), Line3Present(c)};
  return now;
}

void ApplyStates(Session& s, const Situation& now, const States& states) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int state = states[slot];
    if (state == now.current[slot]) continue;
    if (slot == kTouchAndStep) {
      SetCheck2(s, false);
      for (int box = 0; box < 3; ++box) SetCheck3(s, box, (state & (1 << box)) != 0);
    } else {
      ClickOption(s, SlotKey(slot), state);
    }
  }
}

Walked Walk(const Session& prepared, const Situation& now, const States& states) {
  Session s = prepared;
  ApplyStates(s, now, states);
  Walked w;
  w.accepted = !WalkToResults(s);
  w.record = s.record;
  return w;
}

}  // namespace ostrel::advisor
