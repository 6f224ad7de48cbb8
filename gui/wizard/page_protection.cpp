#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/catalogue/option_group.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/option_group_box.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// The measures against touch and step voltages: check boxes, not options.
HintFrame* TouchAndStepFrame(Form1& form, QWidget* page) {
  const catalogue::CheckFrame& f = catalogue::TouchAndStepFrame();
  auto* frame = new HintFrame(Q(f.frame), Q(f.frameCaption), page);
  auto* layout = new QVBoxLayout(frame);
  const auto checks = catalogue::TouchAndStepChecks();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const catalogue::CheckBox& c = checks[i];
    // Ticked or not as the session says, at the form's first sync.
    auto* check = new QCheckBox(Q(c.caption), frame);
    check->setObjectName(Q(c.control));
    check->setAccessibleName(Q(c.caption));
    frame->addHinted(check, Q(c.hint));
    layout->addWidget(check);
    const int index = static_cast<int>(i);
    // Toggled, not clicked: an assistive tool's Toggle action counts as a click.
    QObject::connect(check, &QCheckBox::toggled, &form, [&form, index](bool ticked) {
      if (!form.syncing()) form.setTouchAndStepCheck(index, ticked);
    });
  }
  auto* row = new QHBoxLayout;
  auto* caption = form.addLabel(Q(f.captionLabel), UnbrokenReference(f.captionText), frame);
  caption->setAccessibleName(Q(f.captionText));
  caption->setWordWrap(true);
  row->addWidget(caption, 1);
  row->addWidget(frame->addValueLabel(Q(f.valueLabel), Q(f.captionText)));
  layout->addLayout(row);
  return frame;
}

}  // namespace

void BuildProtectionPage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->addWidget(form.addGroup("Option12", page), 0, 0);  // fire protection
  layout->addWidget(form.addGroup("Option11", page), 0, 1);  // class of LPS
  layout->addWidget(form.addGroup("Option13", page), 0, 2);  // SPD
  layout->addWidget(form.addGroup("Option26", page), 1, 0);  // type of surface
  layout->addWidget(TouchAndStepFrame(form, page), 1, 1, 1, 2);
  layout->setRowStretch(2, 1);
  layout->addWidget(form.addNavigation(Button::kBackFromProtection, Button::kNextFromProtection,
                                       Button::kBackToResultsFromProtection, page),
                    3, 0, 1, 3);
}

}  // namespace ostrel
