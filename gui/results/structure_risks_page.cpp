#include "gui/results/structure_risks_page.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/display/display_form.h"
#include "core/display/risk_display.h"
#include "core/session/session.h"
#include "gui/assets/assets.h"
#include "gui/results/explanations.h"
#include "gui/results/page_printer.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

struct ComponentFrame {
  const char* name;
  const char* caption;
  int first;  // first component index i
  int count;
};

constexpr std::array<ComponentFrame, 4> kComponentFrames{{
    {"Frame7", "Loss of human life", 0, 8},
    {"Frame39", "Loss of public services", 8, 6},
    {"Frame40", "Loss of cultural heritage", 14, 2},
    {"Frame41", "Economic loss", 16, 8},
}};

// Rows of the summary table (loss types 1 to 4) and its columns.
constexpr std::array<const char*, 4> kRowCaptions{
    "Loss of human life:", "Loss of essential public services:", "Loss of cultural heritage:",
    "Economic loss:"};
constexpr std::array<const char*, 4> kColumnCaptions{"Direct strike", "Indirect strike",
                                                     "Total risk", "Tolerable risk"};
// Grid column of the first box of each column of the table.
constexpr std::array<int, 4> kColumnStart{1, 5, 9, 13};
constexpr int kPictureColumn = 17;

QString WithoutColon(const char* caption) {
  QString text = QString::fromLatin1(caption);
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

}  // namespace

ExplanationLine& StructureRisksPage::build(Form1& form, QWidget* page, PagePrinter& printer) {
  auto* layout = new QVBoxLayout(page);

  QLabel* line = form.addLabel(QStringLiteral("Label34"), QString(), page);
  // Read by its text; what it is for, as its description.
  line->setAccessibleDescription(QStringLiteral("Explanation of a risk component"));
  MakeTextLine(line, 2);
  layout->addWidget(line);
  auto* explanations = new ExplanationLine(line, page);

  // The four frames of components, side by side.
  auto* frames = new QHBoxLayout;
  layout->addLayout(frames);
  for (const ComponentFrame& f : kComponentFrames) {
    auto* frame = new QGroupBox(QString::fromLatin1(f.caption), page);
    frame->setObjectName(QString::fromLatin1(f.name));
    frame->setAccessibleName(QString::fromLatin1(f.caption));
    explanations->addClearingSurface(frame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    for (int r = 0; r < f.count; ++r) {
      const int i = f.first + r;
      const StructureComponentRow& row = kStructureComponents[static_cast<std::size_t>(i)];
      QLabel* caption = form.addLabel(Indexed("Label20", i), Q(row.caption), frame);
      explanations->addCaption(caption, ComponentExplanation(i));
      QString name = Q(row.caption);
      name.chop(1);
      ValueTriple triple =
          AddLabelTriple(form, Indexed("Label35", i), Indexed("Label36", i), Indexed("Label37", i),
                         name, QStringLiteral("0.000"), QStringLiteral("-99"), frame);
      grid->addWidget(caption, r, 0);
      grid->addWidget(triple.mantissa(), r, 1);
      grid->addWidget(triple.letter(), r, 2);
      grid->addWidget(triple.exponent(), r, 3);
      components_[static_cast<std::size_t>(i)] = triple;
    }
    grid->setRowStretch(f.count, 1);
    grid->setColumnStretch(4, 1);
    frames->addWidget(frame);
  }

  // The summary table: one row per loss type, a line under each row.
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(2);
  layout->addSpacing(6);
  layout->addLayout(table);
  for (int c = 0; c < 4; ++c) {
    QLabel* header = form.addLabel(QStringLiteral("Label%1").arg(16 + c),
                                   QString::fromLatin1(kColumnCaptions[c]), page);
    header->setAlignment(Qt::AlignCenter);
    table->addWidget(header, 0, kColumnStart[static_cast<std::size_t>(c)], 1, 3);
  }
  table->setColumnMinimumWidth(12, 12);
  table->setColumnStretch(0, 1);
  for (int k = 1; k <= 4; ++k) {
    const int gridRow = 2 * k - 1;
    const char* rowCaption = kRowCaptions[static_cast<std::size_t>(k - 1)];
    QLabel* caption =
        form.addLabel(QStringLiteral("Label%1").arg(11 + k), QString::fromLatin1(rowCaption), page);
    table->addWidget(caption, gridRow, 0);
    const QString lossName = WithoutColon(rowCaption);
    const std::array<int, 4> boxes{k - 1, k + 3, k + 7, k + 11};
    for (int c = 0; c < 4; ++c) {
      const int j = boxes[static_cast<std::size_t>(c)];
      const QString name =
          QStringLiteral("R%1 %2").arg(k).arg(QString::fromLatin1(kColumnCaptions[c]).toLower());
      ValueTriple triple =
          AddBoxTriple(Indexed("Text12", j), Indexed("Text13", j), Indexed("Text14", j), name,
                       QStringLiteral("0"), QStringLiteral("0"), page);
      const int col = kColumnStart[static_cast<std::size_t>(c)];
      table->addWidget(triple.mantissa(), gridRow, col);
      table->addWidget(triple.letter(), gridRow, col + 1);
      table->addWidget(triple.exponent(), gridRow, col + 2);
      cells_[static_cast<std::size_t>(j)] = triple;
    }
    QLabel* plus = form.addLabel(Indexed("Label22", k - 1), QStringLiteral("+"), page);
    QLabel* equals = form.addLabel(Indexed("Label23", k - 1), QStringLiteral("="), page);
    plus->setAccessibleName(QStringLiteral("plus"));
    equals->setAccessibleName(QStringLiteral("equals"));
    for (QLabel* sign : {plus, equals}) sign->setAlignment(Qt::AlignCenter);
    table->addWidget(plus, gridRow, 4);
    table->addWidget(equals, gridRow, 8);

    // Cross and tick share the place at the end of the row; one shows.
    QLabel* cross = form.addPicture(
        Indexed("Image17", k - 1), QString::fromLatin1(assets::kVerdictCross), QSize(24, 24), page);
    QLabel* tick = form.addPicture(Indexed("Image18", k - 1),
                                   QString::fromLatin1(assets::kVerdictTick), QSize(24, 24), page);
    cross->setAccessibleName(lossName + QStringLiteral(": risk above the tolerable risk"));
    tick->setAccessibleName(lossName + QStringLiteral(": risk within the tolerable risk"));
    for (QLabel* picture : {cross, tick}) {
      QSizePolicy policy = picture->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      picture->setSizePolicy(policy);
      picture->hide();
      table->addWidget(picture, gridRow, kPictureColumn);
    }
    crosses_[static_cast<std::size_t>(k - 1)] = cross;
    ticks_[static_cast<std::size_t>(k - 1)] = tick;

    auto* rule = new QFrame(page);
    rule->setObjectName(Indexed("Line1", k - 1));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    table->addWidget(rule, gridRow + 1, 0, 1, kPictureColumn + 1);
  }

  verdict_ = form.addLabel(QStringLiteral("Label38"), Q(kStructureProtected), page);
  QFont bold = verdict_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  verdict_->setFont(bold);
  layout->addSpacing(6);
  layout->addWidget(verdict_);
  layout->addStretch(1);

  // Date, "Back to Protection Measures", then the three controls that printing hides.
  QLabel* date =
      form.addLabel(QStringLiteral("Label53(0)"),
                    QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), page);
  date->setAccessibleName(QStringLiteral("Date: ") + date->text());
  backToMeasures_ = form.addButton(QStringLiteral("Command28"),
                                   QStringLiteral("Back to Protection Measures"), page);
  QObject::connect(backToMeasures_, &QPushButton::clicked, &form,
                   [&form] { form.pressCommand28(); });
  QPushButton* print = form.addButton(QStringLiteral("Command3"), QStringLiteral("Print"), page);
  QPushButton* back = form.addCommand1(28, page);
  QPushButton* next = form.addCommand1(29, page);
  const std::array<QWidget*, 3> hidden{back, next, print};
  layout->addLayout(BottomRow(date, backToMeasures_, print, back, next));
  QObject::connect(print, &QPushButton::clicked, &form,
                   [&form, &printer, hidden] { PrintResultsPage(form, printer, hidden); });
  return *explanations;
}

void StructureRisksPage::show(const Session& s, char decimalSeparator) {
  const Assessment& a = s.record;
  const auto texts = [&](ValueTriple& triple, double mantissa, std::int16_t exponent) {
    triple.setTexts(Q(MantissaText(mantissa, decimalSeparator)), Q(ExponentText(exponent)));
  };
  for (std::size_t i = 0; i < kStructureComponents.size(); ++i) {
    const StructureComponentRow& row = kStructureComponents[i];
    texts(components_[i], a.*row.mantissa, a.*row.exponent);
  }
  for (const SummaryCellRow& cell : kSummaryCells)
    texts(cells_[static_cast<std::size_t>(cell.box)], a.*cell.mantissa, a.*cell.exponent);

  for (std::size_t k = 0; k < 4; ++k) {
    const bool exceeds = s.structureVerdicts.exceeds[k];
    ValueTriple& total = cells_[8 + k];
    total.setColour(ToColour(exceeds ? kExceedsColour : kWithinColour));
    total.setRemark(exceeds ? QStringLiteral("above the tolerable risk")
                            : QStringLiteral("within the tolerable risk"));
    crosses_[k]->setVisible(exceeds);
    ticks_[k]->setVisible(!exceeds);
  }

  for (const FixedTolerableCell& cell : kFixedTolerableCells)
    cells_[static_cast<std::size_t>(cell.box)].setTexts(Q(cell.mantissaText), Q(cell.exponentText));
  texts(cells_[kRt4SummaryBox], a.Rt4_b, a.Rt4_p);

  const bool protectedStructure = a.All == 0;
  verdict_->setText(Q(protectedStructure ? kStructureProtected : kMoreProtectionRequired));
  SetTextColour(verdict_, ToColour(protectedStructure ? kWithinColour : kExceedsColour));
  backToMeasures_->setVisible(IsShown(s, "Command28"));
}

}  // namespace ostrel
