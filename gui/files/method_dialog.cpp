#include "gui/files/method_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/method/method_rules.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/fit_to_screen.h"

namespace ostrel {

std::optional<Method> EditMethod(QWidget* parent, const Method& method) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("MethodDialog"));
  dialog.setWindowTitle(QStringLiteral("Method"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(
      QStringLiteral("IEC 62305-2:2006. Where the original program reads the method otherwise "
                     "than the standard's text, choose the reading; every variant of the file "
                     "is computed by the same rules."),
      &dialog);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  std::vector<QButtonGroup*> groups;
  for (const MethodRule& rule : MethodRules()) {
    auto* box = new QGroupBox(Q(rule.caption), &dialog);
    box->setObjectName(Q(rule.name));
    auto* rows = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < rule.readings.size(); ++i) {
      const RuleReading& reading = rule.readings[i];
      const QString title = i == 0 ? QStringLiteral("Original program (%1)").arg(Q(reading.name))
                                   : QStringLiteral("Standard's text (%1)").arg(Q(reading.name));
      auto* choice = new QRadioButton(title, box);
      choice->setObjectName(Q(rule.name) + QLatin1Char('.') + Q(reading.name));
      choice->setAccessibleDescription(Q(reading.sentence));
      choice->setChecked(rule.get(method) == static_cast<int>(i));
      group->addButton(choice, static_cast<int>(i));
      rows->addWidget(choice);
      auto* sentence = new QLabel(Q(reading.sentence), box);
      sentence->setWordWrap(true);
      sentence->setTextFormat(Qt::PlainText);
      sentence->setContentsMargins(24, 0, 0, 4);
      sentence->setBuddy(choice);
      rows->addWidget(sentence);
    }
    groups.push_back(group);
    layout->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.setMinimumWidth(560);
  FitToScreen(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  Method chosen = method;
  const auto rules = MethodRules();
  for (std::size_t r = 0; r < rules.size(); ++r) rules[r].set(chosen, groups[r]->checkedId());
  return chosen;
}

}  // namespace ostrel
