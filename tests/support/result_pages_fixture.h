#pragma once

// The wizard window with the result pages, driven as a user would: clicks on
// the buttons, typing, pointer moves. Printing and message boxes go to stand-ins.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "core/document/document.h"
#include "gui/assets/assets.h"
#include "gui/results/page_printer.h"
#include "gui/results/result_pages.h"
#include "gui/widgets/message_boxes.h"
#include "gui/wizard/form1.h"

namespace ostrel::testing {

struct ShownMessage {
  bool warning;
  QString title;
  QString text;
};

class RecordingBoxes : public MessageBoxes {
 public:
  void warning(QWidget*, const QString& title, const QString& text) override {
    shown.push_back({true, title, text});
  }
  void plain(QWidget*, const QString& title, const QString& text) override {
    shown.push_back({false, title, text});
  }
  std::vector<ShownMessage> shown;
};

// A printer that does what the test says and counts its jobs.
class ScriptedPrinter : public PagePrinter {
 public:
  bool print(const QImage& image) override {
    ++jobs;
    return onPrint ? onPrint(image) : true;
  }
  int jobs = 0;
  std::function<bool(const QImage&)> onPrint;
};

inline QString ReadExample(const QString& name) {
  QFile file(QStringLiteral(OSTREL_EXAMPLES_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

class Wizard {
 public:
  explicit Wizard(std::unique_ptr<PagePrinter> printer = nullptr) {
    InitAssets();
    if (!printer) {
      auto scripted = std::make_unique<ScriptedPrinter>();
      this->printer = scripted.get();
      printer = std::move(scripted);
    }
    form = std::make_unique<Form1>(MakeResultPages(std::move(printer)), &boxes);
    form->show();
    exposed = QTest::qWaitForWindowExposed(form.get());
  }

  template <typename T = QWidget>
  T* find(const QString& name) const {
    return form->findChild<T*>(name);
  }
  QString text(const QString& name) const {
    if (auto* box = find<QLineEdit>(name)) return box->text();
    if (auto* label = find<QLabel>(name)) return label->text();
    return QStringLiteral("<no control %1>").arg(name);
  }

  // The choices, typed texts and scroll positions of an assessment document.
  bool load(const QString& json) {
    const auto error = ApplyDocument(form->session(), json.toStdString());
    form->sync();
    return !error;
  }

  // A click on a visible button, as the user makes it.
  bool click(const QString& name) {
    auto* button = find<QPushButton>(name);
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }
  bool press(int index) { return click(QStringLiteral("Command1(%1)").arg(index)); }

  // "Next >>" from page 1.1 along the path the choices give, up to and
  // including `last` (25: page 7.1, 27: page 7.2, 29: page 7.3).
  bool walkTo(int last) {
    std::vector<int> steps{1};
    if (form->session().record.AdjExists) steps.push_back(3);
    steps.insert(steps.end(), {5, 7, 9});
    if (Selected(form->session(), "Option37") == 0) steps.push_back(11);
    for (int i = 13; i <= last; i += 2) steps.push_back(i);
    for (int step : steps) {
      if (!press(step)) {
        failedStep = step;
        return false;
      }
    }
    return boxes.shown.empty();
  }

  Assessment& record() { return form->session().record; }
  QTabWidget* resultTabs() const { return find<QTabWidget>(QStringLiteral("SSTab4")); }

  RecordingBoxes boxes;
  ScriptedPrinter* printer = nullptr;
  std::unique_ptr<Form1> form;
  bool exposed = false;
  int failedStep = -1;
};

}  // namespace ostrel::testing
