#include "gui/widgets/hint_frame.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace ostrel {

HintFrame::HintFrame(const QString& objectName, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(objectName);
  setAccessibleName(caption);
  setMouseTracking(true);
}

QLabel* HintFrame::addValueLabel(const QString& name, const QString& accessibleName) {
  valueLabel_ = new QLabel(this);
  valueLabel_->setObjectName(name);
  valueName_ = accessibleName;
  valueLabel_->setAccessibleName(accessibleName);
  valueLabel_->setMinimumWidth(48);
  QFont bold = valueLabel_->font();
  bold.setBold(true);
  valueLabel_->setFont(bold);
  showHint(resting_);
  return valueLabel_;
}

void HintFrame::addHinted(QWidget* control, const QString& hint) {
  hints_[control] = hint;
  // The same value for keyboard and hover users who never cross the frame's label.
  control->setToolTip(hint);
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

void HintFrame::setRestingHint(const QString& hint) {
  resting_ = hint;
  if (!hovered_) showHint(resting_);
}

void HintFrame::showHint(const QString& hint) {
  if (!valueLabel_) return;
  valueLabel_->setText(hint);
  // A screen reader reads a label's name, not its text: the value goes into the name.
  valueLabel_->setAccessibleName(hint.isEmpty() ? valueName_
                                                : valueName_ + QStringLiteral(": ") + hint);
}

void HintFrame::rest() {
  hovered_ = nullptr;
  showHint(resting_);
}

void HintFrame::mouseMoveEvent(QMouseEvent* event) {
  // Between or around the options: the hint no longer applies.
  if (!hints_.count(childAt(event->position().toPoint()))) rest();
  QGroupBox::mouseMoveEvent(event);
}

void HintFrame::leaveEvent(QEvent* event) {
  rest();
  QGroupBox::leaveEvent(event);
}

bool HintFrame::eventFilter(QObject* watched, QEvent* event) {
  const auto it = hints_.find(watched);
  if (it != hints_.end()) {
    switch (event->type()) {
      case QEvent::Enter:
        hovered_ = watched;
        showHint(it->second);
        break;
      case QEvent::MouseMove:
        hovered_ = watched;
        showHint(it->second);
        // Without a button held the move means nothing more to the option; keeping
        // it from the frame keeps the frame from clearing the hint again.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return true;
        break;
      case QEvent::Leave:
        if (hovered_ == watched) rest();
        break;
      default:
        break;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace ostrel
