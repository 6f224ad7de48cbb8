#include "gui/results/risk_table.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>

#include "core/advisor/dominant_components.h"
#include "core/display/result_rows.h"
#include "gui/advisor/advisor_launcher.h"
#include "gui/results/page_printer.h"
#include "gui/widgets/value_cells.h"
#include "gui/wizard/form1.h"

namespace ostrel {

QString RiskColumnName(int column) {
  return Q(kRiskColumnCaptions[static_cast<std::size_t>(column)]).toLower();
}

void AddRiskColumnCaptions(Form1& form, QGridLayout* table, const std::array<QString, 4>& names,
                           QWidget* parent) {
  for (std::size_t c = 0; c < 4; ++c) {
    QLabel* header = form.addLabel(names[c], Q(kRiskColumnCaptions[c]), parent);
    header->setAlignment(Qt::AlignCenter);
    table->addWidget(header, 0, kRiskColumnStart[c], 1, 3);
  }
}

void AddRiskSigns(Form1& form, QGridLayout* table, int gridRow, const QString& plusName,
                  const QString& equalsName, QWidget* parent) {
  QLabel* plus = form.addLabel(plusName, QStringLiteral("+"), parent);
  QLabel* equals = form.addLabel(equalsName, QStringLiteral("="), parent);
  plus->setAccessibleName(QStringLiteral("plus"));
  equals->setAccessibleName(QStringLiteral("equals"));
  for (QLabel* sign : {plus, equals}) sign->setAlignment(Qt::AlignCenter);
  table->addWidget(plus, gridRow, 4);
  table->addWidget(equals, gridRow, 8);
}

void PlaceRiskValue(QGridLayout* table, const ValueTriple& value, int gridRow, int column) {
  const int col = kRiskColumnStart[static_cast<std::size_t>(column)];
  table->addWidget(value.mantissa(), gridRow, col);
  table->addWidget(value.letter(), gridRow, col + 1);
  table->addWidget(value.exponent(), gridRow, col + 2);
}

QLabel* AddDominantArea(Form1& form, QWidget* page, QBoxLayout* layout, int index) {
  auto* row = new QHBoxLayout;
  // A few lines high whatever it holds, so that the page keeps its layout;
  // the rest scrolls.
  auto* scroll = new QScrollArea(page);
  scroll->setObjectName(Indexed("DominantScroll", index));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QLabel* area = form.addLabel(Indexed("DominantComponents", index), QString(), scroll);
  area->setAccessibleName(QStringLiteral("Largest components of the risks too high"));
  area->setWordWrap(true);
  area->setTextFormat(Qt::PlainText);
  area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setWidget(area);
  scroll->setFixedHeight(3 * area->fontMetrics().lineSpacing() + 4);
  scroll->hide();
  QPushButton* find =
      form.addButton(Indexed("FindMeasures", index), QStringLiteral("Find measures..."), page);
  QObject::connect(find, &QPushButton::clicked, &form, [&form] { OpenAdvisor(form); });
  row->addWidget(scroll, 1);
  row->addStretch(0);
  row->addWidget(find, 0, Qt::AlignTop | Qt::AlignRight);
  layout->addSpacing(4);
  layout->addLayout(row);
  return area;
}

void ShowDominant(QLabel* area, const Session& s, bool lines) {
  QStringList text;
  for (const advisor::ExceededRisk& risk : advisor::DominantComponents(s)) {
    if ((risk.line != 0) != lines) continue;
    QStringList parts;
    for (const advisor::ComponentShare& c : risk.largest) {
      parts << Q(advisor::ShareText(risk, c)) + QStringLiteral(" (") + Q(advisor::MeasuresText(c)) +
                   QStringLiteral(")");
    }
    text << Q(risk.symbol) + QStringLiteral(" too high: ") + parts.join(QStringLiteral("; ")) +
                QStringLiteral(".");
  }
  area->setText(text.join(QLatin1Char('\n')));
  QWidget* scroll = area->parentWidget();
  while (scroll && !qobject_cast<QScrollArea*>(scroll)) scroll = scroll->parentWidget();
  if (scroll) scroll->setVisible(!text.isEmpty());
}

QPushButton* AddRiskPageFoot(Form1& form, QWidget* page, QBoxLayout* layout,
                             const RiskPageFoot& foot, std::function<void()> backToPressed,
                             PagePrinter& printer) {
  QLabel* date =
      form.addLabel(Indexed("Label53", foot.dateIndex),
                    QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), page);
  date->setAccessibleName(QStringLiteral("Date: ") + date->text());
  QPushButton* backTo = form.addButton(QString::fromLatin1(foot.backToName),
                                       QString::fromLatin1(foot.backToCaption), page);
  QObject::connect(backTo, &QPushButton::clicked, &form, std::move(backToPressed));
  QPushButton* print =
      form.addButton(QString::fromLatin1(foot.printName), QStringLiteral("Print"), page);
  QPushButton* back = form.addCommand1(foot.back, page);
  QPushButton* next = form.addCommand1(foot.next, page);
  layout->addLayout(BottomRow(date, backTo, print, back, next));
  const std::array<QWidget*, 3> hidden{back, next, print};
  QObject::connect(print, &QPushButton::clicked, &form,
                   [&form, &printer, hidden] { PrintResultsPage(form, printer, hidden); });
  return backTo;
}

}  // namespace ostrel
