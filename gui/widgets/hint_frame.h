#pragma once

#include <QGroupBox>
#include <QPointer>
#include <QString>
#include <map>

class QLabel;

namespace ostrel {

// A captioned frame whose value label shows the value behind the control under
// the pointer while the pointer is over it, and otherwise the frame's resting
// value (an option frame's chosen option).
class HintFrame : public QGroupBox {
  Q_OBJECT
 public:
  HintFrame(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

  // The value label ("Label25(3)"); nullptr for a frame without hints.
  QLabel* valueLabel() const { return valueLabel_; }
  // Makes the frame's value label: bold, named `name`, read as `accessibleName`
  // and the value shown; the caller places it.
  QLabel* addValueLabel(const QString& name, const QString& accessibleName);

  // Pointer moves over `control` show `hint` in the value label.
  void addHinted(QWidget* control, const QString& hint);
  // The value shown while the pointer is over no hinted control; empty at first.
  void setRestingHint(const QString& hint);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showHint(const QString& hint);
  void rest();

  QLabel* valueLabel_ = nullptr;
  QString valueName_;
  QString resting_;
  QPointer<QObject> hovered_;  // the hinted control under the pointer
  std::map<QObject*, QString> hints_;
};

}  // namespace ostrel
