#pragma once

#include <QPointF>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ostrel {

class Form1;

// The map window "Form3": the flash density classes of the Greek counties on a
// map of Greece, an aid for typing Ng or Td on page 3. "Return" hides it; shown
// again it is as it was. Made smaller than the map, it scrolls, with "Return"
// kept in its lower left corner.
//
// A click on a county's marker chooses that county on page 3 of `wizard`, as
// the county list does, while page 3 is shown with the county list as the
// source of Ng; otherwise the window says what to do first and changes nothing.
class MapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MapWindow(Form1* wizard = nullptr, QWidget* parent = nullptr);

  // A click on the map at `point`, in the map's own pixels.
  void clickMap(QPointF point);
  // What the last click on a marker did or why it did nothing; empty before one.
  QString status() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The county's class and Ng, and whether a click can take it now.
  QString describe(int county) const;
  bool canChoose() const;
  void placeOverlays();

  Form1* wizard_;
  QScrollArea* area_;
  QLabel* image1_;
  QLabel* status_;
  QPushButton* command1_;
};

}  // namespace ostrel
