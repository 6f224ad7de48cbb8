#include "gui/results/page_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <exception>

#include "gui/printing/print_module.h"
#include "gui/widgets/message_boxes.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// The printing module next to the program, else where the installation puts it.
PrintImageFunction LoadPrintModule() {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& dir : {here.path(), here.filePath(QStringLiteral(OSTREL_PRINT_MODULE_DIR))}) {
    QLibrary module(QDir(dir).filePath(QLatin1String(kPrintModuleName)));
    if (auto f = reinterpret_cast<PrintImageFunction>(module.resolve(kPrintImageSymbol))) return f;
  }
  return nullptr;
}

class DefaultPagePrinter : public PagePrinter {
 public:
  bool print(const QImage& image) override {
    if (!print_) print_ = LoadPrintModule();
    return print_ && print_(&image);
  }

 private:
  PrintImageFunction print_ = nullptr;
};

}  // namespace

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
