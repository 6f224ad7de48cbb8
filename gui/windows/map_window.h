#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace ostrel {

// The map window "Form3": the flash density classes of the Greek counties on a
// map of Greece, an aid for typing Ng or Td on page 3. "Return" hides it; shown
// again it is as it was. It reads and writes nothing of the assessment.
class MapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MapWindow(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* image1_;
  QPushButton* command1_;
};

}  // namespace ostrel
