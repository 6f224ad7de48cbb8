#include "gui/widgets/value_cells.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "gui/widgets/catalogue_text.h"

namespace ostrel {

QString Indexed(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

namespace {

void SetText(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
  } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
    box->setText(text);
  }
}

QString Text(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
  return {};
}

QLineEdit* DisplayBox(const QString& objectName, const QString& text, int characters,
                      QWidget* parent) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(objectName);
  box->setReadOnly(true);
  // Shown, not edited: no focus frame on the screen or on paper.
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  const QFontMetrics metrics(box->font());
  box->setFixedWidth(metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
  return box;
}

}  // namespace

ValueTriple::ValueTriple(QWidget* mantissa, QWidget* letter, QWidget* exponent, QString name)
    : mantissa_(mantissa), letter_(letter), exponent_(exponent), name_(std::move(name)) {
  updateAccessibleText();
}

void ValueTriple::setTexts(const QString& mantissa, const QString& exponent) {
  SetText(mantissa_, mantissa);
  SetText(exponent_, exponent);
  updateAccessibleText();
}

QString ValueTriple::mantissaText() const {
  return Text(mantissa_);
}
QString ValueTriple::exponentText() const {
  return Text(exponent_);
}

void ValueTriple::setColour(const QColor& colour) {
  for (QWidget* w : {mantissa_, letter_, exponent_}) SetTextColour(w, colour);
}

void ValueTriple::setRemark(const QString& remark) {
  remark_ = remark;
  updateAccessibleText();
}

void ValueTriple::updateAccessibleText() {
  // The whole value is read as one ("RA1: 2.346 E -6"); the three parts are
  // also named, for a reader that walks them one by one.
  QString whole = QStringLiteral("%1: %2 E %3").arg(name_, mantissaText(), exponentText());
  if (!remark_.isEmpty()) whole += QStringLiteral(", ") + remark_;
  if (qobject_cast<QLabel*>(mantissa_)) {
    // A label's accessible name replaces its text, so it carries the value.
    mantissa_->setAccessibleName(whole);
    letter_->setAccessibleName(name_ + QStringLiteral(" times ten to the power"));
    exponent_->setAccessibleName(name_ + QStringLiteral(" exponent ") + exponentText());
  } else {
    // A text box's value is read after its name.
    mantissa_->setAccessibleName(name_ + QStringLiteral(" mantissa"));
    mantissa_->setAccessibleDescription(whole);
    letter_->setAccessibleName(name_ + QStringLiteral(" times ten to the power"));
    exponent_->setAccessibleName(name_ + QStringLiteral(" exponent"));
    exponent_->setAccessibleDescription(whole);
  }
}

ValueTriple AddLabelTriple(const QString& mantissa, const QString& letter, const QString& exponent,
                           const QString& name, const QString& designMantissa,
                           const QString& designExponent, QWidget* parent) {
  const auto label = [parent](const QString& objectName, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
  };
  QLabel* m = label(mantissa, designMantissa);
  QLabel* e = label(letter, QStringLiteral("E"));
  QLabel* x = label(exponent, designExponent);
  m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  x->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const QFontMetrics metrics(m->font());
  m->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00.000")));
  x->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("-000")));
  return ValueTriple(m, e, x, name);
}

ValueTriple AddBoxTriple(const QString& mantissa, const QString& letter, const QString& exponent,
                         const QString& name, const QString& designMantissa,
                         const QString& designExponent, QWidget* parent) {
  QLineEdit* m = DisplayBox(mantissa, designMantissa, 6, parent);
  QLineEdit* e = DisplayBox(letter, QStringLiteral("E"), 1, parent);
  e->setAlignment(Qt::AlignCenter);
  QLineEdit* x = DisplayBox(exponent, designExponent, 4, parent);
  x->setAlignment(Qt::AlignLeft);
  return ValueTriple(m, e, x, name);
}

QColor ToColour(const Rgb& c) {
  return QColor(c.red, c.green, c.blue);
}

void SetRiskTexts(ValueTriple& value, const RiskText& text) {
  value.setTexts(Q(text.mantissa), Q(text.exponent));
}

void ShowVerdict(ValueTriple& value, bool exceeds) {
  value.setColour(ToColour(exceeds ? kExceedsColour : kWithinColour));
  value.setRemark(Q(exceeds ? kAboveTolerableRemark : kWithinTolerableRemark));
}

void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  const QPalette::ColorRole role =
      qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, role, colour);
  w->setPalette(p);
}

void MakeTextLine(QLabel* label, int lines) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  label->setFixedHeight(QFontMetrics(label->font()).lineSpacing() * lines + 2);
}

QHBoxLayout* BottomRow(QLabel* date, QWidget* backTo, QWidget* print, QWidget* back,
                       QWidget* next) {
  auto* row = new QHBoxLayout;
  row->addWidget(date);
  row->addStretch(1);
  row->addWidget(backTo);
  for (QWidget* w : {print, back, next}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    row->addWidget(w);
  }
  return row;
}

}  // namespace ostrel
