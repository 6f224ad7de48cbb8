#include "core/report/report.h"

#include "core/document/document.h"
#include "core/report/input_section.h"
#include "core/report/method_notes.h"
#include "core/report/quantity_section.h"
#include "core/report/risk_sections.h"

namespace ostrel::report {

Report BuildReport(const ReportInput& in) {
  Report r;
  r.title = in.project.Title.empty() ? "Lightning risk assessment" : in.project.Title;
  r.date = in.date;
  r.sections.push_back(CoverSection(in));
  for (const Variant& v : in.variants) {
    r.sections.push_back(InputSection(v));
    r.sections.push_back(QuantitySection(v));
    r.sections.push_back(StructureRiskSection(v));
    r.sections.push_back(LineRiskSection(v));
  }
  if (in.variants.size() > 1) r.sections.push_back(ComparisonSection(in));
  r.sections.push_back(MethodNotes());
  return r;
}

std::optional<std::string> InputFromDocument(std::string_view json, ReportInput& out) {
  Evaluation e = Evaluate(json);
  if (e.error) return e.error;
  out.variants.clear();
  out.variants.push_back({"Assessment", std::move(e.session)});
  return std::nullopt;
}

}  // namespace ostrel::report
