#include "core/session/scroll_text.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/catalogue/scroll_bars.h"
#include "core/session/number_text.h"

namespace ostrel {

PressOutcome TypeScrollValue(Session& s, std::string_view bar, std::string_view text,
                             char separator) {
  PressOutcome out;
  const catalogue::ScrollBar* b = catalogue::FindScrollBar(bar);
  if (!b) return out;
  const std::optional<double> typed = ParseTypedNumber(text, separator);
  // The bar counts tenths of the shown value for a screen resistance.
  const double steps = typed ? *typed * (b->tenths ? 10 : 1) : -1;
  const double whole = std::round(steps);
  // "0.3" is 2.9999999999999996 tenths: a step is whole within a rounding error.
  const bool onStep = typed && std::fabs(steps - whole) <= 1e-9 * std::fmax(1.0, whole);
  if (!onStep || whole < b->minimum || whole > b->maximum) {
    std::string_view caption = b->caption;
    if (!caption.empty() && caption.back() == ':') caption.remove_suffix(1);
    out.accepted = false;
    out.warning = "Unacceptable value for " + std::string(caption);
    return out;
  }
  SetScroll(s, bar, static_cast<int>(whole));
  return out;
}

}  // namespace ostrel
