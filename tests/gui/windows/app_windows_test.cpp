// The title window, the wizard and the map hand over to each other.
#include "gui/windows/app_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/assets/assets.h"
#include "gui/files/assessment_window.h"
#include "gui/windows/map_window.h"
#include "gui/windows/title_window.h"
#include "gui/wizard/form1.h"

using ostrel::AppWindows;

namespace {

template <typename T = QWidget>
T* Find(QWidget& window, const char* name) {
  T* w = window.findChild<T*>(QString::fromLatin1(name));
  if (!w) qFatal("no control %s", name);
  return w;
}

void Click(QWidget& window, const char* name) {
  QTest::mouseClick(Find<QPushButton>(window, name), Qt::LeftButton);
}

}  // namespace

class AppWindowsTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_;

 private slots:
  void initTestCase() {
    InitAssets();
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  // The title window answers the File menu's shortcuts: the wizard shows with
  // a new assessment or the file opened; Open Recent lists the files of the
  // wizard's own menu; a cancelled open stays on the title window.
  void titleWindowOpensFiles() {
    const QString path = settings_.filePath(QStringLiteral("office.ostrel"));
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_EXAMPLES_DIR "/office-building.json"), path));
    AppWindows w;
    w.start();
    QVERIFY(QTest::qWaitForWindowActive(&w.title()));

    // A file dialog cancelled: nothing happens.
    w.files().choosePath = [](bool) { return QString(); };
    QTest::keyClick(&w.title(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.title().isVisible());
    QVERIFY(!w.wizard().isVisible());

    w.files().choosePath = [path](bool) { return path; };
    QTest::keyClick(&w.title(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(w.wizard().isVisible());
    QVERIFY(!w.title().isVisible());
    QCOMPARE(w.files().path(), path);
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 6);

    // Back to the title window from page 1.1, then a new assessment by Ctrl+N.
    Find<QTabWidget>(w.wizard(), "SSTab1")->setCurrentIndex(0);
    Click(w.wizard(), "Command1(0)");
    QTRY_VERIFY(w.title().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&w.title()));
    QTest::keyClick(&w.title(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(w.wizard().isVisible());
    QVERIFY(w.files().path().isEmpty());
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 0);

    // The file again from Open Recent.
    Click(w.wizard(), "Command1(0)");
    QTRY_VERIFY(w.title().isVisible());
    auto* file = Find<QMenu>(w.title(), "FileMenu");
    emit file->aboutToShow();
    auto* recent = Find<QMenu>(w.title(), "RecentMenu");
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(recent->actions().front()->text().endsWith(path));
    recent->actions().front()->trigger();
    QTRY_VERIFY(w.wizard().isVisible());
    QVERIFY(!w.title().isVisible());
    QCOMPARE(w.files().path(), path);
  }

  void startShowsOnlyTheTitleWindow() {
    AppWindows w;
    w.start();
    QVERIFY(w.title().isVisible());
    QVERIFY(!w.wizard().isVisible());
    QVERIFY(!w.map().isVisible());
  }

  // The wizard and the map are built when first needed, not before the title shows.
  void startBuildsOnlyTheTitleWindow() {
    AppWindows w;
    w.start();
    QStringList built;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->parentWidget()) continue;  // a menu of the title window
      built << window->objectName();
    }
    QCOMPARE(built, QStringList{QStringLiteral("Form2")});
    QVERIFY(w.title().isVisible());
  }

  void titleAndWizardTakeTurnsKeepingEveryTypedValue() {
    AppWindows w;
    w.start();
    Click(w.title(), "Command1");
    QTRY_VERIFY(w.wizard().isVisible());
    QVERIFY(!w.title().isVisible());
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 0);
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab5")->currentIndex(), 0);

    auto* width = Find<QLineEdit>(w.wizard(), "Text1(1)");
    width->selectAll();
    QTest::keyClicks(width, "12.5");
    Click(w.wizard(), "Command1(0)");
    QTRY_VERIFY(w.title().isVisible());
    QVERIFY(!w.wizard().isVisible());

    Click(w.title(), "Command1");
    QTRY_VERIFY(w.wizard().isVisible());
    QVERIFY(!w.title().isVisible());
    QCOMPARE(width->text(), QStringLiteral("12.5"));
    QCOMPARE(w.wizard().session().Text1[1], std::string("12.5"));
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 0);
  }

  void theMapOpensBesideTheWizardAndReturnHidesIt() {
    AppWindows w;
    w.start();
    Click(w.title(), "Command1");
    Click(w.wizard(), "Command1(1)");  // zero dimensions are accepted
    Click(w.wizard(), "Command1(5)");
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 2);

    Click(w.wizard(), "Command2");
    QTRY_VERIFY(w.map().isVisible());
    QVERIFY(w.wizard().isVisible());
    const QImage first = w.map().grab().toImage();

    Click(w.map(), "Command1");
    QTRY_VERIFY(!w.map().isVisible());
    QVERIFY(w.wizard().isVisible());
    QCOMPARE(Find<QTabWidget>(w.wizard(), "SSTab1")->currentIndex(), 2);

    Click(w.wizard(), "Command2");
    QTRY_VERIFY(w.map().isVisible());
    QCOMPARE(w.map().grab().toImage(), first);

    // Its markers choose on this wizard's page 3.
    QTest::mouseClick(Find<QRadioButton>(w.wizard(), "Option36(2)"), Qt::LeftButton);
    w.map().clickMap(QPointF(273.93, 355.29));  // Athina
    QCOMPARE(Find<QComboBox>(w.wizard(), "Combo1")->currentText(), QStringLiteral("Attikis"));
  }
};

QTEST_MAIN(AppWindowsTest)
#include "app_windows_test.moc"
