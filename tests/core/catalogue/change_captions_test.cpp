#include "core/catalogue/change_captions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"
#include "core/session/session.h"

namespace ostrel::catalogue {
namespace {

TEST(ChangeCaptions, NameTheChangeAsTheUserReadsIt) {
  const std::pair<const char*, const char*> cases[] = {
      // Option groups by their frame; the shapes have none.
      {"Option11", "Class of LPS"},
      {"Option1", "Risk of physical damage (incl. fire)"},
      {"Option99", "Shape of the basic structure"},
      {"Option34", "Shape of the adjacent structure"},
      // The same frame on each line page: the line tells them apart.
      {"Option7", "Type of external cable (power line 1)"},
      {"Option9", "Type of external cable (power line 2)"},
      {"Option47", "Characteristics of the shielded line (telecommunication line)"},
      {"Option37", "Does an additional power line exist?"},
      // Typed boxes as a refused value names them.
      {"Text1(0)", "Height"},
      {"Text1(6)", "Ad/b"},
      {"Text28(0)", "Height (adjacent structure)"},
      {"Text28(6)", "Ad/a (adjacent structure)"},
      {"Text6", "Ng"},
      {"Text7", "Td"},
      // Scroll bars and their boxes, without the colon of their label.
      {"HScroll4", "Length of service section (m) (power line 1)"},
      {"Text15", "Resistivity of soil (Ωm) (power line 2)"},
      {"HScroll9", "Rs3 (Ω/km)"},
      {"HScroll2", "Number of other services"},
      {"Check2", "No protection measures"},
      {"Check3(2)", "Warning notices"},
      {"Combo1", "Ng / Td for Greek counties"},
      // No input control.
      {"Command1(1)", ""},
      {"Text1(8)", ""},
      {"Text1(", ""},
      {"Option", ""},
      {"", ""},
  };
  for (const auto& [control, caption] : cases) {
    SCOPED_TRACE(control);
    EXPECT_EQ(ChangeCaption(control), caption);
  }
}

// Every input the windows report changes of has a caption of its own, so that
// no two changes read alike in the Edit menu.
TEST(ChangeCaptions, EveryInputHasItsOwnCaption) {
  std::map<std::string, std::string> seen;  // caption -> control
  const auto take = [&](std::string_view control) {
    SCOPED_TRACE(std::string(control));
    const std::string caption = ChangeCaption(control);
    EXPECT_FALSE(caption.empty());
    const auto [it, added] = seen.emplace(caption, control);
    EXPECT_TRUE(added) << "also " << it->second;
  };
  for (const OptionGroup& g : OptionGroups()) take(g.array);
  for (const ScrollBar& b : ScrollBars()) take(b.name);
  for (const CheckBox& c : TouchAndStepChecks()) take(c.control);
  for (int box = 0; box < kTypedBoxCount; ++box) take(TypedBoxName(box));
  take("Combo1");
}

}  // namespace
}  // namespace ostrel::catalogue
