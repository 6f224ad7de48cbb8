#include "gui/widgets/option_group_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "core/catalogue/option_group.h"
#include "gui/widgets/catalogue_text.h"

namespace ostrel {

QString ElementName(QStringView array, int index) {
  return array.toString() + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

OptionGroupBox::OptionGroupBox(const catalogue::OptionGroup& group, QWidget* parent)
    : HintFrame(group.frame.empty() ? Q(group.array) + QStringLiteral("Frame") : Q(group.frame),
                Q(group.frameCaption), parent),
      array_(Q(group.array)) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid_ = grid;
  grid->setVerticalSpacing(2);
  layout->addLayout(grid);
  auto* buttons = new QButtonGroup(this);

  const int count = static_cast<int>(group.options.size());
  options_.resize(static_cast<std::size_t>(count));
  std::vector<int> order;
  for (int i : group.screenOrder) order.push_back(i);
  if (order.empty()) {
    for (int i = 0; i < count; ++i) order.push_back(i);
  }
  const int columns = group.columns > 0 ? group.columns : 1;
  const int rows = (count + columns - 1) / columns;
  for (int place = 0; place < count; ++place) {
    const int index = order[static_cast<std::size_t>(place)];
    const auto& option = group.options[static_cast<std::size_t>(index)];
    auto* button = new QRadioButton(Q(option.caption), this);
    button->setObjectName(ElementName(array_, index));
    button->setAccessibleName(Q(option.caption));
    options_[static_cast<std::size_t>(index)] = button;
    buttons->addButton(button, index);
    grid->addWidget(button, place % rows, place / rows);
    // A choice counts however it was made: a click, the arrows, or an assistive
    // tool toggling the option. A click that changed the choice has already been
    // counted by its toggle; one on the chosen option counts on its own.
    connect(button, &QRadioButton::pressed, this, [this] { toggledInClick_ = false; });
    connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
      if (!checked || showingSelection_) return;
      toggledInClick_ = true;
      emit optionClicked(index);
    });
    connect(button, &QRadioButton::clicked, this, [this, index] {
      if (!std::exchange(toggledInClick_, false)) emit optionClicked(index);
    });
    if (!option.hint.empty()) addHinted(button, Q(option.hint));
  }
  // Tab stops at the chosen option of the group, so that the arrows move the
  // choice from there; the other options stay reachable by the arrows. The
  // value label rests on the chosen option's value, however it was chosen.
  QStringList hints;
  for (const auto& option : group.options) hints << Q(option.hint);
  connect(buttons, &QButtonGroup::idToggled, this, [this, hints](int index, bool checked) {
    if (!checked) return;
    setRestingHint(hints.value(index));
    for (QRadioButton* b : options_) {
      const Qt::FocusPolicy p = b->focusPolicy();
      b->setFocusPolicy(b == option(index) ? Qt::FocusPolicy(p | Qt::TabFocus)
                                           : Qt::FocusPolicy(p & ~Qt::TabFocus));
    }
  });
  setSelected(group.defaultIndex);

  if (!group.captionLabel.empty()) {
    auto* row = new QHBoxLayout;
    captionLabel_ = new QLabel(UnbrokenReference(group.captionText), this);
    captionLabel_->setAccessibleName(Q(group.captionText));
    captionLabel_->setObjectName(Q(group.captionLabel));
    captionLabel_->setWordWrap(true);
    row->addWidget(captionLabel_, 1);
    if (!group.valueLabel.empty())
      row->addWidget(addValueLabel(Q(group.valueLabel), Q(group.captionText)));
    layout->addLayout(row);
  }
}

void OptionGroupBox::setSelected(int index) {
  if (index < 0 || index >= count() || option(index)->isChecked()) return;
  showingSelection_ = true;
  option(index)->setChecked(true);
  showingSelection_ = false;
}

}  // namespace ostrel
