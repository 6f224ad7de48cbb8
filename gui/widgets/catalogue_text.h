#pragma once

#include <QString>
#include <string_view>

namespace ostrel {

// A caption or control name of the catalogue (UTF-8, "Ω") as a Qt string.
inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace ostrel
