#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace ostrel {

// The title window "Form2", the first window the user meets: the title, a
// picture of lightning over a city at night, and the button that opens the
// wizard. It reads and writes nothing of the assessment; its File menu (New,
// Open..., Open Recent, Quit, with the wizard's shortcuts) asks for it.
class TitleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TitleWindow(QWidget* parent = nullptr);

  // The files "Open Recent" lists, asked each time it opens.
  std::function<QStringList()> recentFiles;

 signals:
  // File > New (Ctrl+N), Open... (Ctrl+O) and a file of Open Recent; the
  // receiver shows the wizard once the assessment is there.
  void newRequested();
  void openRequested();
  void openRecentRequested(const QString& path);
  // "IEC 62305-2:2006 International Standard" was pressed; the window has
  // already hidden itself, so the receiver only shows the wizard.
  void openWizard();
  // The user closed the window through its frame.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void rebuildRecentMenu();

  QMenu* recentMenu_;
  QLabel* label6_;
  QLabel* image1_;
  QPushButton* command1_;
};

}  // namespace ostrel
