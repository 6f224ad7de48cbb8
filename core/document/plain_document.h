#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace ostrel {

// The inputs of a plain document, with its texts where they stand in it; the
// same members as VariantInputs, without a string or vector of their own.
struct PlainInputs {
  std::array<int, catalogue::kOptionGroupCount> selected;  // -1 where left out
  std::optional<std::array<std::string_view, 8>> Text1;
  std::optional<std::array<std::string_view, 7>> Text28;
  std::optional<std::string_view> Text6, Text7;
  std::optional<int> Combo1;
  std::array<std::optional<int>, catalogue::kScrollBarCount> scroll{};
  std::optional<bool> Check2;
  std::optional<std::array<bool, 3>> Check3;
};

// Reads a document in the form that ostrel-calc gets line after line, in one
// pass and without a tree: an object of control keys, each once, with values
// that are all acceptable, texts of printable ASCII without escapes. For any
// other document it answers false, and the full reader decides what it means
// or which message refuses it; what it accepts, the full reader reads the same.
bool ReadPlainDocument(std::string_view text, PlainInputs& out);

}  // namespace ostrel
