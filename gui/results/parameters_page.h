#pragma once

#include <array>

class QLabel;
class QWidget;

namespace ostrel {

class Form1;
class ExplanationLine;
struct Session;

// Page 7.1 "Calculated parameters": the collection areas and the annual numbers
// of dangerous events, unrounded, each with its explanation on hover.
class ParametersPage {
 public:
  // `componentLine` is the explanation line of page 7.2, which pointer moves
  // over the bare surface of this page, part of the result tab set, empty too.
  void build(Form1& form, QWidget* page, ExplanationLine& componentLine);
  void show(const Session& s, char decimalSeparator);

 private:
  std::array<QLabel*, 18> values_{};
  QLabel* ng_ = nullptr;        // the Ng the results were computed with
  QLabel* warnings_ = nullptr;  // what looks like a slip, hidden when nothing does  // areas then
                                // events, in the order of their frames
};

}  // namespace ostrel
