#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/catalogue/change_captions.h"
#include "core/session/session.h"
#include "tests/support/session_fixture.h"

namespace ostrel {
namespace {

using testing::Started;
using testing::TabsText;
using A = Assessment;
using Field = double Assessment::*;

// A value that no press writes, to tell what a press left alone.
constexpr double kUntouched = 777;

struct CheckedBox {
  int box;  // index into Text1 or Text28
  Field field;
  const char* warning;
};

// The boxes of one shape, in the order they are checked.
struct ShapeBoxes {
  int shape;
  std::vector<CheckedBox> boxes;
};

const std::vector<ShapeBoxes> kBasicShapes = {
    {0,
     {{1, &A::Wb, "Unacceptable value for Width"},
      {2, &A::Lb, "Unacceptable value for Length"},
      {0, &A::Hb, "Unacceptable value for Height"}}},
    {1,
     {{1, &A::Wb, "Unacceptable value for Width"},
      {2, &A::Lb, "Unacceptable value for Length"},
      {3, &A::H1b, "Unacceptable value for Height1"},
      {4, &A::H2b, "Unacceptable value for Height2"}}},
    {2,
     {{5, &A::Db, "Unacceptable value for Diameter"},
      {0, &A::Hb, "Unacceptable value for Height"}}},
    {3, {{6, &A::Adb, "Unacceptable value for Ad/b"}, {7, &A::Am, "Unacceptable value for Am"}}},
};

const std::vector<ShapeBoxes> kAdjacentShapes = {
    {0,
     {{1, &A::Wa, "Unacceptable value for Width"},
      {2, &A::La, "Unacceptable value for Length"},
      {0, &A::Ha, "Unacceptable value for Height"}}},
    {1,
     {{1, &A::Wa, "Unacceptable value for Width"},
      {2, &A::La, "Unacceptable value for Length"},
      {3, &A::H1a, "Unacceptable value for Height1"},
      {4, &A::H2a, "Unacceptable value for Height2"}}},
    {2,
     {{5, &A::Da, "Unacceptable value for Diameter"},
      {0, &A::Ha, "Unacceptable value for Height"}}},
    {3, {{6, &A::Ada, "Unacceptable value for Ad/a"}}},
};

const std::vector<Field> kBasicFields = {&A::Wb,  &A::Lb, &A::Hb,  &A::H1b,
                                         &A::H2b, &A::Db, &A::Adb, &A::Am};
const std::vector<Field> kAdjacentFields = {&A::Wa,  &A::La, &A::Ha, &A::H1a,
                                            &A::H2a, &A::Da, &A::Ada};

void MarkUntouched(Session& s, const std::vector<Field>& fields) {
  for (Field f : fields) s.record.*f = kUntouched;
}

bool Checked(const ShapeBoxes& shape, Field f) {
  return std::any_of(shape.boxes.begin(), shape.boxes.end(),
                     [&](const CheckedBox& b) { return b.field == f; });
}

// One page of typed dimensions: page 1.1 (press 1) or page 1.2 (press 3).
struct DimensionPage {
  const char* shapeArray;
  int press;
  const std::vector<ShapeBoxes>* shapes;
  const std::vector<Field>* fields;
  Field area;  // what the press computes after the checks
  bool adjacent;
};

const DimensionPage kPages[] = {
    {"Option99", 1, &kBasicShapes, &kBasicFields, &A::Adb, false},
    {"Option34", 3, &kAdjacentShapes, &kAdjacentFields, &A::Ada, true},
};

// A session on the page with the shape chosen and every dimension field marked.
Session OnPage(const DimensionPage& page, int shape) {
  Session s = Started();
  if (page.adjacent) {
    ClickOption(s, "Option30", 0);
    s.Text1[1] = s.Text1[2] = s.Text1[0] = "10";
    testing::Press(s, {1});
    EXPECT_EQ(s.SSTab5.current, 1);
  }
  ClickOption(s, page.shapeArray, shape);
  MarkUntouched(s, kBasicFields);
  MarkUntouched(s, kAdjacentFields);
  return s;
}

std::string& Box(Session& s, const DimensionPage& page, int index) {
  return page.adjacent ? s.Text28[static_cast<std::size_t>(index)]
                       : s.Text1[static_cast<std::size_t>(index)];
}

TEST(SessionTypedValues, RefusedBoxEndsThePressWithWhatCameBeforeItStored) {
  const char* refused[] = {"x", "-1", "", "1,5"};
  int r = 0;
  for (const DimensionPage& page : kPages) {
    for (const ShapeBoxes& shape : *page.shapes) {
      for (std::size_t failing = 0; failing < shape.boxes.size(); ++failing) {
        SCOPED_TRACE(std::string(page.shapeArray) + " shape " + std::to_string(shape.shape) +
                     ", failing box " + std::to_string(shape.boxes[failing].box));
        Session s = OnPage(page, shape.shape);
        for (std::size_t i = 0; i < shape.boxes.size(); ++i) {
          Box(s, page, shape.boxes[i].box) = std::to_string(11 + i);
        }
        Box(s, page, shape.boxes[failing].box) = refused[r++ % 4];
        const std::string tabs = TabsText(s);

        const PressOutcome out = PressCommand1(s, page.press);

        EXPECT_FALSE(out.accepted);
        EXPECT_EQ(out.warning, shape.boxes[failing].warning);
        EXPECT_EQ(out.effect, PressEffect::kNone);
        const std::string box =
            (page.adjacent ? "Text28(" : "Text1(") + std::to_string(shape.boxes[failing].box) + ")";
        EXPECT_EQ(TypedBoxName(out.refusedBox), box);
        // The Edit menu names the box as the warning does.
        EXPECT_EQ("Unacceptable value for " + catalogue::ChangeCaption(box),
                  std::string(shape.boxes[failing].warning) +
                      (page.adjacent ? " (adjacent structure)" : ""));
        for (std::size_t i = 0; i < shape.boxes.size(); ++i) {
          const double expected = i < failing ? 11.0 + static_cast<double>(i) : kUntouched;
          EXPECT_EQ(s.record.*shape.boxes[i].field, expected) << "box " << shape.boxes[i].box;
        }
        // Nothing computed, nothing cleared, no page changed.
        if (!Checked(shape, page.area)) {
          EXPECT_EQ(s.record.*page.area, kUntouched);
        }
        if (!page.adjacent) {
          if (!Checked(shape, &A::Am)) {
            EXPECT_EQ(s.record.Am, kUntouched);
          }
          for (Field f : kAdjacentFields) EXPECT_EQ(s.record.*f, kUntouched);
        }
        EXPECT_EQ(TabsText(s), tabs);
      }
    }
  }
}

TEST(SessionTypedValues, OnlyTheBoxesOfTheChosenShapeAreRead) {
  for (const DimensionPage& page : kPages) {
    for (const ShapeBoxes& shape : *page.shapes) {
      SCOPED_TRACE(std::string(page.shapeArray) + " shape " + std::to_string(shape.shape));
      Session s = OnPage(page, shape.shape);
      const std::size_t boxes = page.adjacent ? s.Text28.size() : s.Text1.size();
      for (std::size_t i = 0; i < boxes; ++i) Box(s, page, static_cast<int>(i)) = "bad";
      for (std::size_t i = 0; i < shape.boxes.size(); ++i) {
        Box(s, page, shape.boxes[i].box) = std::to_string(11 + i);
      }

      const PressOutcome out = PressCommand1(s, page.press);

      EXPECT_TRUE(out.accepted) << out.warning;
      EXPECT_EQ(s.SSTab1.current, 1);
      for (std::size_t i = 0; i < shape.boxes.size(); ++i) {
        EXPECT_EQ(s.record.*shape.boxes[i].field, 11.0 + static_cast<double>(i));
      }
      for (Field f : *page.fields) {
        if (f == page.area || (!page.adjacent && f == &A::Am)) continue;
        if (!Checked(shape, f)) {
          EXPECT_EQ(s.record.*f, kUntouched);
        }
      }
      // The collection area is the typed one for a complex shape, else computed.
      if (!Checked(shape, page.area)) {
        EXPECT_NE(s.record.*page.area, kUntouched);
      }
    }
  }
}

TEST(SessionTypedValues, AcceptedBasicStructureIsComputedAndTheAdjacentOneCleared) {
  Session s = Started();
  MarkUntouched(s, kAdjacentFields);
  s.Text1[1] = "10";
  s.Text1[2] = "20";
  s.Text1[0] = "10";
  ASSERT_TRUE(PressCommand1(s, 1).accepted);
  EXPECT_DOUBLE_EQ(s.record.Adb, 4826);
  EXPECT_DOUBLE_EQ(s.record.Am, 211450);
  for (Field f : kAdjacentFields) EXPECT_EQ(s.record.*f, 0);
}

TEST(SessionTypedValues, ZeroDimensionsAreAccepted) {
  Session s = Started();
  ASSERT_TRUE(PressCommand1(s, 1).accepted);
  EXPECT_EQ(s.record.Adb, 0);
  EXPECT_EQ(s.record.Am, 196250);
}

TEST(SessionTypedValues, TypedTextsFollowTheDecimalSeparator) {
  Session s = Started();
  s.Text1[1] = "2,5";
  s.Text1[2] = "-0";
  const PressOutcome comma = PressCommand1(s, 1, ',');
  EXPECT_TRUE(comma.accepted) << comma.warning;
  EXPECT_EQ(s.record.Wb, 2.5);
  EXPECT_EQ(s.record.Lb, 0);
  EXPECT_FALSE(std::signbit(s.record.Lb));

  Session t = Started();
  t.Text1[1] = "2.5";
  const PressOutcome point = PressCommand1(t, 1, ',');
  EXPECT_FALSE(point.accepted);
  EXPECT_EQ(point.warning, "Unacceptable value for Width");
  EXPECT_EQ(t.record.Wb, 0);
}

// Page 3: the chosen source of Ng decides which box is read.
struct NgCase {
  int source;
  const char* text6;
  const char* text7;
  int county;
  const char* warning;  // empty when accepted
  double ng;
  double td;
};

TEST(SessionTypedValues, GroundFlashDensityIsReadFromTheChosenSourceOnly) {
  const NgCase cases[] = {
      {0, "2.5", "x", 0, "", 2.5, kUntouched},
      {0, "-1", "30", 0, "Unacceptable value for Ng", kUntouched, kUntouched},
      {0, "", "30", 0, "Unacceptable value for Ng", kUntouched, kUntouched},
      {1, "x", "25", 0, "", 2.5, 25},
      {1, "3", "abc", 0, "Unacceptable value for Td", kUntouched, kUntouched},
      // The county list never warns, whatever the locked boxes hold.
      {2, "abc", "-1", 21, "", 11.088, kUntouched},
      {2, "", "", 8, "", 3.164, kUntouched},
      {2, "x", "x", 0, "", 0, kUntouched},
  };
  for (const NgCase& c : cases) {
    SCOPED_TRACE("source " + std::to_string(c.source) + " Text6 \"" + c.text6 + "\" Text7 \"" +
                 c.text7 + "\"");
    Session s = Started();
    testing::Press(s, {1, 5});
    ClickOption(s, "Option36", c.source);
    s.Text6 = c.text6;
    s.Text7 = c.text7;
    s.Combo1 = c.county;
    s.record.Ng = kUntouched;
    s.record.Td = kUntouched;
    const std::string tabs = TabsText(s);

    const PressOutcome out = PressCommand1(s, 7);

    EXPECT_EQ(out.warning, c.warning);
    EXPECT_EQ(out.accepted, std::string(c.warning).empty());
    const std::string_view refused = out.accepted ? "" : c.source == 0 ? "Text6" : "Text7";
    EXPECT_EQ(TypedBoxName(out.refusedBox), refused);
    if (!out.accepted) {
      EXPECT_EQ("Unacceptable value for " + catalogue::ChangeCaption(refused), c.warning);
    }
    EXPECT_DOUBLE_EQ(s.record.Ng, c.ng);
    EXPECT_EQ(s.record.Td, c.td);
    if (out.accepted) {
      EXPECT_EQ(s.SSTab1.current, 3);
      EXPECT_EQ(s.SSTab3.current, 0);
    } else {
      EXPECT_EQ(TabsText(s), tabs);
    }
  }
}

}  // namespace
}  // namespace ostrel
