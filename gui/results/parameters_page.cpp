#include "gui/results/parameters_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/display/plausibility.h"
#include "core/display/result_rows.h"
#include "core/session/session.h"
#include "gui/results/explanations.h"
#include "gui/widgets/value_cells.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// The caption without its colon, for screen readers: "Ad/b (m²)".
QString SpokenName(std::string_view caption) {
  return Q(WithoutColon(caption)).simplified();
}

void SetValue(QLabel* label, const QString& name, const QString& text) {
  label->setText(text);
  label->setAccessibleName(name + QStringLiteral(": ") + text);
}

}  // namespace

void ParametersPage::build(Form1& form, QWidget* page, ExplanationLine& componentLine) {
  auto* layout = new QVBoxLayout(page);
  auto* ngRow = new QHBoxLayout;
  ngRow->addWidget(form.addLabel(QStringLiteral("LabelNg(0)"), Q(kNgRow.caption), page));
  ng_ = form.addLabel(QStringLiteral("LabelNg(1)"), QStringLiteral("0"), page);
  SetValue(ng_, SpokenName(kNgRow.caption), QStringLiteral("0"));
  ngRow->addWidget(ng_);
  ngRow->addStretch(1);
  layout->addLayout(ngRow);
  auto* frames = new QHBoxLayout;
  layout->addLayout(frames);

  // The controls of the frames of kParameterGroups.
  struct FrameControls {
    const char* name;
    const char* array;  // captions and values
    const char* line;   // the explanation line
  };
  constexpr std::array<FrameControls, 2> kControls{{
      {"Frame42", "Label39", "Label41"},
      {"Frame43", "Label40", "Label42"},
  }};
  std::size_t slot = 0;
  for (std::size_t g = 0; g < kParameterGroups.size(); ++g) {
    const ParameterGroup& group = *kParameterGroups[g];
    const FrameControls& f = kControls[g];
    auto* frame = new QGroupBox(Q(group.caption), page);
    frame->setObjectName(QString::fromLatin1(f.name));
    frame->setAccessibleName(Q(group.caption));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    QLabel* line = form.addLabel(QString::fromLatin1(f.line), QString(), frame);
    line->setAccessibleDescription(QStringLiteral("Explanation of ") + Q(group.caption).toLower());
    MakeTextLine(line, 2);
    auto* explanations = new ExplanationLine(line, frame);
    explanations->addClearingSurface(frame);
    int row = 0;
    for (const ParameterRow& r : group.rows) {
      QLabel* caption = form.addLabel(Indexed(f.array, r.captionLabel), Q(r.caption), frame);
      QLabel* value = form.addLabel(Indexed(f.array, r.valueLabel), QStringLiteral("0"), frame);
      value->setMinimumWidth(
          value->fontMetrics().horizontalAdvance(QStringLiteral("0.00000000000000E-00")));
      SetValue(value, SpokenName(r.caption), QStringLiteral("0"));
      explanations->addCaption(caption, r.explanation);
      grid->addWidget(caption, row, 0);
      grid->addWidget(value, row, 1);
      values_[slot++] = value;
      ++row;
    }
    grid->setRowStretch(row, 1);
    grid->addWidget(line, row + 1, 0, 1, 2);
    frames->addWidget(frame, 1);
  }
  componentLine.addClearingSurface(page);

  warnings_ = form.addLabel(QStringLiteral("LabelWarnings"), QString(), page);
  warnings_->setWordWrap(true);
  warnings_->setTextFormat(Qt::PlainText);
  warnings_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetTextColour(warnings_, ToColour(kExceedsColour));
  warnings_->hide();
  layout->addWidget(warnings_);

  layout->addStretch(1);
  layout->addWidget(
      form.addNavigation(Button::kBackFromParameters, Button::kNextFromParameters, page));
}

void ParametersPage::show(const Session& s, char decimalSeparator) {
  std::size_t slot = 0;
  for (const ParameterGroup* group : kParameterGroups) {
    for (const ParameterRow& r : group->rows) {
      SetValue(values_[slot++], SpokenName(r.caption),
               Q(ShownParameter(s.record, r, decimalSeparator)));
    }
  }
  SetValue(ng_, SpokenName(kNgRow.caption), Q(ShownParameter(s.record, kNgRow, decimalSeparator)));
  const std::vector<std::string> warnings = PlausibilityWarnings(s.record, ChoicesOf(s));
  QString text = Q(kWarningsHeading);
  for (const std::string& w : warnings) text += QStringLiteral("\n\u2022 ") + Q(w);
  warnings_->setText(text);
  warnings_->setAccessibleName(text);
  warnings_->setVisible(!warnings.empty());
}

}  // namespace ostrel
