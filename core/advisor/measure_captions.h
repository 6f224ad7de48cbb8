#pragma once

#include <string>
#include <vector>

#include "core/advisor/session_probe.h"

namespace ostrel::advisor {

// How the windows and the report name the measures and their choices: by the
// captions of their frames and options, a line's measures with the line's name.

// "Class of LPS", "Protection measure (Power Line 1)".
std::string MeasureCaption(int slot);

// "Class III"; for the touch-and-step boxes the boxes that count joined by
// " + ", or "No protection measures" without any.
std::string ChoiceCaption(int slot, int state);

// The number of choices a slot's costs are given for: options, or boxes.
int CostCount(int slot);
// The caption of cost entry `i` of a slot: an option, or a box.
std::string CostCaption(int slot, int i);

// The slots that exist in this assessment: the structure's always, a line's
// when the line is present.
bool SlotPresent(const Situation& now, int slot);

// One change of a set of measures: "Class of LPS: No LPS -> Class III".
struct MeasureChange {
  int slot;
  std::string measure;
  std::string from;
  std::string to;
};
std::vector<MeasureChange> Changes(const Situation& now, const States& states);

}  // namespace ostrel::advisor
