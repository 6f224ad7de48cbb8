#include "gui/report/report_output.h"

#include <QDate>

#include "gui/report/report_painter.h"

namespace ostrel {

PrintOutcome PrintReport(const report::Report& r, PrintMode mode, QWidget* parent) {
  const auto print =
      reinterpret_cast<PrintDocumentFunction>(ResolvePrintModule(kPrintDocumentSymbol));
  if (!print) return {PrintStatus::kFailed, QStringLiteral("the printing module is missing")};
  PrintRequest request;
  request.mode = mode;
  request.parent = parent;
  request.title = QString::fromStdString(r.title);
  request.paint = [&r](QPagedPaintDevice& device) { return PaintReport(r, device); };
  PrintOutcome outcome;
  print(&request, &outcome);
  return outcome;
}

std::string ReportDate() {
  return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace ostrel
