#pragma once

#include <QString>

#include "core/report/report_content.h"
#include "gui/printing/print_module.h"

class QWidget;

namespace ostrel {

// The report on paper or on screen through the printing module, which is
// opened on first use. A missing module is a failure with its reason.
PrintOutcome PrintReport(const report::Report& r, PrintMode mode, QWidget* parent);

// The report's date: today, as ISO 8601.
std::string ReportDate();

}  // namespace ostrel
