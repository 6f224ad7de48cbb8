// The printing module: Qt's printing and the CUPS client, kept out of the
// program's start-up.
#include "gui/printing/print_module.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef OSTREL_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace ostrel {

namespace {

// The picture scaled to fit the printable area, keeping its aspect, on a page
// turned to the picture's orientation. False when painting fails.
bool PaintPage(QPrinter& printer, const QImage& image) {
  printer.setDocName(QStringLiteral("Ostrel"));
  printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect area = painter.viewport();
  const QSize fitted = image.size().scaled(area.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(area.topLeft(), fitted), image);
  const bool painted = printer.printerState() != QPrinter::Error;
  const bool ended = painter.end();
  return painted && ended && printer.printerState() != QPrinter::Error &&
         printer.printerState() != QPrinter::Aborted;
}

#ifdef OSTREL_HAVE_CUPS
// Qt's own CUPS job does not tell whether the server took the job, so a queue
// that refuses it would look like a success. The page is written as a PDF
// file for the printer's paper instead and handed to the server here.
bool PrintThroughCups(const QPrinterInfo& info, const QImage& image) {
  QTemporaryDir dir;
  if (!dir.isValid()) return false;
  const QString file = dir.filePath(QStringLiteral("page.pdf"));
  {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    if (!PaintPage(printer, image)) return false;
  }
  // "name/instance" names an instance of a queue with options of its own.
  const QString name = info.printerName();
  const qsizetype slash = name.indexOf(QLatin1Char('/'));
  const QByteArray queue = (slash < 0 ? name : name.left(slash)).toLocal8Bit();
  const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1).toLocal8Bit();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                       instance.isEmpty() ? nullptr : instance.constData());
  if (!dest) return false;
  const int job = cupsPrintFile(dest->name, QFile::encodeName(file).constData(), "Ostrel",
                                dest->num_options, dest->options);
  cupsFreeDests(1, dest);
  return job > 0;
}
#endif

bool PrintImage(const QImage* image) {
  if (!image || image->isNull()) return false;
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
#ifdef OSTREL_HAVE_CUPS
  return PrintThroughCups(info, *image);
#else
  QPrinter printer(info, QPrinter::HighResolution);
  return PaintPage(printer, *image);
#endif
}

}  // namespace

}  // namespace ostrel

extern "C" Q_DECL_EXPORT bool ostrel_print_image(const QImage* image) {
  return ostrel::PrintImage(image);
}
