#pragma once

#include <string>
#include <string_view>

namespace ostrel::catalogue {

// What a change of an input control is called in the Edit menu ("Undo Height",
// "Undo Class of LPS"), by the control name the windows report it under
// ("Text1(0)", "Option11", "HScroll4", "Check3(1)", "Combo1"): the caption the
// user reads by the control, with the structure or line added where the same
// caption stands on more than one page ("Height (adjacent structure)",
// "Type of external cable (power line 2)"). Typed boxes are named as refused
// values name them. Empty for any other name.
std::string ChangeCaption(std::string_view control);

}  // namespace ostrel::catalogue
