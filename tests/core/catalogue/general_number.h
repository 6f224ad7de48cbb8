#pragma once

#include <cstdio>
#include <string>

namespace ostrel::catalogue::testing {

// The general number form in the C locale: up to 15 significant digits, no
// trailing zeros, exponent form below 0.0001 ("1E-05").
inline std::string GeneralNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return buf;
}

}  // namespace ostrel::catalogue::testing
