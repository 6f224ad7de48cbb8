#include "core/display/plausibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/session/session.h"

namespace ostrel {
namespace {

std::vector<std::string> WarningsOf(const std::string& document) {
  const Evaluation e = Evaluate(document);
  EXPECT_FALSE(e.error) << *e.error;
  return PlausibilityWarnings(e.session.record, ChoicesOf(e.session));
}

// A 10 x 20 x 10 m flat roof under Ng 4 with the start lines (power line 1 and
// the telecommunication line overhead, 1000 m): nothing looks like a slip.
constexpr const char* kSound =
    R"("Text1": ["10", "10", "20", "0", "0", "0", "0", "0"], "Text6": "4")";

struct Case {
  const char* name;
  std::string document;
  std::vector<std::string> warnings;
};

const std::string kNgZero = "Ng is 0: every risk is then 0 and the structure comes out protected.";
const std::string kNoSize = "The dimensions of the structure are all 0.";

class PlausibilityTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlausibilityTest, WarnsOfWhatLooksLikeASlip) {
  EXPECT_EQ(WarningsOf(GetParam().document), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlausibilityTest,
    ::testing::Values(
        Case{"sound", std::string("{") + kSound + "}", {}},
        // examples/office-building.json
        Case{
            "office_building",
            R"({"Option99":0,"Text1":["15","20","30","0","0","0","0","0"],"Option30":1,"Option1":2,"Option2":1,"Option3":0,"Option4":2,"Option5":2,"Option36":2,"Combo1":6,"Option6":0,"Option7":0,"Option39":1,"HScroll4":800,"HScroll6":6,"Option38":1,"HScroll7":15,"Option31":1,"Option37":1,"Option44":1,"HScroll11":500,"HScroll12":400,"Option46":0,"HScroll2":1,"Check2":false,"Check3":[false,false,true],"Option26":1,"Option13":2,"Option11":0,"Option12":1,"Option15":1,"Option25":0,"Option17":2,"Option18":2,"Option21":2,"Option22":2,"Option24":3})",
            {}},
        // The untouched wizard: Ng 0 and a structure of no size, yet "protected".
        Case{"untouched", "{}", {kNgZero, kNoSize}},
        Case{"ng_above_40",
             R"({"Text1": ["10", "10", "20", "0", "0", "0", "0", "0"],
             "Text6": "40.5"})",
             {"Ng is above 40 flashes/km\u00b2/year."}},
        // Exactly 40 is still plausible.
        Case{"ng_40",
             R"({"Text1": ["10", "10", "20", "0", "0", "0", "0", "0"], "Text6": "40"})",
             {}},
        Case{"adjacent_without_size",
             std::string("{") + kSound + R"(, "Option30": 0, "Option34": 0})",
             {"An adjacent structure is declared present but its size is 0."}},
        // Only a line that exists is judged: line 1 "None" with length 0 says nothing.
        Case{"zero_lengths",
             std::string("{") + kSound +
                 R"(, "HScroll4": 0, "HScroll11": 0, "Option37": 0, "HScroll1": 0})",
             {"The section length of power line 1 is 0 m.",
              "The section length of power line 2 is 0 m.",
              "The section length of the telecommunication line is 0 m."}},
        Case{"absent_line_not_judged",
             std::string("{") + kSound + R"(, "Option6": 2, "HScroll4": 0})",
             {}},
        // 1e6 flashes/km2/year over a 1 km x 1 km building: every loss type
        // whose losses are present goes above one event per year.
        Case{"risks_above_one",
             R"({"Text1": ["100", "1000", "1000", "0", "0", "0", "0", "0"], "Text6": "1e6",
                 "Option6": 2, "Option44": 2})",
             {"Ng is above 40 flashes/km\u00b2/year.",
              "R1 is above 1 per year: a probability per year above one means an input is out "
              "of scale.",
              "R4 is above 1 per year: a probability per year above one means an input is out "
              "of scale."}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
