#pragma once

#include <array>

#include "gui/widgets/value_cells.h"

class QLabel;
class QWidget;

namespace ostrel {

class ExplanationLine;
class Form1;
class PagePrinter;
struct Session;

// Page 7.2 "Calculated risks for structure": the 24 risk components, the table
// of direct, indirect, total and tolerable risks with a cross or tick per loss
// type, the verdict line, "Back to Protection Measures" and "Print".
class StructureRisksPage {
 public:
  // Returns the explanation line of the page (Label34), whose captions are the
  // component captions of this page.
  ExplanationLine& build(Form1& form, QWidget* page, PagePrinter& printer);
  void show(const Session& s, char decimalSeparator);

 private:
  std::array<ValueTriple, 24> components_;
  std::array<ValueTriple, 16> cells_;  // Text12/13/14 box j
  std::array<QLabel*, 4> crosses_{};   // Image17
  std::array<QLabel*, 4> ticks_{};     // Image18
  QLabel* verdict_ = nullptr;          // Label38
  QLabel* dominant_ = nullptr;         // the largest components of the risks too high
  QLabel* readingNote_ = nullptr;      // a verdict the standard's reading would change
};

}  // namespace ostrel
