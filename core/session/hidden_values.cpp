#include "core/session/hidden_values.h"

#include "core/catalogue/line_controls.h"
#include "core/display/display_form.h"

namespace ostrel {

std::string HiddenLineValuesNote(const Session& s, char separator) {
  const catalogue::LineControls& line1 = catalogue::kLineControls[0];
  if (Selected(s, line1.serviceType) != 2 || !s.record.AdjExists) return {};
  // The screen resistance as "Next >>" will store it: 10 ohm/km when unknown.
  const double rs =
      Selected(s, line1.screenKnown) == 0 ? 10 : ScrollValue(s, line1.screenBar) / 10.0;
  return "Power line 1 is \"None\", but the adjacent structure stands at its far end: flashes to "
         "it (NDa) still count with the values last chosen for this line, Ct1 = " +
         GeneralNumber(s.record.Ct1, separator) +
         ", Uw1 = " + GeneralNumber(s.record.Uw1, separator) +
         " kV and Rs1 = " + GeneralNumber(rs, separator) + " \u03a9/km.";
}

}  // namespace ostrel
