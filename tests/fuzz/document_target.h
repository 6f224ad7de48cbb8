#pragma once

#include <string_view>

namespace ostrel::fuzz {

// Runs one document as ostrel-calc would (evaluated, summarised, written as a
// record) and aborts with a message when a result breaks a rule that holds for
// every input: a refusal is one non-empty line; a risk that is not at or below
// its tolerable value is flagged; a positive finite risk has a mantissa
// between 1 and 10.
void CheckDocument(std::string_view document);

}  // namespace ostrel::fuzz
