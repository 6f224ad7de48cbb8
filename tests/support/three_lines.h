#pragma once

#include <string_view>

namespace ostrel::testing {

// A 20 x 30 x 15 m building, Ng 4, an overhead power line, a buried second
// power line and an overhead telecommunication line, all at their start
// choices (unscreened protection, no SPD, no LPS): R1, R4 and the lines' R'4
// too high, measures still to take, and R'4 of the third line out of reach.
inline constexpr std::string_view kThreeLines = R"({
  "Option99": 0, "Text1": ["15", "20", "30", "0", "0", "0", "0", "0"],
  "Option36": 0, "Text6": "4",
  "Option6": 0, "Option37": 0, "Option40": 1, "Option44": 0,
  "Option15": 1, "Option16": 2, "Option17": 2, "Option18": 2, "Option21": 2, "Option22": 2
})";

}  // namespace ostrel::testing
