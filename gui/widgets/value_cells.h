#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <string_view>

#include "core/display/result_rows.h"
#include "gui/widgets/catalogue_text.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace ostrel {

// A value shown as mantissa, the letter "E" and exponent, in three controls
// side by side: labels for the components, read-only text boxes for the sums
// and totals. `name` is what a screen reader says for it ("RA1", "R1 total risk").
class ValueTriple {
 public:
  ValueTriple() = default;
  ValueTriple(QWidget* mantissa, QWidget* letter, QWidget* exponent, QString name);

  QWidget* mantissa() const { return mantissa_; }
  QWidget* letter() const { return letter_; }
  QWidget* exponent() const { return exponent_; }

  void setTexts(const QString& mantissa, const QString& exponent);
  QString mantissaText() const;
  QString exponentText() const;
  // Text colour of all three controls.
  void setColour(const QColor& colour);
  // Read after the value by screen readers ("above the tolerable risk").
  void setRemark(const QString& remark);

 private:
  void updateAccessibleText();

  QWidget* mantissa_ = nullptr;
  QWidget* letter_ = nullptr;
  QWidget* exponent_ = nullptr;
  QString name_;
  QString remark_;
};

// Three labels named `mantissa`, `letter` and `exponent` under `parent`, showing
// the design-time texts; the caller places them.
ValueTriple AddLabelTriple(const QString& mantissa, const QString& letter, const QString& exponent,
                           const QString& name, const QString& designMantissa,
                           const QString& designExponent, QWidget* parent);

// The same with read-only text boxes.
ValueTriple AddBoxTriple(const QString& mantissa, const QString& letter, const QString& exponent,
                         const QString& name, const QString& designMantissa,
                         const QString& designExponent, QWidget* parent);

// Shows a risk in its display form.
void SetRiskTexts(ValueTriple& value, const RiskText& text);

QColor ToColour(const Rgb& c);

// A risk judged against its tolerable value: red or green, and the remark a
// screen reader says after it.
void ShowVerdict(ValueTriple& value, bool exceeds);

// Text colour of a label or text box.
void SetTextColour(QWidget* w, const QColor& colour);

// A label that shows an explanation or verdict: as wide as the page allows and
// two lines high, so that a long text neither widens nor moves the page.
void MakeTextLine(QLabel* label, int lines);

// The last row of a risk page: the date on the left; on the right the "Back
// to ..." button, then "Print", "<< Back" and the last button, which printing
// hides and which keep their place while hidden, so that nothing else moves.
QHBoxLayout* BottomRow(QLabel* date, QWidget* backTo, QWidget* print, QWidget* back, QWidget* next);

// "Label35(4)": the name of element `index` of a control array.
QString Indexed(const char* array, int index);

}  // namespace ostrel
