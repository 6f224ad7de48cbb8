#include "core/catalogue/change_captions.h"

#include <algorithm>
#include <array>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace ostrel::catalogue {

namespace {

std::string_view WithoutColon(std::string_view text) {
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

// The boxes of pages 1.1 and 1.2 by their index in Text1 and Text28, named as
// "Unacceptable value for ..." names them.
constexpr std::array<std::string_view, 8> kBasicBoxes = {"Height",  "Width",    "Length", "Height1",
                                                         "Height2", "Diameter", "Ad/b",   "Am"};
constexpr std::array<std::string_view, 7> kAdjacentBoxes = {
    "Height", "Width", "Length", "Height1", "Height2", "Diameter", "Ad/a"};
constexpr std::string_view kAdjacent = " (adjacent structure)";

// The index of "Text1(3)" in array "Text1", or -1.
int ElementIndex(std::string_view control, std::string_view array) {
  if (!control.starts_with(array) || control.size() != array.size() + 3 ||
      control[array.size()] != '(' || control.back() != ')') {
    return -1;
  }
  const char digit = control[array.size() + 1];
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

std::string LineSuffix(int line) {
  static constexpr std::array<std::string_view, 3> kLines = {" (power line 1)", " (power line 2)",
                                                             " (telecommunication line)"};
  return line >= 1 && line <= 3 ? std::string(kLines[static_cast<std::size_t>(line - 1)]) : "";
}

int LineOfPage(std::string_view page) {
  if (page == "4.1") return 1;
  if (page == "4.2") return 2;
  if (page == "4.3") return 3;
  return 0;
}

std::string GroupCaption(const OptionGroup& g) {
  // The shape choices have no frame caption of their own.
  if (g.array == "Option99") return "Shape of the basic structure";
  if (g.array == "Option34") return "Shape of the adjacent structure";
  const auto groups = OptionGroups();
  const bool shared = std::count_if(groups.begin(), groups.end(), [&](const OptionGroup& o) {
                        return o.frameCaption == g.frameCaption;
                      }) > 1;
  std::string caption(WithoutColon(g.frameCaption));
  return shared ? caption + LineSuffix(LineOfPage(g.page)) : caption;
}

std::string BarCaption(const ScrollBar& b) {
  const auto bars = ScrollBars();
  const bool shared = std::count_if(bars.begin(), bars.end(),
                                    [&](const ScrollBar& o) { return o.caption == b.caption; }) > 1;
  std::string caption(WithoutColon(b.caption));
  return shared ? caption + LineSuffix(b.line) : caption;
}

}  // namespace

std::string ChangeCaption(std::string_view control) {
  if (const int i = ElementIndex(control, "Text1"); i >= 0 && i < 8)
    return std::string(kBasicBoxes[static_cast<std::size_t>(i)]);
  if (const int i = ElementIndex(control, "Text28"); i >= 0 && i < 7)
    return std::string(kAdjacentBoxes[static_cast<std::size_t>(i)]) + std::string(kAdjacent);
  if (control == "Text6") return "Ng";
  if (control == "Text7") return "Td";
  if (control == "Combo1") {
    // The county list is the third source of Ng, captioned by its option.
    return std::string(WithoutColon(FindGroup("Option36")->options[2].caption));
  }
  if (const OptionGroup* g = FindGroup(control)) return GroupCaption(*g);
  for (const ScrollBar& b : ScrollBars()) {
    if (b.name == control || b.textBox == control) return BarCaption(b);
  }
  for (const CheckBox& c : TouchAndStepChecks()) {
    if (c.control == control) return std::string(c.caption);
  }
  return {};
}

}  // namespace ostrel::catalogue
