#include "gui/widgets/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>

namespace ostrel {

namespace {

// Message texts carry names and keys from files ("unknown key <b>..."): they
// are shown as they stand, never as rich text with live links or pictures.
void ShowAsPlainText(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
}

}  // namespace

SaveAnswer MessageBoxes::askSave(QWidget*, const QString&, const QString&) {
  return SaveAnswer::kCancel;
}

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  ShowAsPlainText(box);
  box.exec();
}

void QtMessageBoxes::plain(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  ShowAsPlainText(box);
  box.exec();
}

SaveAnswer QtMessageBoxes::askSave(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  ShowAsPlainText(box);
  box.setDefaultButton(QMessageBox::Save);
  // Alt+S, Alt+D and Alt+C answer it; a screen reader still reads the plain words.
  const std::pair<QMessageBox::StandardButton, const char*> keys[] = {
      {QMessageBox::Save, "&Save"},
      {QMessageBox::Discard, "&Discard"},
      {QMessageBox::Cancel, "&Cancel"}};
  for (const auto& [which, text] : keys) {
    QAbstractButton* button = box.button(which);
    button->setText(QString::fromLatin1(text));
    button->setAccessibleName(QString::fromLatin1(text).remove(QLatin1Char('&')));
  }
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::kSave;
    case QMessageBox::Discard:
      return SaveAnswer::kDiscard;
    default:
      return SaveAnswer::kCancel;
  }
}

}  // namespace ostrel
