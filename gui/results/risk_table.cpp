#include "gui/results/risk_table.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "core/advisor/dominant_components.h"
#include "core/display/result_rows.h"
#include "core/session/buttons.h"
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

QLabel* AddDominantLabel(Form1& form, const QString& name, QWidget* parent, DominantHeight height) {
  QLabel* area = form.addLabel(name, QString(), parent);
  area->setAccessibleName(QStringLiteral("Largest components of the risks too high"));
  area->setTextFormat(Qt::PlainText);
  area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area->setWordWrap(true);
  if (height == DominantHeight::kTwoLinesKept) {
    area->setMinimumHeight(2 * area->fontMetrics().lineSpacing());
    QSizePolicy policy = area->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    area->setSizePolicy(policy);
  }
  area->hide();
  return area;
}

void ShowDominant(QLabel* area, const Session& s, int line) {
  QStringList text, details;
  for (const advisor::ExceededRisk& risk : advisor::DominantComponents(s)) {
    if (risk.line != line) continue;
    QStringList shares;
    for (const advisor::ComponentShare& c : risk.largest) {
      shares << Q(c.symbol) + QStringLiteral(" ") + Q(advisor::PercentText(c.share));
      details << Q(advisor::ShareText(risk, c)) + QStringLiteral(": ") +
                     Q(advisor::MeasuresText(c)) + QStringLiteral(".");
    }
    // "R1 too high: RM1 52 %, RW1 24 %", in a line's frame "R'2 too high:
    // R'V2(1) 68 %, R'B2(1) 21 %": the measures in the tip.
    const QString symbol = line == 0 ? Q(risk.symbol) : Q(risk.symbol).left(3);
    text << symbol + QStringLiteral(" too high: ") + shares.join(QStringLiteral(", "));
  }
  area->setText(text.join(line == 0 ? QStringLiteral("; ") : QStringLiteral("\n")));
  area->setToolTip(details.join(QLatin1Char('\n')));
  area->setAccessibleDescription(details.join(QLatin1Char(' ')));
  area->setVisible(!text.isEmpty());
}

void AddRiskPageFoot(Form1& form, QWidget* page, QBoxLayout* layout, const RiskPageFoot& foot,
                     PagePrinter& printer) {
  QLabel* date =
      form.addLabel(Indexed("Label53", foot.dateIndex),
                    QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), page);
  date->setAccessibleName(QStringLiteral("Date: ") + date->text());
  QPushButton* backTo = form.addPress(foot.backTo, page);
  QPushButton* print =
      form.addButton(QString::fromLatin1(foot.printName), QStringLiteral("Print"), page);
  QPushButton* back = form.addPress(foot.back, page);
  QPushButton* next = form.addPress(foot.next, page);
  // Enter goes on to 7.3, but never ends the program from it.
  next->setDefault(foot.next != Button::kExit);
  QHBoxLayout* row = BottomRow(date, backTo, print, back, next);
  QPushButton* find = form.addButton(Indexed("FindMeasures", foot.dateIndex),
                                     QStringLiteral("Find measures..."), page);
  row->insertWidget(row->indexOf(backTo), find);
  // The report of the whole file; the file's window gives it its menu and shows it.
  QPushButton* report =
      form.addButton(Indexed("Report", foot.dateIndex), QStringLiteral("Report..."), page);
  report->hide();
  row->insertWidget(row->indexOf(backTo), report);
  layout->addLayout(row);
  const std::array<QWidget*, 3> hidden{back, next, print};
  QObject::connect(print, &QPushButton::clicked, &form,
                   [&form, &printer, hidden] { PrintResultsPage(form, printer, hidden); });
}

}  // namespace ostrel
