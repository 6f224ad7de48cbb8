#pragma once

#include <QGroupBox>
#include <QString>
#include <map>

class QLabel;

namespace ostrel {

// A captioned frame whose value label shows the value behind the control under
// the pointer, and is emptied when the pointer moves over the bare frame.
class HintFrame : public QGroupBox {
  Q_OBJECT
 public:
  HintFrame(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

  // The value label ("Label25(3)"), empty at start; nullptr for a frame without hints.
  QLabel* valueLabel() const { return valueLabel_; }
  // Makes the frame's value label: bold, named `name`, read as `accessibleName`
  // and the value shown; the caller places it.
  QLabel* addValueLabel(const QString& name, const QString& accessibleName);

  // Pointer moves over `control` show `hint` in the value label.
  void addHinted(QWidget* control, const QString& hint);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showHint(const QString& hint);

  QLabel* valueLabel_ = nullptr;
  QString valueName_;
  std::map<QObject*, QString> hints_;
};

}  // namespace ostrel
