#include "core/report/reading_note.h"

#include "core/display/result_rows.h"
#include "core/display/risk_display.h"
#include "core/document/document.h"
#include "core/engine/line_events.h"
#include "core/report/report_numbers.h"

namespace ostrel::report {

std::string SpdReadingNote(const Session& walked) {
  if (walked.method.spd != SpdRule::kOriginal) return {};
  Session other = walked;
  other.method.spd = SpdRule::kEveryLevel;
  if (WalkToResults(other)) return {};
  const Assessment& a = walked.record;
  const Assessment& b = other.record;
  const Choices c = ChoicesOf(walked);
  const bool present[3] = {Line1Present(c), Line2Present(c), Line3Present(c)};
  std::string changes;
  const auto compare = [&](const RiskVerdictRow& row) {
    if (row.line > 0 && !present[row.line - 1]) return;
    const bool before = Exceeds(a.*row.value, Tolerable(a, row));
    const bool after = Exceeds(b.*row.value, Tolerable(b, row));
    if (before == after) return;
    const RiskText shown = ShownRisk(b, row);
    if (!changes.empty()) changes += ", ";
    changes += std::string(row.symbol) +
               (row.line > 0 ? " of line " + std::to_string(row.line) : "") + " would be " +
               TypesetRisk(shown.mantissa, shown.exponent) + (after ? " (exceeds)" : " (within)");
  };
  for (const RiskVerdictRow& row : kStructureVerdictRows) compare(row);
  for (const RiskVerdictRow& row : kLineVerdictRows) compare(row);
  return changes.empty() ? std::string() : "With SPDs credited at every level, " + changes + ".";
}

}  // namespace ostrel::report
