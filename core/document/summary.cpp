#include "core/document/summary.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/display/plausibility.h"
#include "core/display/result_rows.h"
#include "core/display/risk_display.h"
#include "core/engine/line_events.h"
#include "core/method/method_rules.h"

namespace ostrel {

namespace {

void Line(std::string& out, std::string_view label, const std::string& value) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "  %-36.*s %s\n", static_cast<int>(label.size()), label.data(),
                value.c_str());
  out += buf;
}

void Verdict(std::string& out, const std::string& label, const Assessment& a,
             const RiskVerdictRow& row) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "  %-36.*s %-14s %-14s %s\n", static_cast<int>(label.size()),
                label.data(), ShownRisk(a, row).joined().c_str(),
                ShownTolerable(a, row).joined().c_str(),
                Exceeds(a.*row.value, Tolerable(a, row)) ? "EXCEEDS" : "within");
  out += buf;
}

}  // namespace

std::string Summary(const Session& s) {
  const Assessment& a = s.record;
  const Choices c = ChoicesOf(s);
  std::string out;

  out += "Risks of the structure                 risk           tolerable      verdict\n";
  // "R1 Loss of human life"
  for (const RiskVerdictRow& row : kStructureVerdictRows)
    Verdict(out, std::string(row.symbol) + " " + std::string(WithoutColon(row.caption)), a, row);
  const std::vector<std::string> warnings = PlausibilityWarnings(a, c);
  out += StructureVerdictLine(a, false);  // the warnings follow the verdicts here

  out += "\n\nRisks of the service lines             risk           tolerable      verdict\n";
  const bool present[3] = {Line1Present(c), Line2Present(c), Line3Present(c)};
  // "R'2 Power Line 1", "R'4 Power Line 2 (none)"
  for (const RiskVerdictRow& row : kLineVerdictRows) {
    const auto line = static_cast<std::size_t>(row.line - 1);
    Verdict(out,
            std::string(row.symbol) + " " + std::string(kLineNames[line]) +
                (present[line] ? "" : " (none)"),
            a, row);
  }
  out += a.All2 != 0 ? kMoreLineProtectionRequired : kServiceLinesProtected;
  out += "\n";
  if (!warnings.empty()) out += "\n";
  for (const std::string& w : warnings) out += std::string(kWarningPrefix) + w + "\n";

  out += "\nComponents of the structure's risks\n";
  for (const auto& row : kStructureComponents) Line(out, row.caption, ShownRisk(a, row).joined());
  out += "\nDirect and indirect parts\n";
  for (const auto& row : kSummaryCells) Line(out, row.name, ShownRisk(a, row).joined());
  out += "\nComponents of the service lines' risks\n";
  for (const auto& row : kLineComponents) Line(out, row.caption, ShownRisk(a, row).joined());
  for (const auto& row : kLineSums) Line(out, row.name, ShownRisk(a, row).joined());

  out += "\nLightning ground flash density (" + std::string(kNgRow.unit) + ")\n";
  Line(out, kNgRow.symbol, ShownParameter(a, kNgRow));
  // "Collection areas (m²)", then one line per quantity.
  for (const ParameterGroup* group : kParameterGroups) {
    out += "\n" + std::string(group->heading) + " (" + std::string(group->unit) + ")\n";
    for (const ParameterRow& row : group->rows) Line(out, row.symbol, ShownParameter(a, row));
  }
  return out;
}

std::string MethodLines(const Method& m) {
  if (m.isOriginal()) return {};
  std::string out = "Method: IEC 62305-2:2006, " + MethodSummary(m) + "\n";
  for (const MethodRule& rule : MethodRules()) {
    if (rule.get(m) != 0) out += "  " + std::string(ReadingOf(rule, m).sentence) + "\n";
  }
  return out + "\n";
}

}  // namespace ostrel
