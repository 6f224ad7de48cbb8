// The real message boxes show a file's text as it stands: markup from a
// hostile file is neither rendered nor made into a live link.
#include "gui/widgets/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const QString kHostile = QStringLiteral(
    "\"Project\": unknown key \"<img src=/tmp/x.png> <b>BOLD</b> "
    "<a href=file:///etc/passwd>click me</a>\"");

// Opens one box, reads what its text label would show, and closes it.
struct Seen {
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  bool opened = false;
};

// Whatever it finds, the box is closed, so that a failing case fails at once.

Seen Open(const std::function<void()>& show) {
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.opened = true;
    seen.format = box->textFormat();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      seen.format = label->textFormat();
      seen.text = label->text();
    }
    box->reject();
  });
  show();
  return seen;
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT
 private slots:
  void fileTextIsShownAsPlainText_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("warning") << 0;
    QTest::newRow("plain") << 1;
    QTest::newRow("save question") << 2;
  }
  void fileTextIsShownAsPlainText() {
    QFETCH(int, kind);
    ostrel::QtMessageBoxes boxes;
    const Seen seen = Open([&] {
      if (kind == 0) boxes.warning(nullptr, QStringLiteral("Error"), kHostile);
      if (kind == 1) boxes.plain(nullptr, QStringLiteral("Error"), kHostile);
      if (kind == 2) boxes.askSave(nullptr, QStringLiteral("Ostrel"), kHostile);
    });
    QVERIFY(seen.opened);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, kHostile);
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
