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

// Names the assessment file at `path` in the report and, unless the report
// shows changes not saved to it, gives the SHA-256 of its bytes as they are
// on disk (none when it cannot be read).
void SetReportFile(report::ReportInput& in, const QString& path, bool unsaved);

// The SHA-256 of `bytes` as 64 lowercase hex digits.
std::string Sha256Hex(const QByteArray& bytes);

}  // namespace ostrel
