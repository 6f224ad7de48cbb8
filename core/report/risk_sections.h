#pragma once

#include <string>

#include "core/report/report_content.h"

namespace ostrel::report {

// The risks of the structure of one variant: for each loss type the table of
// components with the direct and indirect parts, the total against its
// tolerable value, a bar chart of the components and the largest shares.
Section StructureRiskSection(const Variant& v);

// The same for R'2 and R'4 of each present line.
Section LineRiskSection(const Variant& v);

// The project's data, the date, the method and, for each variant, its verdict
// table, verdict sentences and plausibility warnings.
Section CoverSection(const ReportInput& in);

// Every risk of every variant side by side, with the factor by which each
// variant lowers it against the first; only for more than one variant.
Section ComparisonSection(const ReportInput& in);

// "RV1 is 58 % of R1, RB1 is 30 % of R1 and RZ1 is 7 % of R1." for the two or
// three largest non-zero components; `total` names the risk.
std::string LargestShares(const std::vector<Bar>& components, double total, std::string_view risk);

// The factor by which `value` lowers `first`: "lowered 12.3 times", "raised
// 2.05 times", "unchanged", "lowered to 0".
std::string FactorText(double first, double value);

}  // namespace ostrel::report
