#include "core/document/json_text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ostrel {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of `n` ending just before `end`.
void WriteDigitsBackwards(char* end, std::uint64_t n) {
  while (n >= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + (n % 100) * 2, 2);
    n /= 100;
  }
  if (n >= 10) {
    std::memcpy(end - 2, kDigitPairs + n * 2, 2);
  } else {
    end[-1] = static_cast<char>('0' + n);
  }
}

int DigitCount(std::uint64_t n) {
  int count = 1;
  while (n >= 10000) {
    n /= 10000;
    count += 4;
  }
  return count + (n >= 10) + (n >= 100) + (n >= 1000);
}

// The value significand * 10^exponent (the significand without trailing
// zeros) in the form std::to_chars chooses: fixed when it is no longer than
// scientific.
char* WriteDecimal(char* p, bool negative, std::uint64_t significand, int exponent) {
  const int length = DigitCount(significand);
  const int sciExponent = exponent + length - 1;
  const int sciLength = length + (length > 1 ? 1 : 0) + 2 + (std::abs(sciExponent) >= 100 ? 3 : 2);
  int fixedLength;
  if (exponent >= 0) {
    fixedLength = length + exponent;
  } else if (-exponent < length) {
    fixedLength = length + 1;
  } else {
    fixedLength = 2 - exponent;
  }
  if (negative) *p++ = '-';
  if (fixedLength <= sciLength) {
    if (exponent >= 0) {
      WriteDigitsBackwards(p + length, significand);
      p += length;
      for (int i = 0; i < exponent; ++i) *p++ = '0';
    } else if (-exponent < length) {
      // The digits one place to the right, then the whole part moved back
      // over the place of the point.
      WriteDigitsBackwards(p + 1 + length, significand);
      const int whole = length + exponent;
      for (int i = 0; i < whole; ++i) p[i] = p[i + 1];
      p[whole] = '.';
      p += length + 1;
    } else {
      *p++ = '0';
      *p++ = '.';
      for (int i = length; i < -exponent; ++i) *p++ = '0';
      WriteDigitsBackwards(p + length, significand);
      p += length;
    }
    return p;
  }
  WriteDigitsBackwards(p + 1 + length, significand);
  p[0] = p[1];
  if (length > 1) {
    p[1] = '.';
    p += length + 1;
  } else {
    p += 1;
  }
  *p++ = 'e';
  *p++ = sciExponent < 0 ? '-' : '+';
  const unsigned e = static_cast<unsigned>(std::abs(sciExponent));
  if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
  std::memcpy(p, kDigitPairs + (e % 100) * 2, 2);
  return p + 2;
}

}  // namespace

char* WriteShortestDouble(char* p, double v) {
  if (!std::isfinite(v)) {
    std::memcpy(p, "null", 4);
    return p + 4;
  }
  const bool negative = std::signbit(v);
  const double magnitude = std::fabs(v);
  if (magnitude == 0) {
    if (negative) *p++ = '-';
    *p = '0';
    return p + 1;
  }
  constexpr double kTwoTo53 = 9007199254740992.0;
  if (magnitude < kTwoTo53 && magnitude == std::floor(magnitude)) {
    // Below 2^53 a whole number's own digits are its shortest decimal: its
    // neighbours are at most 1 away. Many fields of a record are such numbers.
    auto n = static_cast<std::uint64_t>(magnitude);
    int exponent = 0;
    while (n % 10 == 0) {
      n /= 10;
      ++exponent;
    }
    return WriteDecimal(p, negative, n, exponent);
  }
  if (magnitude >= kTwoTo53) {
    // Whole numbers this large may print in fixed form with digits past the
    // shortest ones; std::to_chars knows how.
    return std::to_chars(p, p + kMaxShortestDouble, v).ptr;
  }
  // Dragonbox, as {fmt} uses it for "{}": the shortest digits, closest to the value.
  const auto d = fmt::detail::dragonbox::to_decimal(magnitude);
  std::uint64_t significand = d.significand;
  int exponent = d.exponent;
  while (significand % 10 == 0) {
    significand /= 10;
    ++exponent;
  }
  return WriteDecimal(p, negative, significand, exponent);
}

void AppendShortestDouble(std::string& out, double v) {
  char buf[kMaxShortestDouble];
  out.append(buf, WriteShortestDouble(buf, v));
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out.append(text.substr(plain));
  out += '"';
}

std::string TextPosition(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace ostrel
