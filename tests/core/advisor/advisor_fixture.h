#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/advisor/advisor.h"
#include "core/document/document.h"
#include "core/session/session.h"
#include "tests/support/three_lines.h"

namespace ostrel::testing {

// A session with the document applied, not yet walked: what the advisor takes.
inline Session Prepared(std::string_view document) {
  Session s;
  StartSession(s);
  const auto error = ApplyDocument(s, document);
  EXPECT_FALSE(error) << *error;
  return s;
}

// Small assessments with measures still to take; kThreeLines has every line.

// A hospital with low panic, Ng 2, one overhead power line, some measures
// already there: SPD class III-IV, LPS class III, warning notices ticked.
inline constexpr std::string_view kHospital = R"({
  "Option99": 0, "Text1": ["10", "20", "30", "0", "0", "0", "0", "0"],
  "Option36": 0, "Text6": "2", "Option44": 2,
  "Option14": 1, "Option15": 0, "Option16": 2,
  "Option13": 1, "Option11": 2, "Check2": false, "Check3": [false, false, true]
})";

// A museum: cultural heritage and a buried telecommunication line.
inline constexpr std::string_view kMuseum = R"({
  "Option99": 2, "Text1": ["12", "0", "0", "0", "0", "30", "0", "0"],
  "Option36": 0, "Text6": "3", "Option6": 1, "Option44": 1,
  "Option15": 2, "Option19": 1, "Option21": 1, "Option22": 3, "Option1": 1
})";

// An explosive store under dense lightning, no lines: R1 cannot be met.
inline constexpr std::string_view kExplosives = R"({
  "Option99": 0, "Option6": 2, "Option44": 2, "Text1": ["30", "60", "80", "0", "0", "0", "0", "0"],
  "Option36": 0, "Text6": "40", "Option1": 0, "Option14": 6, "Option16": 1, "Option25": 1
})";

}  // namespace ostrel::testing
