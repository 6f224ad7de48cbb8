#include "gui/results/page_printer.h"

#include <QImage>
#include <QPixmap>
#include <exception>

#include "gui/printing/print_module.h"
#include "gui/widgets/message_boxes.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

PrintImageFunction LoadPrintModule() {
  return reinterpret_cast<PrintImageFunction>(ResolvePrintModule(kPrintImageSymbol));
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
