#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/record/assessment_fields.h"

namespace ostrel {

// Every quantity of one risk assessment: inputs, intermediate results, risks,
// their display form and the verdict flags. Fields are named by the symbols
// of IEC 62305-2 in plain letters (RjB21 is R'B2 of line 1).
struct Assessment {
#define OSTREL_D(name) double name = 0.0;
#define OSTREL_I(name) std::int16_t name = 0;
#define OSTREL_F(name) bool name = false;
  OSTREL_ASSESSMENT_FIELDS(OSTREL_D, OSTREL_I, OSTREL_F)
#undef OSTREL_D
#undef OSTREL_I
#undef OSTREL_F
};

// Sets every field to 0 (flags false) and then assigns the starting values,
// which match the options that the input pages show selected at start.
void StartAssessment(Assessment& a);

// Reading and writing fields by name, for documents and tests.
using FieldPointer =
    std::variant<double Assessment::*, std::int16_t Assessment::*, bool Assessment::*>;

struct FieldInfo {
  std::string_view name;
  FieldPointer member;
};

// All 462 fields in declaration order.
std::span<const FieldInfo> AssessmentFields();

// The member of a double field, or nullopt when there is no double field of that name.
std::optional<double Assessment::*> DoubleField(std::string_view name);

}  // namespace ostrel
