#pragma once

#include <array>

namespace ostrel {

// Selections of the input pages that the calculation reads directly instead of
// through a field of the record. Named by their controls; each Option member
// holds the selected index of its option array. Defaults are the start state.
struct Choices {
  int Option99 = 0;    // shape of the basic structure: 0 flat, 1 gabled, 2 cylindrical, 3 complex
  int Option34 = 0;    // shape of the adjacent structure, as Option99
  int Option36 = 0;    // source of Ng: 0 typed Ng, 1 typed Td, 2 county list
  int Combo1 = 0;      // list position of the selected county, 0 is "-----"
  int Option6 = 0;     // line 1: 0 overhead, 1 buried, 2 none
  int Option40 = 0;    // line 2: 0 overhead, 1 buried
  int Option37 = 1;    // line 2 exists: 0 yes, 1 no
  int Option44 = 0;    // line 3: 0 overhead, 1 buried, 2 none
  int Option7 = 0;     // cable of line 1: 0 screened, 1 unscreened
  int Option9 = 0;     // cable of line 2
  int Option10 = 0;    // cable of line 3
  int Option13 = 0;    // surge protection; index 4 is "Better protection characteristics"
  bool Check2 = true;  // "No protection measures" against touch and step voltages
  std::array<bool, 3> Check3{};  // insulation, equipotentialization, warning notices
  int Option38 = 0;              // screen resistance of line 1: 0 unknown, 1 given
  int Option42 = 0;              // of line 2
  int Option46 = 0;              // of line 3
};

}  // namespace ostrel
