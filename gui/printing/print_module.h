#pragma once

class QImage;

// The entry point of the printing module, which the program opens on the
// first "Print" so that the printing libraries are not loaded at start.
namespace ostrel {

// Prints `image` on the system's default printer without a dialog; false
// when anything fails.
using PrintImageFunction = bool (*)(const QImage* image);

// The name under which the module exports its PrintImageFunction.
inline constexpr const char* kPrintImageSymbol = "ostrel_print_image";

// The module's file name without its suffix.
inline constexpr const char* kPrintModuleName = "ostrel_printing";

}  // namespace ostrel
