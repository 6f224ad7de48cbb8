#pragma once

#include <string_view>

#include "core/session/session.h"

namespace ostrel {

// A value typed into the box beside a scroll bar of pages 4.1 to 4.4, in the
// user's decimal separator: accepted when it is a number within the bar's range
// on the bar's step (whole units; tenths for a screen resistance), and then the
// bar moves there. Otherwise the press-like outcome carries "Unacceptable value
// for <the row's caption>" and the bar keeps its value. The bar's value, not
// the text, is what the record and the document keep.
PressOutcome TypeScrollValue(Session& s, std::string_view bar, std::string_view text,
                             char decimalSeparator = '.');

}  // namespace ostrel
