#pragma once

#include "core/report/report_content.h"

namespace ostrel::report {

// The intermediate quantities of one variant: collection areas, numbers of
// dangerous events, probabilities and loss factors, each with its symbol,
// meaning, value and unit. Quantities of an absent line are left out.
Section QuantitySection(const Variant& v);

}  // namespace ostrel::report
