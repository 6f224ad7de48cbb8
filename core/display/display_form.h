#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// Splits a positive value into mantissa (1 <= m < 10) and power of ten, in
// place: m is the value on entry and the mantissa on return. Zero, negative
// and non-finite values are left as they are, and so is e, so a risk that
// drops to 0 keeps showing the exponent of its last positive value.
// The mantissa is reached by repeated rounded steps of ×10 or ÷10, never by
// dividing by a power of ten, so 7e-11 ends at 7.000000000000001.
void SplitMantissaExponent(double& m, std::int16_t& e);

// The mantissa rounded to three decimals (exact halfway cases to even), without
// trailing zeros or a bare separator: 2.0625 -> "2.062", 9.9996 -> "10", 1 -> "1".
std::string MantissaText(double m, char decimalSeparator = '.');

// The exponent in decimal, minus sign only: "-6", "0", "12".
std::string ExponentText(std::int16_t e);

// A value shown without a split: at most 15 significant digits, no trailing
// zeros, exponent form below 1E-04 and from 1E+15 on ("4E-05", "2.5E+15").
// The result never depends on the C locale.
std::string GeneralNumber(double v, char decimalSeparator = '.');

}  // namespace ostrel
