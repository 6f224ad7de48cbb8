#pragma once

#include <memory>

#include "gui/results/page_printer.h"
#include "gui/wizard/form1.h"

namespace ostrel {

// The pages of "7. Results" of the wizard: 7.1 calculated parameters, 7.2
// structure risks, 7.3 service risks, with their explanations and printing.
// `printer` prints the window's picture; by default the system's default printer.
std::unique_ptr<ResultPages> MakeResultPages(std::unique_ptr<PagePrinter> printer = nullptr);

}  // namespace ostrel
