#include "core/session/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ostrel {

namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

std::optional<double> ParseTypedNumber(std::string_view text, char decimalSeparator) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  // Check the grammar ourselves and hand a point-separated copy to from_chars,
  // which ignores the C locale that the windowing toolkit sets.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++digits;
  if (i < text.size() && text[i] == decimalSeparator) {
    plain += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0 (or the nearest tiny double); too large,
    // such as 1e999, is refused: an infinite value would poison every result.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    value = strtod_l(plain.c_str(), nullptr, c);
  } else if (ec != std::errc{} || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value + 0.0;  // "-0" is stored as 0
}

}  // namespace ostrel
