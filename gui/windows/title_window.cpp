#include "gui/windows/title_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "gui/assets/assets.h"

namespace ostrel {

namespace {

constexpr int kWidth = 714;  // 10710 x 8880 twips at 15 twips a pixel
constexpr int kHeight = 592;
constexpr int kPictureWidth = 400;  // 6000 x 4500 twips
constexpr int kPictureHeight = 300;

}  // namespace

TitleWindow::TitleWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("Form2");
  setWindowTitle("Ostrel");
  setFixedSize(kWidth, kHeight);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);
  setAutoFillBackground(true);

  const int left = (kWidth - kPictureWidth) / 2;

  label6_ = new QLabel("Ostrel", this);
  label6_->setObjectName("Label6");
  label6_->setAccessibleName("Ostrel");
  label6_->setAlignment(Qt::AlignCenter);
  QFont titleFont = label6_->font();
  titleFont.setPointSize(18);
  titleFont.setBold(true);
  label6_->setFont(titleFont);
  label6_->setStyleSheet(
      "QLabel { background-color: #000080; color: #FFFFFF; border: 2px solid #000000; }");
  label6_->setGeometry(left, 56, kPictureWidth, 60);

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setAccessibleName("Lightning over a city at night");
  image1_->setPixmap(QPixmap(ostrel::assets::kTitle));
  image1_->setGeometry(left, 136, kPictureWidth, kPictureHeight);

  command1_ = new QPushButton("IEC 62305-2:2006 International Standard", this);
  command1_->setObjectName("Command1");
  command1_->setAccessibleName("IEC 62305-2:2006 International Standard");
  QFont bold = command1_->font();
  bold.setBold(true);
  command1_->setFont(bold);
  command1_->setIcon(QIcon(QPixmap(ostrel::assets::kTitleButton)));
  command1_->setIconSize(QSize(32, 32));
  command1_->setGeometry(left, 472, kPictureWidth, 64);
  connect(command1_, &QPushButton::clicked, this, [this] {
    hide();
    emit openWizard();
  });
}

void TitleWindow::keyPressEvent(QKeyEvent* event) {
  // Enter opens the wizard, as the one button does; Escape closes the window.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      command1_->click();
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TitleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace ostrel
