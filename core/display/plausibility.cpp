/*
 * Turns a computed Assessment and the page Choices into readable warnings for inputs that are
 * allowed but suspicious, and builds the verdict line that may point to them. Line-specific checks
 * run only for lines that LineFrameLayout marks visible. Pointers to members let one loop cover
 * the three lines and the four risks.
 */
#include "core/display/plausibility.h"

#include <array>
#include <string_view>

#include "core/display/result_rows.h"
#include "core/display/risk_display.h"

namespace ostrel {

namespace {

// Ng above this is beyond what any lightning location system reports.
constexpr double kHighestPlausibleNg = 40.0;

// Pairs a line's display name with its section length and its R'2 and R'4 members.
struct LineFacts {
  std::string_view name;
  double Assessment::*length;
  double Assessment::*r2;
  double Assessment::*r4;
};

// Entry i is read together with entry i of LineFrameLayout's result, so this order must match that
// layout.
constexpr std::array<LineFacts, 3> kLines{{
    {"power line 1", &Assessment::Lcc1, &Assessment::Rj21, &Assessment::Rj41},
    {"power line 2", &Assessment::Lcc2, &Assessment::Rj22, &Assessment::Rj42},
    {"the telecommunication line", &Assessment::Lcc3, &Assessment::Rj23, &Assessment::Rj43},
}};

// Not finite counts as too large as well.
bool AboveOne(double risk) {
  // Exactly 1.0 passes. For example, 1.0 gives false and 1.5 gives true.
  return !(risk <= 1.0);
}

std::string OutOfScale(std::string_view risk) {
  return std::string(risk) +
         " is above 1 per year: a probability per year above one means an input is out of "
         "scale.";
}

}  // namespace

std::vector<std::string> PlausibilityWarnings(const Assessment& a, const Choices& c) {
  std::vector<std::string> out;
  // The two Ng checks exclude each other. A negative Ng triggers neither.
  if (a.Ng == 0) {
    out.emplace_back("Ng is 0: every risk is then 0 and the structure comes out protected.");
  } else if (a.Ng > kHighestPlausibleNg) {
    out.emplace_back("Ng is above 40 flashes/km\u00b2/year.");
  }
  // Fires only when all seven are 0. A single nonzero dimension suppresses it.
  if (a.Hb == 0 && a.Wb == 0 && a.Lb == 0 && a.H1b == 0 && a.H2b == 0 && a.Db == 0 && a.Adb == 0) {
    out.emplace_back("The dimensions of the structure are all 0.");
  }
  if (a.AdjExists && a.Ada == 0) {
    out.emplace_back("An adjacent structure is declared present but its size is 0.");
  }
  const std::array<LineFrame, 3> present = LineFrameLayout(c);
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // A hidden line with length 0 gives no warning.
    if (present[i].visible && a.*kLines[i].length == 0) {
      out.push_back("The section length of " + std::string(kLines[i].name) + " is 0 m.");
    }
  }
  constexpr std::array<std::pair<std::string_view, double Assessment::*>, 4> risks{{
      {"R1", &Assessment::R1},
      {"R2", &Assessment::R2},
      {"R3", &Assessment::R3},
      {"R4", &Assessment::R4},
  }};
  // R1 to R4 are checked whatever lines are shown.
  for (const auto& [name, member] : risks) {
    if (AboveOne(a.*member)) out.push_back(OutOfScale(name));
  }
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    if (!present[i].visible) continue;
    if (AboveOne(a.*kLines[i].r2)) {
      out.push_back(OutOfScale("R'2 of " + std::string(kLines[i].name)));
    }
    if (AboveOne(a.*kLines[i].r4)) {
      out.push_back(OutOfScale("R'4 of " + std::string(kLines[i].name)));
    }
  }
  // Warnings keep the order of the checks. The list is empty when nothing looks wrong.
  return out;
}

std::string StructureVerdictLine(const Assessment& a, bool warned) {
  // Any nonzero All, NaN included, counts as needing more protection.
  std::string line(a.All != 0 ? kMoreProtectionRequired : kStructureProtected);
  if (warned) line += " " + std::string(kCheckWarnings);
  return line;
}

}  // namespace ostrel
