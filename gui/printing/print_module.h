#pragma once

#include <QString>
#include <functional>

class QImage;
class QPagedPaintDevice;
class QWidget;

// The entry points of the printing module, which the program opens on the
// first print so that the printing libraries are not loaded at start.
namespace ostrel {

// Prints `image` on the system's default printer without a dialog; false
// when anything fails.
using PrintImageFunction = bool (*)(const QImage* image);

// How a document of several pages reaches paper.
enum class PrintMode {
  kDefaultPrinter,  // the system's default printer, no dialog
  kDialog,          // the system's print dialog: printer, copies, pages
  kPreview,         // the pages on screen, with "Print..." to the dialog
};

struct PrintRequest {
  PrintMode mode = PrintMode::kDialog;
  QWidget* parent = nullptr;
  QString title;  // the job's name and the preview's title
  // Paints every page on a device open for painting; false when it fails.
  std::function<bool(QPagedPaintDevice&)> paint;
};

enum class PrintStatus { kPrinted, kCancelled, kFailed };

struct PrintOutcome {
  PrintStatus status = PrintStatus::kFailed;
  QString error;  // why it failed, for a message
};

using PrintDocumentFunction = void (*)(const PrintRequest* request, PrintOutcome* outcome);

// The names under which the module exports its functions.
inline constexpr const char* kPrintImageSymbol = "ostrel_print_image";
inline constexpr const char* kPrintDocumentSymbol = "ostrel_print_document";

// The module's file name without its suffix.
inline constexpr const char* kPrintModuleName = "ostrel_printing";

// Finds `symbol` in the printing module next to the program, else where the
// installation puts it; nullptr when the module or the symbol is missing.
// (Built into the program, not the module.)
void* ResolvePrintModule(const char* symbol);

}  // namespace ostrel
