#include "gui/results/parameters_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/display/display_form.h"
#include "core/session/session.h"
#include "gui/results/explanations.h"
#include "gui/widgets/value_cells.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

struct ParameterRow {
  int caption;  // index of the caption label
  const char* captionText;
  int value;  // index of the value label
  double Assessment::*field;
};

constexpr std::array<ParameterRow, 9> kAreaRows{{
    {0, "Ad/b (m2):", 5, &Assessment::Adb},
    {1, "Ad/a (m2):", 6, &Assessment::Ada},
    {2, "Am (m2):", 7, &Assessment::Am},
    {3, "Al (pl1) (m2):", 8, &Assessment::Al1},
    {4, "Ai (pl1) (m2):", 9, &Assessment::Ai1},
    {10, "Al (pl2) (m2):", 14, &Assessment::Al2},
    {11, "Ai (pl2) (m2):", 15, &Assessment::Ai2},
    {12, "Al (tlc) (m2):", 16, &Assessment::Al3},
    {13, "Ai (tlc) (m2):", 17, &Assessment::Ai3},
}};

constexpr std::array<ParameterRow, 9> kEventRows{{
    {0, "ND (flashes/year):", 5, &Assessment::ND},
    {1, "NDa  (flashes/year):", 6, &Assessment::NDa},
    {2, "NM  (flashes/year):", 7, &Assessment::NM},
    {3, "NL (pl1) (flashes/year):", 8, &Assessment::NL1},
    {4, "NI (pl1) (flashes/year):", 9, &Assessment::NI1},
    {10, "NL (pl2) (flashes/year):", 14, &Assessment::NL2},
    {11, "NI (pl2) (flashes/year):", 15, &Assessment::NI2},
    {12, "NL (tlc) (flashes/year):", 16, &Assessment::NL3},
    {13, "NI (tlc) (flashes/year):", 17, &Assessment::NI3},
}};

// The caption without its colon, for screen readers: "Ad/b (m2)".
QString SpokenName(const char* caption) {
  QString name = QString::fromLatin1(caption).simplified();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

void SetValue(QLabel* label, const QString& name, const QString& text) {
  label->setText(text);
  label->setAccessibleName(name + QStringLiteral(": ") + text);
}

}  // namespace

void ParametersPage::build(Form1& form, QWidget* page, ExplanationLine& componentLine) {
  auto* layout = new QVBoxLayout(page);
  auto* frames = new QHBoxLayout;
  layout->addLayout(frames);

  struct FrameLayout {
    const char* name;
    const char* caption;
    const char* array;
    const char* line;
    const std::array<ParameterRow, 9>* rows;
    std::string_view (*explanation)(int);
  };
  const FrameLayout kinds[2] = {
      {"Frame42", "Collection Areas", "Label39", "Label41", &kAreaRows, &AreaExplanation},
      {"Frame43", "Average annual number of dangerous events", "Label40", "Label42", &kEventRows,
       &EventsExplanation},
  };
  std::size_t slot = 0;
  for (const FrameLayout& f : kinds) {
    auto* frame = new QGroupBox(QString::fromLatin1(f.caption), page);
    frame->setObjectName(QString::fromLatin1(f.name));
    frame->setAccessibleName(QString::fromLatin1(f.caption));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    QLabel* line = form.addLabel(QString::fromLatin1(f.line), QString(), frame);
    line->setAccessibleDescription(QStringLiteral("Explanation of ") +
                                   QString::fromLatin1(f.caption).toLower());
    MakeTextLine(line, 2);
    auto* explanations = new ExplanationLine(line, frame);
    explanations->addClearingSurface(frame);
    int row = 0;
    for (const ParameterRow& r : *f.rows) {
      QLabel* caption =
          form.addLabel(Indexed(f.array, r.caption), QString::fromLatin1(r.captionText), frame);
      QLabel* value = form.addLabel(Indexed(f.array, r.value), QStringLiteral("0"), frame);
      value->setMinimumWidth(
          value->fontMetrics().horizontalAdvance(QStringLiteral("0.00000000000000E-00")));
      SetValue(value, SpokenName(r.captionText), QStringLiteral("0"));
      explanations->addCaption(caption, f.explanation(r.caption));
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

  layout->addStretch(1);
  layout->addWidget(form.addNavigation(26, 27, page));
}

void ParametersPage::show(const Session& s, char decimalSeparator) {
  std::size_t slot = 0;
  for (const auto* rows : {&kAreaRows, &kEventRows}) {
    for (const ParameterRow& r : *rows) {
      SetValue(values_[slot++], SpokenName(r.captionText),
               Q(GeneralNumber(s.record.*r.field, decimalSeparator)));
    }
  }
}

}  // namespace ostrel
