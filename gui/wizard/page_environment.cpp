#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/catalogue/counties.h"
#include "core/session/ng_in_use.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/option_group_box.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// "Selection of factor Ng": each source with its input beside it.
OptionGroupBox* NgSourceFrame(Form1& form, QWidget* page) {
  OptionGroupBox* frame = form.addGroup("Option36", page);
  QGridLayout* grid = frame->grid();
  auto* ng = form.addTypedBox(TypedBoxIndex("Text6"),
                              QStringLiteral("Lightning ground flash density (Ng)"), frame);
  ng->setMaximumWidth(100);
  grid->addWidget(ng, 0, 1);
  grid->addWidget(
      form.addLabel(QStringLiteral("Label7(0)"), QStringLiteral("flashes/km²/year"), frame), 0, 2);
  auto* td = form.addTypedBox(TypedBoxIndex("Text7"),
                              QStringLiteral("Thunderstorm days per year (Td)"), frame);
  td->setMaximumWidth(100);
  grid->addWidget(td, 1, 1);
  grid->addWidget(form.addLabel(QStringLiteral("Label7(1)"), QStringLiteral("days/year"), frame), 1,
                  2);

  auto* counties = new QComboBox(frame);
  counties->setObjectName(QStringLiteral("Combo1"));
  counties->setAccessibleName(QStringLiteral("Ng / Td for Greek counties"));
  for (const catalogue::County& c : catalogue::Counties())
    counties->addItem(Q(c.text), c.classCode);
  QObject::connect(counties, &QComboBox::activated, &form, &Form1::chooseCounty);
  grid->addWidget(counties, 2, 1, 1, 2);

  // The value the chosen source gives, as "Next >>" will store it.
  QLabel* inUse = form.addLabel(QStringLiteral("LabelNgInUse"), QString(), frame);
  inUse->setWordWrap(true);
  grid->addWidget(inUse, 3, 0, 1, 3);
  QObject::connect(&form, &Form1::sessionChanged, inUse, [&form, inUse] {
    inUse->setText(Q(NgInUseOf(form.session(), form.decimalSeparator()).text));
  });
  return frame;
}

}  // namespace

void BuildEnvironmentPage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->addWidget(form.addGroup("Option4", page), 0, 0);
  layout->addWidget(form.addGroup("Option5", page), 0, 1);
  layout->addWidget(form.addGroup("Option35", page), 1, 0);
  layout->addWidget(NgSourceFrame(form, page), 1, 1);
  auto* map = form.addButton(QStringLiteral("Command2"),
                             QStringLiteral("View isokeraunic map of Greece"), page);
  QObject::connect(map, &QPushButton::clicked, &form, &Form1::mapRequested);
  layout->setRowStretch(2, 1);
  layout->addWidget(
      form.addNavigation(Button::kBackFromEnvironment, Button::kNextFromEnvironment, page, {map}),
      3, 0, 1, 2);
}

}  // namespace ostrel
