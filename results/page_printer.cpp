#include "page_printer.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "form1.h"
#include "message_boxes.h"

namespace ostrel {

bool DefaultPagePrinter::print(const QImage& image) {
  if (image.isNull()) return false;
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Ostrel"));
  printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Fit the picture to the printable area, keeping its aspect.
  const QRect area = painter.viewport();
  const QSize fitted = image.size().scaled(area.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(area.topLeft(), fitted), image);
  const bool painted = printer.printerState() != QPrinter::Error;
  // Ending the painter ends the job and hands the page to the printer.
  const bool ended = painter.end();
  return painted && ended && printer.printerState() != QPrinter::Error &&
         printer.printerState() != QPrinter::Aborted;
}

std::unique_ptr<PagePrinter> MakeDefaultPagePrinter() {
  return std::make_unique<DefaultPagePrinter>();
}

void PrintResultsPage(Form1& form, PagePrinter& printer, const std::array<QWidget*, 3>& hidden) {
  for (QWidget* w : hidden) w->hide();
  bool printed = false;
  try {
    printed = printer.print(form.grab().toImage());
  } catch (const std::exception&) {
    // A picture too large for memory is a failed print like any other.
    printed = false;
  }
  for (QWidget* w : hidden) w->show();
  if (!printed) {
    form.messageBoxes().plain(&form, QString::fromLatin1(kPrintErrorTitle),
                              QString::fromLatin1(kPrintErrorText));
  }
}

}  // namespace ostrel
