#pragma once

#include <QString>

class QWidget;

namespace ostrel {

enum class SaveAnswer { kSave, kDiscard, kCancel };

// The modal message boxes of the windows, behind a seam so that tests can
// answer them without a real modal loop.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // An exclamation icon and one OK button ("Unacceptable value for Width", "Error").
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
  // No icon, one OK button ("Check printer and try again.", "Print Error").
  virtual void plain(QWidget* parent, const QString& title, const QString& text) = 0;
  // A question with Save, Discard and Cancel ("Save changes?"). A seam that
  // does not answer it cancels, so that nothing is lost.
  virtual SaveAnswer askSave(QWidget* parent, const QString& title, const QString& text);
};

// The real, modal boxes.
class QtMessageBoxes : public MessageBoxes {
 public:
  void warning(QWidget* parent, const QString& title, const QString& text) override;
  void plain(QWidget* parent, const QString& title, const QString& text) override;
  SaveAnswer askSave(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace ostrel
