#pragma once

#include <array>

#include "core/record/choice_indices.h"

namespace ostrel {

// Selections of the input pages that the calculation reads directly instead of
// through a field of the record. Defaults are the start state.
struct Choices {
  // One service line: line[0] the power line, line[1] the second power line,
  // line[2] the telecommunication line.
  struct Line {
    LineRoute route = kOverhead;  // the second power line is never kNoLine
    CableType cable = kScreened;
    bool screenResistanceGiven = false;  // Rs typed rather than unknown
    // Lines 1 and 3 are present unless their route is kNoLine; the second power
    // line only when the question whether it exists is answered yes.
    bool present = true;
    bool operator==(const Line&) const = default;
  };

  // The measures against touch and step voltages, as ticked. The engine counts
  // the three measures only while "No protection measures" is unticked.
  struct TouchAndStep {
    bool noMeasures = true;             // "No protection measures"
    bool insulation = false;            // of the exposed down-conductor
    bool equipotentialization = false;  // of the soil
    bool warningNotices = false;
    bool operator==(const TouchAndStep&) const = default;
  };

  StructureShape structureShape = kFlatRoof;  // of the structure assessed
  StructureShape adjacentShape = kFlatRoof;
  NgSource ngSource = kTypedNg;
  int county = 0;  // list position of the county that gives Ng; 0 is "-----"
  std::array<Line, 3> line{{{}, {.present = false}, {}}};
  SpdProtection spd = kNoSpd;
  TouchAndStep touchAndStep;
  bool operator==(const Choices&) const = default;
};

}  // namespace ostrel
