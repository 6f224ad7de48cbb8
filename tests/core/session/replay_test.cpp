#include "core/session/replay.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(s.SSTab1.current, 2);
  EXPECT_EQ(NextPress(s), 7);
}

}  // namespace
}  // namespace ostrel
