#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/catalogue/line_controls.h"
#include "core/catalogue/option_group.h"
#include "core/session/hidden_values.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/option_group_box.h"
#include "gui/widgets/reflow_grid.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// One line page: the groups that describe the line, its screen resistance and
// its parameter rows in two bands of three cells, fewer side by side where the
// window is narrow, then the navigation.
void LinePage(Form1& form, QWidget* page, const catalogue::LineControls& l, Button back,
              Button next, Button backToResults) {
  auto* layout = new QVBoxLayout(page);
  auto* grid = new ReflowGrid(3);
  grid->setContentsMargins(0, 0, 0, 0);
  const auto stack = [grid](std::initializer_list<QWidget*> frames) {
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    for (QWidget* frame : frames) cell->addWidget(frame);
    grid->addCell(cell);
  };
  OptionGroupBox* service = form.addGroup(l.serviceType, page);
  OptionGroupBox* cable = form.addGroup(l.cableType, page);
  OptionGroupBox* transformer = form.addGroup(l.transformer, page);
  OptionGroupBox* extra = l.extraLine.empty() ? nullptr : form.addGroup(l.extraLine, page);
  OptionGroupBox* protection = form.addGroup(l.protection, page);
  OptionGroupBox* apparatus = form.addGroup(l.apparatus, page);

  OptionGroupBox* screen = form.addGroup(l.screenKnown, page);
  form.addScrollRow(l.screenBar, screen->grid(), 1, screen);
  // The shield frame keeps its place while hidden: the window is sized for it
  // from the start instead of growing when a choice shows it.
  OptionGroupBox* shield = form.addGroup(l.shield, page);
  QSizePolicy policy = shield->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  shield->setSizePolicy(policy);

  auto* parameters = new QGroupBox(Q(catalogue::kLineParametersCaption), page);
  parameters->setObjectName(Q(l.parametersFrame));
  parameters->setAccessibleName(Q(catalogue::kLineParametersCaption));
  auto* rows = new QGridLayout(parameters);
  form.addScrollRow(l.lengthBar, rows, 0, parameters);
  form.addScrollRow(l.resistivityBar, rows, 1, parameters);
  form.addScrollRow(l.heightBar, rows, 2, parameters);

  stack({service, cable});
  grid->addWidget(protection);
  stack({screen, shield});
  if (extra) {
    stack({transformer, extra});
  } else {
    grid->addWidget(transformer);
  }
  grid->addWidget(apparatus);
  grid->addWidget(parameters);
  layout->addLayout(grid);

  if (extra) {
    // What still counts of a line set to "None"; shown only then.
    QLabel* note = form.addLabel(QStringLiteral("LabelHiddenValues"), QString(), page);
    note->setWordWrap(true);
    layout->addWidget(note, 0, Qt::AlignTop);
    QObject::connect(&form, &Form1::sessionChanged, note, [&form, note] {
      const QString text = Q(HiddenLineValuesNote(form.session(), form.decimalSeparator()));
      note->setText(text);
      note->setVisible(!text.isEmpty());
    });
  }
  layout->addStretch(1);
  layout->addWidget(form.addNavigation(back, next, backToResults, page));
}

void OtherServicesPage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  auto* row = new QGridLayout;
  form.addScrollRow("HScroll2", row, 0, page);
  layout->addLayout(row, 0, 0);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
  layout->addWidget(
      form.addNavigation(Button::kBackFromOtherServices, Button::kNextFromOtherServices,
                         Button::kBackToResultsFromOtherServices, page),
      2, 0, 1, 2);
}

}  // namespace

void BuildLinePages(Form1& form, QWidget* page) {
  QTabWidget* tabs = form.addTabSet(TabSetId::kLines, page);
  using B = Button;
  LinePage(form, tabs->widget(0), catalogue::kLineControls[0], B::kBackFromPowerLine,
           B::kNextFromPowerLine, B::kBackToResultsFromPowerLine);
  LinePage(form, tabs->widget(1), catalogue::kLineControls[1], B::kBackFromPowerLine2,
           B::kNextFromPowerLine2, B::kBackToResultsFromPowerLine2);
  LinePage(form, tabs->widget(2), catalogue::kLineControls[2], B::kBackFromTelecomLine,
           B::kNextFromTelecomLine, B::kBackToResultsFromTelecomLine);
  OtherServicesPage(form, tabs->widget(3));
}

}  // namespace ostrel
