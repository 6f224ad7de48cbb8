#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Press;
using testing::Started;

std::string Indexed(const char* array, int i) {
  return std::string(array) + "(" + std::to_string(i) + ")";
}

struct ShapeLayout {
  int shape;
  const char* sketch;
  const char* plan;  // empty on page 1.2
  std::vector<int> boxes;
};

struct ShapePage {
  const char* array;
  std::vector<const char*> sketches, plans;
  const char* label;
  const char* box;
  int boxCount;
  std::vector<ShapeLayout> layouts;
};

const ShapePage kPages[] = {
    {"Option99",
     {"Image1", "Image2", "Image3", "Image4"},
     {"Image9", "Image16"},
     "Label1",
     "Text1",
     8,
     {{0, "Image3", "Image9", {0, 1, 2}},
      {1, "Image4", "Image9", {1, 2, 3, 4}},
      {2, "Image2", "Image16", {0, 5}},
      {3, "Image1", "Image9", {6, 7}}}},
    {"Option34",
     {"Image5", "Image6", "Image7", "Image8"},
     {},
     "Label21",
     "Text28",
     7,
     {{0, "Image6", "", {0, 1, 2}},
      {1, "Image5", "", {1, 2, 3, 4}},
      {2, "Image7", "", {0, 5}},
      {3, "Image8", "", {6}}}},
};

void ExpectLayout(const Session& s, const ShapePage& page, const ShapeLayout& l) {
  for (const char* image : page.sketches) {
    EXPECT_EQ(IsShown(s, image), std::string(image) == l.sketch) << image;
  }
  for (const char* image : page.plans) {
    EXPECT_EQ(IsShown(s, image), std::string(image) == l.plan) << image;
  }
  for (int i = 0; i < page.boxCount; ++i) {
    const bool visible = std::find(l.boxes.begin(), l.boxes.end(), i) != l.boxes.end();
    EXPECT_EQ(IsShown(s, Indexed(page.label, i)), visible) << i;
    EXPECT_EQ(IsShown(s, Indexed(page.box, i)), visible) << i;
  }
}

TEST(SessionShapePages, StartShowsTheFlatRoofOnBothPages) {
  const Session s = Started();
  ExpectLayout(s, kPages[0], kPages[0].layouts[0]);
  ExpectLayout(s, kPages[1], kPages[1].layouts[0]);
  for (const char* image : {"Image11", "Image13", "Image14", "Image15"}) {
    EXPECT_FALSE(IsShown(s, image)) << image;
  }
}

TEST(SessionShapePages, EachShapeShowsItsSketchAndBoxesWhateverCameBefore) {
  for (const ShapePage& page : kPages) {
    for (const ShapeLayout& from : page.layouts) {
      for (const ShapeLayout& to : page.layouts) {
        SCOPED_TRACE(std::string(page.array) + " " + std::to_string(from.shape) + " then " +
                     std::to_string(to.shape));
        Session s = Started();
        ClickOption(s, page.array, from.shape);
        ClickOption(s, page.array, to.shape);
        ExpectLayout(s, page, to);
      }
    }
  }
}

TEST(SessionShapePages, AdjacentShapeLeavesTheBasicPageAlone) {
  Session s = Started();
  ClickOption(s, "Option99", 2);
  ClickOption(s, "Option34", 3);
  ExpectLayout(s, kPages[0], kPages[0].layouts[2]);
}

TEST(SessionShapePages, HiddenBoxesKeepTheirTexts) {
  Session s = Started();
  s.Text1[5] = "12";
  s.Text28[6] = "3400";
  ClickOption(s, "Option99", 2);
  ClickOption(s, "Option99", 0);
  ClickOption(s, "Option34", 3);
  ClickOption(s, "Option34", 1);
  EXPECT_EQ(s.Text1[5], "12");
  EXPECT_EQ(s.Text28[6], "3400");
}

const char* ShownComparison(const Session& s) {
  const char* shown = nullptr;
  for (const char* image : {"Image11", "Image13", "Image14", "Image15"}) {
    if (IsShown(s, image)) {
      EXPECT_EQ(shown, nullptr) << "both " << shown << " and " << image;
      shown = image;
    }
  }
  return shown ? shown : "";
}

TEST(SessionShapePages, ComparisonPictureFollowsBothShapesOnAdjacentClick) {
  struct Case {
    int basic, adjacent;
    const char* picture;
  };
  const Case cases[] = {
      {2, 2, "Image14"}, {2, 0, "Image11"}, {2, 3, "Image11"}, {0, 2, "Image15"},
      {1, 2, "Image15"}, {0, 0, "Image13"}, {3, 1, "Image13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "basic " << c.basic << ", adjacent " << c.adjacent);
    Session s = Started();
    ClickOption(s, "Option99", c.basic);
    EXPECT_STREQ(ShownComparison(s), "");  // the basic shape alone does not update it
    ClickOption(s, "Option34", c.adjacent);
    EXPECT_STREQ(ShownComparison(s), c.picture);
  }
}

TEST(SessionShapePages, ComparisonPictureUpdatedAtTheStartOfLeavingPage11) {
  Session s = Started();
  ClickOption(s, "Option30", 0);
  ClickOption(s, "Option34", 0);
  ASSERT_STREQ(ShownComparison(s), "Image13");

  // A cylinder chosen on page 1.1 after page 1.2 showed a picture: no change yet.
  ClickOption(s, "Option99", 2);
  EXPECT_STREQ(ShownComparison(s), "Image13");

  // The press updates the picture before it checks, so even a refused press does.
  s.Text1[5] = "x";
  EXPECT_FALSE(PressCommand1(s, 1).accepted);
  EXPECT_STREQ(ShownComparison(s), "Image11");

  s.Text1[5] = "10";
  Press(s, {1});
  EXPECT_EQ(s.SSTab5.current, 1);
  ClickOption(s, "Option34", 2);
  EXPECT_STREQ(ShownComparison(s), "Image14");
}

TEST(SessionShapePages, AdjacentStructureAnswerShowsNothingAtOnce) {
  Session s = Started();
  const Session before = s;
  ClickOption(s, "Option30", 0);
  EXPECT_TRUE(s.record.AdjExists);
  EXPECT_TRUE(testing::ShownChanges(before, s).empty());
  ClickOption(s, "Option30", 1);
  EXPECT_FALSE(s.record.AdjExists);
}

TEST(SessionShapePages, AdjacentLocationFactorFrameFollowsTheAnswerAtPage2) {
  Session s = Started();
  Press(s, {1, 5});
  EXPECT_FALSE(IsShown(s, "Frame38"));
  Press(s, {6});
  ClickOption(s, "Option30", 0);
  EXPECT_FALSE(IsShown(s, "Frame38"));
  Press(s, {5});
  EXPECT_TRUE(IsShown(s, "Frame38"));
  Press(s, {6});
  ClickOption(s, "Option30", 1);
  Press(s, {5});
  EXPECT_FALSE(IsShown(s, "Frame38"));
}

TEST(SessionShapePages, NgSourceOpensOnlyItsInput) {
  struct Case {
    int source;
    bool ng, td, county;
  };
  const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
  const Session start = Started();
  EXPECT_TRUE(IsEnabled(start, "Text6"));
  EXPECT_FALSE(IsEnabled(start, "Text7"));
  EXPECT_FALSE(IsEnabled(start, "Combo1"));
  for (const Case& c : cases) {
    for (int from = 0; from < 3; ++from) {
      SCOPED_TRACE(::testing::Message() << "from " << from << " to " << c.source);
      Session s = Started();
      ClickOption(s, "Option36", from);
      s.Text6 = "7";
      s.Text7 = "30";
      s.Combo1 = 21;
      s.record.Ng = 1.5;
      s.record.Td = 15;

      ClickOption(s, "Option36", c.source);

      EXPECT_EQ(IsEnabled(s, "Text6"), c.ng);
      EXPECT_EQ(IsEnabled(s, "Text7"), c.td);
      EXPECT_EQ(IsEnabled(s, "Combo1"), c.county);
      // Locked inputs are reset; the open one keeps what it holds.
      EXPECT_EQ(s.Text6, c.ng ? "7" : "0");
      EXPECT_EQ(s.Text7, c.td ? "30" : "0");
      EXPECT_EQ(s.Combo1, c.county ? 21 : 0);
      EXPECT_EQ(s.record.Ng, 1.5);
      EXPECT_EQ(s.record.Td, 15);
    }
  }
}

TEST(SessionShapePages, NgBoxResetWhileLockedStaysAtZero) {
  Session s = Started();
  s.Text6 = "6.5";
  ClickOption(s, "Option36", 1);
  ClickOption(s, "Option36", 0);
  EXPECT_EQ(s.Text6, "0");
}

}  // namespace
}  // namespace ostrel
