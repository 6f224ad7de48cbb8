#include "tests/support/record_comparison.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace ostrel::testing {

namespace {

template <class T>
std::string Text(T v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
}

template <class T>
bool SameBits(T a, T b) {
  if constexpr (std::is_same_v<T, double>) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  } else {
    return a == b;
  }
}

}  // namespace

std::string RecordDifference(const Assessment& actual, const Assessment& expected) {
  std::string lines;
  for (const FieldInfo& f : AssessmentFields()) {
    std::visit(
        [&](auto member) {
          if (!SameBits(actual.*member, expected.*member)) {
            lines += std::string(f.name) + ": " + Text(actual.*member) +
                     " != " + Text(expected.*member) + "\n";
          }
        },
        f.member);
  }
  return lines;
}

}  // namespace ostrel::testing
