#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/report/report_content.h"

namespace ostrel::report {

// The whole report, in order: the cover with every variant's verdicts; for
// each variant its inputs, intermediate quantities, risks of the structure and
// risks of the service lines; the comparison when there is more than one
// variant; the method notes.
Report BuildReport(const ReportInput& in);

// A document of today's form as one variant named "Assessment", walked to the
// results; the refused document's or box's message otherwise.
std::optional<std::string> InputFromDocument(std::string_view json, ReportInput& out);

}  // namespace ostrel::report
