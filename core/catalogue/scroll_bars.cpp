/*
 * Holds the fixed table of the thirteen scroll bars on the service line pages and their value
 * boxes, and gives read access to it. ScrollBars hands out the whole table in order, and
 * FindScrollBar picks one entry by its control name. Both point into the same static table, so
 * returned entries stay valid for the whole run.
 */
#include "core/catalogue/scroll_bars.h"

#include "core/catalogue/line_controls.h"

namespace ostrel::catalogue {

namespace {

// Rows are positional and follow the field order of ScrollBar. The screen resistance rows leave
// the label empty and set tenths.
constexpr ScrollBar kScrollBars[] = {
    // Line 1.
    {"HScroll4", "Text2", "Label2", kLengthRowCaption, "4.1", 1, "Lcc1", 0, 1000, 1, 10, 1000},
    {"HScroll5", "Text3", "Label3", kResistivityRowCaption, "4.1", 1, "ro1", 0, 500, 1, 10, 500},
    {"HScroll6", "Text4", "Label4", kHeightRowCaption, "4.1", 1, "Hc1", 0, 200, 1, 10, 6},
    // Counts tenths of an ohm per km, so 1 to 200 is 0.1 to 20 and 1 starts at 0.1.
    {"HScroll7", "Text5", "", kLineControls[0].screenValueCaption, "4.1", 1, "Rs1", 1, 200, 1, 10,
     1, true},
    // Line 2.
    {"HScroll1", "Text9", "Label5", kLengthRowCaption, "4.2", 2, "Lcc2", 0, 1000, 1, 10, 1000},
    {"HScroll3", "Text15", "Label8", kResistivityRowCaption, "4.2", 2, "ro2", 0, 500, 1, 10, 500},
    {"HScroll10", "Text16", "Label10", kHeightRowCaption, "4.2", 2, "Hc2", 0, 200, 1, 10, 6},
    {"HScroll8", "Text10", "", kLineControls[1].screenValueCaption, "4.2", 2, "Rs2", 1, 200, 1, 10,
     1, true},
    // Line 3.
    {"HScroll11", "Text17", "Label11", kLengthRowCaption, "4.3", 3, "Lcc3", 0, 1000, 1, 10, 1000},
    {"HScroll12", "Text18", "Label43", kResistivityRowCaption, "4.3", 3, "ro3", 0, 500, 1, 10, 500},
    {"HScroll13", "Text19", "Label44", kHeightRowCaption, "4.3", 3, "Hc3", 0, 200, 1, 10, 6},
    {"HScroll9", "Text11", "", kLineControls[2].screenValueCaption, "4.3", 3, "Rs3", 1, 200, 1, 10,
     1, true},
    // Page 4.4: no field of its own; it is added into Number.
    {"HScroll2", "Text8", "Label9", "Number of other services:", "4.4", 0, "", 0, 10, 1, 2, 0},
};
// Adding or removing a row without changing kScrollBarCount in the header stops the build here.
static_assert(std::size(kScrollBars) == kScrollBarCount);

}  // namespace

std::span<const ScrollBar> ScrollBars() {
  return kScrollBars;
}

// Searches the table in order and returns the first exact match. Any name not in the table gives
// nullptr, so callers must check the result.
const ScrollBar* FindScrollBar(std::string_view name) {
  for (const auto& s : kScrollBars) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace ostrel::catalogue
