#include "core/session/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document/document.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

struct ReplayCase {
  const char* name;
  const char* document;
};

// A flat roof alone; an adjacent structure (page 1.2 on the way); a second
// power line (page 4.2 on the way).
const ReplayCase kCases[] = {
    {"flat roof", R"({"Text1": ["10", "20", "10", "0", "0", "0", "0", "0"], "Text6": "4"})"},
    {"adjacent", R"({"Text1": ["10", "10", "20", "0", "0", "0", "0", "0"], "Option34": 0,
                     "Text28": ["20", "10", "10", "0", "0", "0", "0"], "Text6": "2"})"},
    {"second power line", R"({"Text1": ["10", "20", "10", "0", "0", "0", "0", "0"],
                              "Text6": "4", "Option40": 0})"},
};

// From page 1.1 the replay is the full walk: same record, ends on page 7.3.
TEST(Replay, FromTheFirstPageGivesTheRecordOfTheFullWalk) {
  for (const ReplayCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Evaluation walked = Evaluate(c.document);
    ASSERT_FALSE(walked.error) << *walked.error;
    Session s = testing::Started();
    ASSERT_FALSE(ApplyDocument(s, c.document));
    const PressOutcome out = ReplayToResults(s);
    ASSERT_TRUE(out.accepted) << out.warning;
    EXPECT_EQ(RecordJson(s.record), RecordJson(walked.session.record));
    EXPECT_EQ(s.SSTab1.current, 6);
    EXPECT_EQ(s.SSTab4.current, 2);
    EXPECT_EQ(NextPress(s), -1);
  }
}

// A dimension changed after the results and replayed from page 1.1 gives what
// a walk of the changed document gives.
TEST(Replay, AChangedDimensionReplayedMatchesAFreshWalk) {
  Session s = testing::Started();
  ASSERT_FALSE(ApplyDocument(s, kCases[0].document));
  ASSERT_TRUE(ReplayToResults(s).accepted);
  s.SSTab1.current = 0;
  s.SSTab5.current = 0;
  s.Text1[1] = "35";
  ASSERT_TRUE(ReplayToResults(s).accepted);
  const Evaluation fresh =
      Evaluate(R"({"Text1": ["10", "35", "10", "0", "0", "0", "0", "0"], "Text6": "4"})");
  EXPECT_EQ(RecordJson(s.record), RecordJson(fresh.session.record));
}

// A refused box stops the replay on its page with its warning.
TEST(Replay, StopsOnThePageOfARefusedBox) {
  Session s = testing::Started();
  ASSERT_FALSE(ApplyDocument(s, R"({"Text1": ["10", "20", "10", "0", "0", "0", "0", "0"],
                                    "Text6": "four"})"));
  const PressOutcome out = ReplayToResults(s);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(out.warning, "Unacceptable value for Ng");
  EXPECT_EQ(out.refusedBox, TypedBoxIndex("Text6"));
  EXPECT_EQ(s.SSTab1.current, 2);
  EXPECT_EQ(NextPress(s), 7);
}

// From any result page to any other, by "Next >>" and "<< Back" of the result
// pages only; nothing to press where the page is reached, or off the results.
TEST(Replay, PressesTowardAResultPage) {
  struct Case {
    int shown, target;
    std::vector<int> presses;
  };
  const Case cases[] = {
      {0, 0, {}},   {0, 1, {27}},     {0, 2, {27, 29}}, {1, 0, {28}}, {1, 1, {}},
      {1, 2, {29}}, {2, 0, {30, 28}}, {2, 1, {30}},     {2, 2, {}},
  };
  Session walked = testing::Started();
  ASSERT_FALSE(ApplyDocument(walked, kCases[0].document));
  ASSERT_TRUE(ReplayToResults(walked).accepted);  // on 7.3
  for (const Case& c : cases) {
    SCOPED_TRACE("7." + std::to_string(c.shown + 1) + " to 7." + std::to_string(c.target + 1));
    Session s = walked;
    while (s.SSTab4.current > c.shown) PressCommand1(s, 26 + 2 * s.SSTab4.current);
    ASSERT_EQ(s.SSTab4.current, c.shown);
    std::vector<int> presses;
    for (int p = PressToward(s, c.target); p >= 0 && presses.size() < 4;
         p = PressToward(s, c.target)) {
      presses.push_back(p);
      ASSERT_TRUE(PressCommand1(s, p).accepted);
    }
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(s.SSTab1.current, 6);
    EXPECT_EQ(s.SSTab4.current, c.target);
  }
  Session s = walked;
  PressCommand1(s, 30);
  Press(s, Button::kBackToProtection);
  EXPECT_EQ(PressToward(s, 2), -1);  // on page 5
}

}  // namespace
}  // namespace ostrel
