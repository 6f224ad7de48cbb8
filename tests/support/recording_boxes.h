#pragma once

#include <QString>
#include <vector>

#include "gui/widgets/message_boxes.h"

namespace ostrel::ui_test {

// Answers the message boxes without a modal loop and keeps what they showed.
class RecordingBoxes : public MessageBoxes {
 public:
  struct Shown {
    QString kind;  // "warning" or "plain"
    QString title;
    QString text;
  };
  void warning(QWidget*, const QString& title, const QString& text) override {
    shown.push_back({QStringLiteral("warning"), title, text});
  }
  void plain(QWidget*, const QString& title, const QString& text) override {
    shown.push_back({QStringLiteral("plain"), title, text});
  }
  std::vector<Shown> shown;
};

}  // namespace ostrel::ui_test
