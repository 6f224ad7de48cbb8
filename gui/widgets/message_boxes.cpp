#include "gui/widgets/message_boxes.h"

#include <QMessageBox>

namespace ostrel {

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void QtMessageBoxes::plain(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace ostrel
