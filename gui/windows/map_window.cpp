#include "gui/windows/map_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "gui/assets/assets.h"

namespace ostrel {

namespace {

// The window is as large as the map, which fills it.
constexpr int kWidth = 641;
constexpr int kHeight = 739;

}  // namespace

MapWindow::MapWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("Form3");
  setWindowTitle("Isokeraunic map of Greece");
  setFixedSize(kWidth, kHeight);

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setAccessibleName("Ground flash density classes of the Greek counties");
  image1_->setPixmap(QPixmap(ostrel::assets::kMapGreece));
  image1_->setGeometry(0, 0, kWidth, kHeight);

  // Over the open sea in the lower left corner of the map.
  command1_ = new QPushButton("Return", this);
  command1_->setObjectName("Command1");
  command1_->setAccessibleName("Return");
  command1_->setGeometry(16, kHeight - 16 - 32, 100, 32);
  connect(command1_, &QPushButton::clicked, this, &QWidget::hide);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape both mean "Return": back to the wizard.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    command1_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ostrel
