// The wizard window walked with the mouse and the keyboard from page 1.1 to the
// results, against the calculator's walk of the same document, and the paths
// between its pages.

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/document/document.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

const char* const kOffice = "examples/office-building.json";
const char* const kTwoPowerLines = "tests/gui/wizard/documents/adjacent-two-power-lines.json";

Session Reference(const nlohmann::json& doc) {
  Evaluation e = Evaluate(doc.dump());
  if (e.error) qWarning("the calculator refuses the document: %s", e.error->c_str());
  return e.session;
}

// The presses of the result pages' own buttons ("Next >>" on 7.1 and 7.2),
// which are built with those pages, go to the window's slot directly.
void ShowResultPages(Form1& form) {
  form.pressCommand1(27);
  form.pressCommand1(29);
}

}  // namespace

class WalkTest : public QObject {
  Q_OBJECT

 private slots:
  void walkGivesTheCalculatorsRecord_data() {
    QTest::addColumn<QString>("document");
    QTest::newRow("office building") << QString::fromLatin1(kOffice);
    QTest::newRow("adjacent structure, two power lines") << QString::fromLatin1(kTwoPowerLines);
  }

  void walkGivesTheCalculatorsRecord() {
    QFETCH(QString, document);
    const nlohmann::json doc = SourceDocument(qPrintable(document));
    Wizard w;
    const QString walk = WalkDocument(*w, doc);
    QVERIFY2(walk.isEmpty(), qPrintable(walk));
    QCOMPARE(CurrentPage(*w), QStringLiteral("7.1"));
    QCOMPARE(w.boxes.shown.size(), std::size_t{0});
    ShowResultPages(*w);
    const QString diff = RecordDifference(w->session().record, Reference(doc).record);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
  }

  // From the results back to an input page, one change there, and "Back to
  // Results": the record is the calculator's for the changed document.
  void backToResultsRecomputes_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>(
        "serviceLines");  // "Back to Service Lines", else "... Protection Measures"
    QTest::addColumn<QList<int>>("presses");  // "Next >>" before the change
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("button");  // Command5 index
    QTest::addColumn<QString>("endPage");

    QTest::newRow("5: class of LPS")
        << QString::fromLatin1(kOffice) << false << QList<int>{} << "Option11" << 4 << 0 << "7.2";
    QTest::newRow("5: touch and step measures") << QString::fromLatin1(kTwoPowerLines) << false
                                                << QList<int>{} << "Check2" << 0 << 0 << "7.2";
    QTest::newRow("4.1: line protection")
        << QString::fromLatin1(kOffice) << true << QList<int>{} << "Option27" << 3 << 1 << "7.3";
    QTest::newRow("4.2: second line's height") << QString::fromLatin1(kTwoPowerLines) << true
                                               << QList<int>{9} << "HScroll10" << 15 << 2 << "7.3";
    QTest::newRow("4.3: telecommunication line protection")
        << QString::fromLatin1(kOffice) << true << QList<int>{9} << "Option29" << 2 << 3 << "7.3";
    QTest::newRow("4.4: other services") << QString::fromLatin1(kOffice) << true
                                         << QList<int>{9, 13} << "HScroll2" << 6 << 4 << "7.3";
  }

  void backToResultsRecomputes() {
    QFETCH(QString, document);
    QFETCH(bool, serviceLines);
    QFETCH(QList<int>, presses);
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(int, button);
    QFETCH(QString, endPage);

    nlohmann::json doc = SourceDocument(qPrintable(document));
    Wizard w;
    const QString walk = WalkDocument(*w, doc);
    QVERIFY2(walk.isEmpty(), qPrintable(walk));
    ShowResultPages(*w);

    // The buttons of the result pages are built with those pages; these are
    // the presses they run.
    if (serviceLines) {
      w->press(Button::kBackToServiceLines);
      QCOMPARE(CurrentPage(*w), QStringLiteral("4.1"));
    } else {
      w->press(Button::kBackToProtection);
      QCOMPARE(CurrentPage(*w), QStringLiteral("5"));
    }
    QCOMPARE(TabsProblem(*w), QString());
    for (int press : presses) QVERIFY(Press(w.form.get(), press));

    // A check box is a boolean in the document.
    nlohmann::json change;
    if (key.startsWith(QLatin1String("Check")))
      change[key.toStdString()] = value != 0;
    else
      change[key.toStdString()] = value;
    const QString applied = ApplyPage(*w, change, CurrentPage(*w));
    QVERIFY2(applied.isEmpty(), qPrintable(applied));
    doc.update(change);

    QVERIFY(Click(w.form.get(), QStringLiteral("Command5(%1)").arg(button)));
    QCOMPARE(CurrentPage(*w), endPage);
    QCOMPARE(TabsProblem(*w), QString());
    // "Next >>" on 7.2 fills the service risk page.
    if (endPage == QLatin1String("7.2")) w->pressCommand1(29);
    const QString diff = RecordDifference(w->session().record, Reference(doc).record);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
  }
};

class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // Steps: "Option30(0)" clicks that option; "4:1.1" presses Command1(4) and
  // expects page 1.1. After every step only the current tab of each tab set
  // can be selected.
  void pagesSkippedBothWays_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("no adjacent structure")
        << QStringList{"1:2", "4:1.1", "1:2", "5:3", "6:2", "4:1.1"};
    QTest::newRow("adjacent structure")
        << QStringList{"Option30(0)", "1:1.2", "3:2", "4:1.2", "2:1.1", "1:1.2"};
    QTest::newRow("answer changed back on 1.1")
        << QStringList{"Option30(0)", "1:1.2", "2:1.1", "Option30(1)", "1:2", "4:1.1"};
    QTest::newRow("no second power line")
        << QStringList{"1:2", "5:3", "7:4.1", "9:4.3", "12:4.1", "9:4.3", "13:4.4", "14:4.3"};
    QTest::newRow("second power line")
        << QStringList{"1:2",    "5:3",    "7:4.1",  "Option37(0)", "9:4.2",
                       "11:4.3", "12:4.2", "10:4.1", "Option37(1)", "9:4.3"};
    QTest::newRow("back from 5 and 6.1")
        << QStringList{"1:2",    "5:3",    "7:4.1",  "9:4.3",  "13:4.4", "15:5",   "16:4.4",
                       "15:5",   "17:6.1", "18:5",   "17:6.1", "19:6.2", "20:6.1", "19:6.2",
                       "21:6.3", "22:6.2", "21:6.3", "23:6.4", "24:6.3", "23:6.4", "25:7.1"};
  }

  void pagesSkippedBothWays() {
    QFETCH(QStringList, steps);
    Wizard w;
    QCOMPARE(CurrentPage(*w), QStringLiteral("1.1"));
    QCOMPARE(TabsProblem(*w), QString());
    for (const QString& step : steps) {
      if (step.startsWith(QLatin1String("Option"))) {
        QVERIFY2(Click(w.form.get(), step), qPrintable(step));
        continue;
      }
      const QStringList parts = step.split(QLatin1Char(':'));
      QVERIFY2(Press(w.form.get(), parts[0].toInt()), qPrintable(step));
      QCOMPARE(CurrentPage(*w), parts[1]);
      QVERIFY2(TabsProblem(*w).isEmpty(), qPrintable(step + QLatin1Char(' ') + TabsProblem(*w)));
    }
  }

  // A disabled tab does not open, neither by a click on it nor by Ctrl+Tab.
  void otherTabsCannotBeChosen() {
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("3")).isEmpty());
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QTabBar* bar = tabs->tabBar();
    for (int tab : {0, 1, 3, 6}) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      QCOMPARE(tabs->currentIndex(), 2);
    }
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(TabsProblem(*w), QString());
  }

  void backToResultsShownFromTheFirstResults() {
    Wizard w;
    const auto shown = [&w] {
      int n = 0;
      for (int i = 0; i < 5; ++i) {
        n += !w->findChild<QWidget*>(QStringLiteral("Command5(%1)").arg(i))->isHidden();
      }
      return n;
    };
    QVERIFY(WalkTo(*w, QStringLiteral("6.4")).isEmpty());
    QCOMPARE(shown(), 0);
    QVERIFY(Press(w.form.get(), 25));
    QCOMPARE(shown(), 5);
    // They stay once there are results, also after going back by "<< Back".
    w->pressCommand1(26);
    QVERIFY(Press(w.form.get(), 24));
    QCOMPARE(shown(), 5);
  }

  void backOnTheFirstPageAsksForTheTitle() {
    Wizard w;
    QSignalSpy title(w.form.get(), &Form1::titleRequested);
    QSignalSpy exit(w.form.get(), &Form1::exitRequested);
    QVERIFY(Press(w.form.get(), 0));
    QCOMPARE(title.count(), 1);
    QCOMPARE(exit.count(), 0);
    QCOMPARE(CurrentPage(*w), QStringLiteral("1.1"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    WalkTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  {
    NavigationTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  return failed;
}

#include "form1_walk_test.moc"
