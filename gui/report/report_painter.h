#pragma once

#include <QString>

#include "core/report/report_content.h"

class QPagedPaintDevice;

namespace ostrel {

// Lays the report out on A4 portrait pages with 20 mm margins: a header with
// the report's title and "page n of m", a footer with the program, its version
// and the report's date; tables never split inside a row (their header row
// repeats on a new page); risk components as bars on a logarithmic scale.
// Everything is vector text and lines.

// Paints the report on a device that is open for painting (a PDF writer, or a
// printer in the printing module); false when the device refuses (the painter
// cannot begin or a new page fails).
bool PaintReport(const report::Report& r, QPagedPaintDevice& device);

// Writes the report as a PDF file; on failure `error` says why.
bool WriteReportPdf(const report::Report& r, const QString& path, QString* error = nullptr);

}  // namespace ostrel
