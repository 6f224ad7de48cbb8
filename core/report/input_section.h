#pragma once

#include "core/report/report_content.h"

namespace ostrel::report {

// The inputs of one variant, a table for each page of the wizard: every frame's
// caption, the choice, the symbol and value it sets and the table of the
// standard that gives it; typed dimensions with units; the Ng used and its
// source; each present line's data, and a sentence for each absent line.
Section InputSection(const Variant& v);

}  // namespace ostrel::report
