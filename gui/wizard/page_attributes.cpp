#include <QGridLayout>

#include "gui/widgets/option_group_box.h"
#include "gui/wizard/form1.h"

namespace ostrel {

void BuildAttributesPage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->addWidget(form.addGroup("Option1", page), 0, 0);
  layout->addWidget(form.addGroup("Option2", page), 0, 1);
  layout->addWidget(form.addGroup("Option3", page), 0, 2);
  layout->setRowStretch(1, 1);
  layout->addWidget(
      form.addNavigation(Button::kBackFromAttributes, Button::kNextFromAttributes, page), 2, 0, 1,
      3);
}

}  // namespace ostrel
