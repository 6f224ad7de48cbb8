#include "core/advisor/measure_captions.h"

#include "core/catalogue/option_group.h"
#include "core/session/session.h"

namespace ostrel::advisor {

namespace {

constexpr std::string_view kLineNames[3] = {"Power Line 1", "Power Line 2",
                                            "Telecommunication Line"};

const catalogue::OptionGroup& Group(int slot) {
  return *catalogue::FindGroup(SlotKey(slot));
}

// The boxes of the touch-and-step frame; "No protection measures" comes first in the catalogue.
std::string_view BoxCaption(int box) {
  return catalogue::TouchAndStepChecks()[static_cast<std::size_t>(box) + 1].caption;
}

}  // namespace

std::string MeasureCaption(int slot) {
  std::string caption(slot == kTouchAndStep ? catalogue::TouchAndStepFrame().frameCaption
                                            : Group(slot).frameCaption);
  if (const int line = SlotLine(slot)) {
    caption += " (";
    caption += kLineNames[line - 1];
    caption += ')';
  }
  return caption;
}

std::string ChoiceCaption(int slot, int state) {
  if (slot != kTouchAndStep)
    return std::string(Group(slot).options[static_cast<std::size_t>(state)].caption);
  if (state == 0) return std::string(catalogue::TouchAndStepChecks()[0].caption);
  std::string text;
  for (int box = 0; box < 3; ++box) {
    if ((state & (1 << box)) == 0) continue;
    if (!text.empty()) text += " + ";
    text += BoxCaption(box);
  }
  return text;
}

int CostCount(int slot) {
  if (slot == kTouchAndStep) return 3;
  return static_cast<int>(Group(slot).options.size());
}

std::string CostCaption(int slot, int i) {
  if (slot == kTouchAndStep) return std::string(BoxCaption(i));
  return ChoiceCaption(slot, i);
}

bool SlotPresent(const Situation& now, int slot) {
  const int line = SlotLine(slot);
  return line == 0 || now.linePresent[static_cast<std::size_t>(line - 1)];
}

std::vector<MeasureChange> Changes(const Situation& now, const States& states) {
  std::vector<MeasureChange> out;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int from = now.current[slot];
    if (states[slot] == from) continue;
    out.push_back(
        {slot, MeasureCaption(slot), ChoiceCaption(slot, from), ChoiceCaption(slot, states[slot])});
  }
  return out;
}

}  // namespace ostrel::advisor
