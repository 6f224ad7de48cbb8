// Writes COUNT documents, one a line, for hammering the document reader and
// the walk: well-formed documents with values at and past the edges of their
// keys, the same with bytes mutated, random bytes, random keys, deep nesting,
// and typed boxes holding huge, tiny or malformed numbers. The same SEED gives
// the same lines everywhere.
//
//   random_documents COUNT [SEED]
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/counties.h"
#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace {

std::mt19937_64 rng;

std::uint64_t Pick(std::uint64_t n) {
  return n == 0 ? 0 : rng() % n;
}
bool Chance(int percent) {
  return Pick(100) < static_cast<std::uint64_t>(percent);
}
template <typename T, std::size_t N>
const T& OneOf(const std::array<T, N>& items) {
  return items[Pick(N)];
}

// Texts for the typed boxes: ordinary numbers, the edges of double, and text
// that a number reader might half accept.
constexpr std::array<std::string_view, 52> kOddNumbers = {"0",        "-0",
                                                          "1e308",    "1.7976931348623157e308",
                                                          "1.8e308",  "1e999",
                                                          "4.9e-324", "2.2e-308",
                                                          "1e-400",   "nan",
                                                          "NaN",      "-nan",
                                                          "inf",      "-inf",
                                                          "Infinity", "infinity",
                                                          "+5",       "-1",
                                                          "-1e-300",  " 5",
                                                          "5 ",       "5\\t",
                                                          ".5",       "5.",
                                                          "1e",       "1e+",
                                                          "1e-",      "0x10",
                                                          "0x1p3",    "1,5",
                                                          "1.5.5",    "--1",
                                                          "1e308e1",  "",
                                                          " ",        "1_000",
                                                          "\\u0000",  "5\\u0000",
                                                          "\\u0661",  "\\u00bd",
                                                          "1d5",      "1E5",
                                                          "0e0",      "00000000.1",
                                                          "1e+0308",  "9007199254740993",
                                                          "1e-5",     "12345678901234567890",
                                                          "3.14",     "2e2",
                                                          "7e-11",    "1e15"};

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

std::string RandomNumberText() {
  switch (Pick(6)) {
    case 0:
      return std::string(OneOf(kOddNumbers));
    case 1: {  // any magnitude a double can hold
      char buf[64];
      const double mantissa = 1 + static_cast<double>(Pick(9000)) / 1000;
      const int exponent = static_cast<int>(Pick(640)) - 320;
      std::snprintf(buf, sizeof buf, "%.4ge%d", mantissa, exponent);
      return buf;
    }
    case 2:  // a long run of digits
      return std::string(1 + Pick(400), static_cast<char>('0' + Pick(10)));
    default: {  // realistic
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(Pick(2000)) / 10);
      return buf;
    }
  }
}

// A JSON value of a random type; `depth` bounds nesting.
std::string RandomValue(int depth = 2) {
  switch (Pick(depth > 0 ? 12 : 10)) {
    case 0:
      return "null";
    case 1:
      return Chance(50) ? "true" : "false";
    case 2:
      return std::to_string(static_cast<std::int64_t>(rng()));
    case 3:
      return std::string(OneOf(std::array<std::string_view, 10>{
          "9223372036854775807", "9223372036854775808", "18446744073709551615",
          "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "2147483648",
          "-2147483649", "1e400", "-1e400"}));
    case 4:
      return std::to_string(static_cast<int>(Pick(20)) - 5);
    case 5:
      return std::string(
          OneOf(std::array<std::string_view, 6>{"1.0", "0.5", "-0.0", "1e2", "1E-2", "4.9e-324"}));
    case 6:
    case 7:
      return Quote(RandomNumberText());
    case 8:
      return "\"\"";
    case 9:
      return std::string(OneOf(std::array<std::string_view, 4>{"[]", "{}", "[\"0\"]", "[true]"}));
    case 10: {
      std::string s = "[";
      for (std::uint64_t i = 0, n = Pick(10); i < n; ++i)
        s += (i ? ", " : "") + RandomValue(depth - 1);
      return s + "]";
    }
    default:
      return "{\"Option99\": " + RandomValue(depth - 1) + "}";
  }
}

// How wild a structured document is: in a tame one every key holds a value of
// its type and range, so that most documents reach the walk.
bool tame = true;

// An index or scroll value, in a wild document sometimes just past its range.
std::string EdgeInteger(long lo, long hi) {
  switch (tame ? 2 + Pick(6) : Pick(8)) {
    case 0:
      return std::to_string(lo - 1);
    case 1:
      return std::to_string(hi + 1);
    case 2:
      return std::to_string(lo);
    case 3:
      return std::to_string(hi);
    default:
      return std::to_string(lo + static_cast<long>(Pick(static_cast<std::uint64_t>(hi - lo + 1))));
  }
}

// A value of another type, in a wild document.
bool Stray() {
  return !tame && Chance(5);
}

std::string BoxText() {
  if (tame && Chance(95)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(Pick(2000)) / 10);
    return Quote(buf);
  }
  return Quote(RandomNumberText());
}

std::string TextArray(std::size_t n) {
  std::size_t count = n;
  if (!tame && Chance(10)) count = Pick(n + 3);
  std::string s = "[";
  for (std::size_t i = 0; i < count; ++i) {
    s += i ? ", " : "";
    s += Stray() ? RandomValue(0) : BoxText();
  }
  return s + "]";
}

// Keys of the document with values of their type, at or (when wild) past the
// edges of their range, or (when wild) of another type.
std::string StructuredDocument() {
  using namespace ostrel::catalogue;
  tame = Chance(75);
  std::vector<std::string> members;
  const int keep = 30 + static_cast<int>(Pick(71));  // percent of keys written
  const auto wildly = [](int percent) { return !tame && Chance(percent); };
  for (const OptionGroup& g : OptionGroups()) {
    if (!Chance(keep)) continue;
    const std::string value =
        Stray() ? RandomValue() : EdgeInteger(0, static_cast<long>(g.options.size()) - 1);
    members.push_back(Quote(g.array) + ": " + value);
  }
  for (const ScrollBar& b : ScrollBars()) {
    if (!Chance(keep)) continue;
    members.push_back(Quote(b.name) + ": " +
                      (Stray() ? RandomValue() : EdgeInteger(b.minimum, b.maximum)));
  }
  if (Chance(keep)) members.push_back("\"Text1\": " + TextArray(8));
  if (Chance(keep)) members.push_back("\"Text28\": " + TextArray(7));
  if (Chance(keep)) members.push_back("\"Text6\": " + (Stray() ? RandomValue() : BoxText()));
  if (Chance(keep)) members.push_back("\"Text7\": " + (Stray() ? RandomValue() : BoxText()));
  if (Chance(keep)) {
    members.push_back(
        "\"Combo1\": " +
        (Stray() ? RandomValue() : EdgeInteger(0, static_cast<long>(Counties().size()) - 1)));
  }
  if (Chance(keep)) {
    members.push_back("\"Check2\": " +
                      (Stray() ? RandomValue() : std::string(Chance(50) ? "true" : "false")));
  }
  if (Chance(keep)) {
    std::string checks = "[";
    for (int i = 0; i < (wildly(10) ? static_cast<int>(Pick(5)) : 3); ++i) {
      checks += (i ? ", " : "") + (Stray() ? RandomValue(0) : Chance(50) ? "true" : "false");
    }
    members.push_back("\"Check3\": " + checks + "]");
  }
  if (wildly(5)) members.push_back(Quote("Option" + std::to_string(Pick(120))) + ": 0");
  if (Chance(2) && !members.empty()) members.push_back(members[Pick(members.size())]);  // twice
  // Shuffled, so that selecting groups come before and after the groups they select.
  for (std::size_t i = members.size(); i > 1; --i) std::swap(members[i - 1], members[Pick(i)]);
  std::string doc = "{";
  for (std::size_t i = 0; i < members.size(); ++i) doc += (i ? ", " : "") + members[i];
  return doc + "}";
}

// A valid structure with huge or tiny dimensions: areas, numbers of events and
// risks that overflow or underflow.
std::string ExtremeDocument() {
  constexpr std::array<std::string_view, 8> extremes = {
      "1e308", "1.7976931348623157e308", "1e200", "1e160", "4.9e-324", "1e-300", "0", "1e20"};
  std::string text1 = "[";
  for (int i = 0; i < 8; ++i) text1 += (i ? ", " : "") + Quote(OneOf(extremes));
  text1 += "]";
  std::string text28 = "[";
  for (int i = 0; i < 7; ++i) text28 += (i ? ", " : "") + Quote(OneOf(extremes));
  text28 += "]";
  return "{\"Option99\": " + std::to_string(Pick(4)) +
         ", \"Option30\": " + std::to_string(Pick(2)) +
         ", \"Option34\": " + std::to_string(Pick(4)) + ", \"Text1\": " + text1 +
         ", \"Text28\": " + text28 + ", \"Option36\": " + std::to_string(Pick(2)) +
         ", \"Text6\": " + Quote(OneOf(extremes)) + ", \"Text7\": " + Quote(OneOf(extremes)) +
         ", \"Option6\": " + std::to_string(Pick(3)) +
         ", \"Option37\": " + std::to_string(Pick(2)) +
         ", \"Option44\": " + std::to_string(Pick(3)) +
         ", \"HScroll2\": " + std::to_string(Pick(11)) + "}";
}

std::string Mutated(std::string doc) {
  constexpr std::array<char, 16> special = {'{', '}', '[', ']', '"', '\\', ',', ':',
                                            '0', '9', '-', 'e', '.', ' ',  'n', '\0'};
  for (std::uint64_t k = 0, n = 1 + Pick(6); k < n && !doc.empty(); ++k) {
    const std::size_t at = Pick(doc.size());
    switch (Pick(5)) {
      case 0:
        doc[at] = static_cast<char>(doc[at] ^ (1 << Pick(8)));
        break;
      case 1:
        doc.insert(at, 1, OneOf(special));
        break;
      case 2:
        doc.erase(at, 1 + Pick(8));
        break;
      case 3:
        doc.insert(at, doc.substr(Pick(doc.size()), Pick(40)));
        break;
      default:
        doc.resize(at);
        break;
    }
  }
  return doc;
}

std::string RandomBytes() {
  std::string s(Pick(300), '\0');
  for (char& c : s) c = static_cast<char>(Pick(256));
  return s;
}

std::string RandomKeys() {
  std::string doc = "{";
  for (std::uint64_t i = 0, n = 1 + Pick(4); i < n; ++i) {
    std::string key;
    switch (Pick(4)) {
      case 0:
        key = std::string(1 + Pick(5000), static_cast<char>('a' + Pick(26)));
        break;
      case 1:
        key = OneOf(std::array<std::string, 8>{"\\u0000", "a\\nb", "\\\"", "\\\\", "\\ud83d\\ude00",
                                               "\\udc00", "\xc3\xa9", "Option99\\u0000"});
        break;
      case 2:
        key = "Option" + std::to_string(static_cast<std::int64_t>(rng()));
        break;
      default:
        key = OneOf(std::array<std::string, 6>{"option99", "Option099", "Text1 ", "", "HScroll",
                                               "Check3[0]"});
        break;
    }
    doc += (i ? ", " : "") + Quote(key) + ": " + RandomValue();
  }
  return doc + "}";
}

std::string DeepNesting() {
  const std::size_t depth = 1 + Pick(Chance(10) ? 200000 : 2000);
  const bool closed = Chance(50);
  std::string open, close;
  if (Chance(50)) {
    open.append(depth, '[');
    if (closed) close.append(depth, ']');
  } else {
    for (std::size_t i = 0; i < depth; ++i) open += "{\"a\": ";
    open += "0";
    if (closed) close.append(depth, '}');
  }
  switch (Pick(3)) {
    case 0:
      return open + close;
    case 1:
      return "{\"Text1\": " + open + close + "}";
    default:
      return "{\"Option99\": 0, \"Check3\": " + open + close + (closed ? "}" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: random_documents COUNT [SEED]\n");
    return 1;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  rng.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
  std::ios::sync_with_stdio(false);
  for (long i = 0; i < count; ++i) {
    std::string doc;
    const auto kind = Pick(100);
    if (kind < 45) {
      doc = StructuredDocument();
    } else if (kind < 70) {
      doc = Mutated(StructuredDocument());
    } else if (kind < 80) {
      doc = ExtremeDocument();
    } else if (kind < 88) {
      doc = RandomKeys();
    } else if (kind < 95) {
      doc = RandomBytes();
    } else {
      doc = DeepNesting();
    }
    for (char& c : doc) {
      if (c == '\n') c = ' ';  // one document a line
    }
    std::cout << doc << '\n';
  }
  return 0;
}
