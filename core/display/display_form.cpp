#include "core/display/display_form.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace ostrel {

namespace {

// Room for the fixed form of the largest double (309 digits) with sign and decimals.
using Buffer = std::array<char, 400>;

// Non-finite values get a fixed text so that they are never mistaken for numbers.
std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "nan";
  return v < 0 ? "-inf" : "inf";
}

void ReplaceSeparator(std::string& text, char decimalSeparator) {
  for (char& c : text) {
    if (c == '.') c = decimalSeparator;
  }
}

}  // namespace

void SplitMantissaExponent(double& m, std::int16_t& e) {
  // `!(m > 0)` also catches NaN. An infinite value would never leave the loop.
  if (!(m > 0) || std::isinf(m)) return;
  // A finite positive double ends between -324 and 308, well inside int16.
  int exponent = 0;
  if (m < 1) {
    while (m < 1) {
      m = m * 10;
      --exponent;
    }
  } else if (m >= 10) {
    while (m >= 10) {
      m = m / 10;
      ++exponent;
    }
  }
  e = static_cast<std::int16_t>(exponent);
}

std::string MantissaText(double m, char decimalSeparator) {
  if (!std::isfinite(m)) return NonFiniteText(m);
  Buffer buffer;
  // to_chars rounds the exact binary value, ties to even.
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), m, std::chars_format::fixed, 3);
  if (ec != std::errc{}) return NonFiniteText(std::nan(""));
  std::string text(buffer.data(), end);
  const auto point = text.find('.');
  if (point != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to "-0", which reads as a different number.
  if (text == "-0") text = "0";
  ReplaceSeparator(text, decimalSeparator);
  return text;
}

std::string ExponentText(std::int16_t e) {
  return std::to_string(e);
}

std::string GeneralNumber(double v, char decimalSeparator) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  // Negative zero would otherwise show as "-0".
  if (v == 0) return "0";
  Buffer buffer;
  // The general format with a precision is that of "%.15g" in the C locale,
  // trailing zeros removed, without calling the locale-dependent printf.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                       std::chars_format::general, 15);
  if (ec != std::errc{}) return NonFiniteText(std::nan(""));
  std::string text(buffer.data(), end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  ReplaceSeparator(text, decimalSeparator);
  return text;
}

}  // namespace ostrel
