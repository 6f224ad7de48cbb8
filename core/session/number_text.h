#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// A typed dimension, area, Ng or Td: accepted when the whole text (blanks
// round it aside) is a decimal number in the user's decimal separator, with an
// optional exponent, not negative and finite. Digit grouping is refused, so
// under a comma locale "2.5" is not silently read as 25.
std::optional<double> ParseTypedNumber(std::string_view text, char decimalSeparator);

}  // namespace ostrel
