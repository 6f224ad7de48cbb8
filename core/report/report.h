#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/report/report_content.h"

namespace ostrel::report {

// The whole report, in order: the cover with every variant's verdicts; the
// summary and conclusions; the scope; for each variant its inputs (after the
// first, only those that differ from the first's), intermediate quantities,
// risks of the structure and risks of the service lines; the comparison when
// there is more than one variant; the method notes.
Report BuildReport(const ReportInput& in);

// An assessment file (or a document of today's form, one variant named
// "Assessment") with every variant walked to the results; otherwise the
// refused file's message, or the refused box's with the variant's name.
std::optional<std::string> InputFromFile(std::string_view text, ReportInput& out);

}  // namespace ostrel::report
