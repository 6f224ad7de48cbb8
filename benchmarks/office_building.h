#pragma once

#include <string_view>

namespace ostrel::bench {

// A realistic assessment: a 20 x 30 x 15 m office with a flat roof in Attikis,
// an overhead power line of 800 m, a buried telecommunication line of 500 m,
// surge protection of class II and no LPS.
inline constexpr std::string_view kOfficeBuilding = R"({
  "Option99": 0,
  "Text1": ["15", "20", "30", "0", "0", "0", "0", "0"],
  "Option30": 1,
  "Option1": 2,
  "Option2": 1,
  "Option3": 0,
  "Option4": 2,
  "Option5": 2,
  "Option36": 2,
  "Combo1": 6,
  "Option6": 0,
  "Option7": 0,
  "Option39": 1,
  "HScroll4": 800,
  "HScroll6": 6,
  "Option38": 1,
  "HScroll7": 15,
  "Option31": 1,
  "Option37": 1,
  "Option44": 1,
  "HScroll11": 500,
  "HScroll12": 400,
  "Option46": 0,
  "HScroll2": 1,
  "Check2": false,
  "Check3": [false, false, true],
  "Option26": 1,
  "Option13": 2,
  "Option11": 0,
  "Option12": 1,
  "Option15": 1,
  "Option25": 0,
  "Option17": 2,
  "Option18": 2,
  "Option21": 2,
  "Option22": 2,
  "Option24": 3
})";

}  // namespace ostrel::bench
