#pragma once

#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace ostrel {

// The title window "Form2", the first window the user meets: the title, a
// picture of lightning over a city at night, and the button that opens the
// wizard. It reads and writes nothing of the assessment.
class TitleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TitleWindow(QWidget* parent = nullptr);

 signals:
  // "IEC 62305-2:2006 International Standard" was pressed; the window has
  // already hidden itself, so the receiver only shows the wizard.
  void openWizard();
  // The user closed the window through its frame.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label6_;
  QLabel* image1_;
  QPushButton* command1_;
};

}  // namespace ostrel
