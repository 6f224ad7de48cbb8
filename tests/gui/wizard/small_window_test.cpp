// The wizard on a 1024 x 600 screen: every page scrolls where it does not fit,
// and every control on it can be brought into view whole.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "gui/windows/app_windows.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

bool IsControl(QWidget* w) {
  if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
      qobject_cast<QComboBox*>(w))
    return true;
  if (auto* bar = qobject_cast<QScrollBar*>(w)) return !bar->objectName().isEmpty();
  if (auto* label = qobject_cast<QLabel*>(w)) return !label->text().isEmpty();
  return false;
}

// Every page of a tab set and of the tab sets nested in it, shown in turn.
void ForEachPage(QTabWidget* tabs, const QString& prefix, const std::function<void(QString)>& f) {
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setTabEnabled(i, true);
    tabs->setCurrentIndex(i);
    const QString page =
        prefix.isEmpty() ? QString::number(i + 1) : prefix + "." + QString::number(i + 1);
    auto* nested = tabs->widget(i)->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (nested) {
      ForEachPage(nested, page, f);
    } else {
      f(page);
    }
  }
}

}  // namespace

class SmallWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlOfEveryPageIsReachableAt1024x600() {
    RecordingBoxes boxes;
    AppWindows app(&boxes);
    Form1& form = app.wizard();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The example walked to its results, so that the result pages hold them.
    // With the result pages every tab opens once the results exist, which the
    // walk's check of the tab sets reports; the walk itself is complete.
    const QString walk = WalkDocument(form, SourceDocument("examples/office-building.json"));
    QVERIFY2(walk.isEmpty() || walk.startsWith("after page 6.4"), qPrintable(walk));
    QCOMPARE(CurrentPage(form), QStringLiteral("7.1"));
    form.resize(1024, 600);
    QTRY_COMPARE(form.size(), QSize(1024, 600));

    auto* area = form.findChild<QScrollArea*>("PageScroll");
    QVERIFY(area);
    // The menu bar stays in place above the pages, whatever they scroll.
    if (auto* menu = form.findChild<QMenuBar*>()) QVERIFY(!area->isAncestorOf(menu));

    int checked = 0;
    ForEachPage(form.findChild<QTabWidget*>("SSTab1"), QString(), [&](const QString& page) {
      form.layout()->activate();
      QCoreApplication::processEvents();
      const QRect view = area->viewport()->rect();
      for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !IsControl(w)) continue;
        const QString what = page + " " + w->objectName() + " " + w->metaObject()->className();
        // Nothing cut short by the layout, nothing outside its own frame. A
        // width fixed by its page (the result pages' display boxes, sized for
        // their digits) is no cut of the layout's.
        const bool fixedWidth = w->minimumWidth() == w->maximumWidth();
        QVERIFY2(fixedWidth || w->width() >= w->minimumSizeHint().width() ||
                     w->minimumSizeHint().width() <= 0,
                 qPrintable(what + " narrower than it needs"));
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(what + " outside its frame"));
        // What the control shows: its own size, or what its text needs where
        // the layout stretches it wider.
        const QRect shown(w->mapTo(area->widget(), QPoint(0, 0)),
                          w->size().boundedTo(w->sizeHint().expandedTo(QSize(1, 1))));
        area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 1,
                            shown.height() / 2 + 1);
        const QRect at(area->widget()->mapTo(area->viewport(), shown.topLeft()), shown.size());
        QVERIFY2(view.contains(at), qPrintable(what + QString(" cannot be brought into view: %1,%2 "
                                                              "%3x%4 in %5x%6")
                                                          .arg(at.x())
                                                          .arg(at.y())
                                                          .arg(at.width())
                                                          .arg(at.height())
                                                          .arg(view.width())
                                                          .arg(view.height())));
        ++checked;
      }
    });
    QVERIFY(checked > 100);
  }
};

QTEST_MAIN(SmallWindowTest)
#include "small_window_test.moc"
