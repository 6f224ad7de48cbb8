#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/widgets/option_group_box.h"
#include "gui/widgets/reflow_grid.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// One loss page: its groups in a grid of up to `columns`, fewer where the
// window is narrow, then "<< Back" and "Next >>".
void LossPage(Form1& form, QWidget* page, std::initializer_list<std::string_view> groups,
              int columns, Button back, Button next) {
  auto* layout = new QVBoxLayout(page);
  auto* grid = new ReflowGrid(columns);
  grid->setContentsMargins(0, 0, 0, 0);
  for (std::string_view array : groups) grid->addWidget(form.addGroup(array, page));
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(form.addNavigation(back, next, page));
}

}  // namespace

void BuildLossPages(Form1& form, QWidget* page) {
  QTabWidget* tabs = form.addTabSet(TabSetId::kLosses, page);
  using B = Button;
  LossPage(form, tabs->widget(0), {"Option14", "Option15", "Option16", "Option25"}, 2,
           B::kBackFromLossOfLife, B::kNextFromLossOfLife);
  LossPage(form, tabs->widget(1), {"Option17", "Option18"}, 2, B::kBackFromLossOfService,
           B::kNextFromLossOfService);
  LossPage(form, tabs->widget(2), {"Option19"}, 2, B::kBackFromLossOfHeritage,
           B::kNextFromLossOfHeritage);
  LossPage(form, tabs->widget(3), {"Option20", "Option21", "Option22", "Option23", "Option24"}, 3,
           B::kBackFromEconomicLoss, B::kNextFromEconomicLoss);
}

}  // namespace ostrel
