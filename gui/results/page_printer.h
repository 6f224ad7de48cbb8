#pragma once

#include <QString>
#include <array>
#include <memory>

class QImage;
class QWidget;

namespace ostrel {

class Form1;

// Puts the picture of the window on paper; false when anything fails (no
// printer, a job that is refused, an error while painting or ending the job).
class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  virtual bool print(const QImage& image) = 0;
};

// The system's default printer, without a dialog: the picture scaled to fit the
// page, keeping its aspect, on a page turned to the picture's orientation. The
// printing module is opened on the first print; a missing module is a failed print.
std::unique_ptr<PagePrinter> MakeDefaultPagePrinter();

inline constexpr const char* kPrintErrorTitle = "Print Error";
inline constexpr const char* kPrintErrorText = "Check printer and try again.";

// "Print" on a risk page: hides `hidden` (the page's navigation and the Print
// button itself), prints the picture of the window's client area, shows them
// again and, when printing failed, tells the user.
void PrintResultsPage(Form1& form, PagePrinter& printer, const std::array<QWidget*, 3>& hidden);

}  // namespace ostrel
