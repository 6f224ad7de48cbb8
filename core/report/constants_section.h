#pragma once

#include <array>

#include "core/report/report_content.h"

namespace ostrel::report {

// Every value the results use that no input sets: the fixed factors of the
// record, the fixed numbers of the formulas, the tolerable risks and the
// tables the engine reads, each with its value and where it is used.
Section ConstantsSection(const ReportInput& in);

}  // namespace ostrel::report
