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
  form.press(*FindPage("7.1")->next);
  form.press(*FindPage("7.2")->next);
}

// The page shown by the wizard, in the table of pages.
const Page& Shown(Form1& form) {
  const Page* page = FindPage(CurrentPage(form).toStdString());
  if (!page) qFatal("no page %s", qPrintable(CurrentPage(form)));
  return *page;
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
    QTest::addColumn<QStringList>("presses");  // pages left by "Next >>" before the change
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("endPage");

    QTest::newRow("5: class of LPS")
        << QString::fromLatin1(kOffice) << false << QStringList{} << "Option11" << 4 << "7.2";
    QTest::newRow("5: touch and step measures")
        << QString::fromLatin1(kTwoPowerLines) << false << QStringList{} << "Check2" << 0 << "7.2";
    QTest::newRow("4.1: line protection")
        << QString::fromLatin1(kOffice) << true << QStringList{} << "Option27" << 3 << "7.3";
    QTest::newRow("4.2: second line's height") << QString::fromLatin1(kTwoPowerLines) << true
                                               << QStringList{"4.1"} << "HScroll10" << 15 << "7.3";
    QTest::newRow("4.3: telecommunication line protection")
        << QString::fromLatin1(kOffice) << true << QStringList{"4.1"} << "Option29" << 2 << "7.3";
    QTest::newRow("4.4: other services") << QString::fromLatin1(kOffice) << true
                                         << QStringList{"4.1", "4.3"} << "HScroll2" << 6 << "7.3";
  }

  void backToResultsRecomputes() {
    QFETCH(QString, document);
    QFETCH(bool, serviceLines);
    QFETCH(QStringList, presses);
    QFETCH(QString, key);
    QFETCH(int, value);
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
    for (const QString& page : presses) {
      QCOMPARE(CurrentPage(*w), page);
      QVERIFY(w.press(*Shown(*w).next));
    }

    // A check box is a boolean in the document.
    nlohmann::json change;
    if (key.startsWith(QLatin1String("Check")))
      change[key.toStdString()] = value != 0;
    else
      change[key.toStdString()] = value;
    const QString applied = ApplyPage(*w, change, CurrentPage(*w));
    QVERIFY2(applied.isEmpty(), qPrintable(applied));
    doc.update(change);

    QVERIFY(w.press(*Shown(*w).backToResults));
    QCOMPARE(CurrentPage(*w), endPage);
    QCOMPARE(TabsProblem(*w), QString());
    // "Next >>" on 7.2 fills the service risk page.
    if (endPage == QLatin1String("7.2")) w->press(*FindPage("7.2")->next);
    const QString diff = RecordDifference(w->session().record, Reference(doc).record);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
  }
};

class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // Steps: "Option30(0)" clicks that option; "back:1.1" presses "<< Back" on
  // the page shown and expects page 1.1, "next:2" "Next >>" and page 2. After
  // every step only the current tab of each tab set can be selected.
  void pagesSkippedBothWays_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("no adjacent structure")
        << QStringList{"next:2", "back:1.1", "next:2", "next:3", "back:2", "back:1.1"};
    QTest::newRow("adjacent structure")
        << QStringList{"Option30(0)", "next:1.2", "next:2", "back:1.2", "back:1.1", "next:1.2"};
    QTest::newRow("answer changed back on 1.1")
        << QStringList{"Option30(0)", "next:1.2", "back:1.1", "Option30(1)", "next:2", "back:1.1"};
    QTest::newRow("no second power line") << QStringList{
        "next:2", "next:3", "next:4.1", "next:4.3", "back:4.1", "next:4.3", "next:4.4", "back:4.3"};
    QTest::newRow("second power line")
        << QStringList{"next:2",   "next:3",   "next:4.1", "Option37(0)", "next:4.2",
                       "next:4.3", "back:4.2", "back:4.1", "Option37(1)", "next:4.3"};
    QTest::newRow("back from 5 and 6.1") << QStringList{
        "next:2",   "next:3",   "next:4.1", "next:4.3", "next:4.4", "next:5",   "back:4.4",
        "next:5",   "next:6.1", "back:5",   "next:6.1", "next:6.2", "back:6.1", "next:6.2",
        "next:6.3", "back:6.2", "next:6.3", "next:6.4", "back:6.3", "next:6.4", "next:7.1"};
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
      const Page& shown = Shown(*w);
      QVERIFY2(w.press(parts[0] == QLatin1String("next") ? *shown.next : shown.back),
               qPrintable(step));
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
    QVERIFY(w.press(Button::kNextFromEconomicLoss));
    QCOMPARE(shown(), 5);
    // They stay once there are results, also after going back by "<< Back".
    w->press(Button::kBackFromParameters);
    QVERIFY(w.press(Button::kBackFromEconomicLoss));
    QCOMPARE(shown(), 5);
  }

  void backOnTheFirstPageAsksForTheTitle() {
    Wizard w;
    QSignalSpy title(w.form.get(), &Form1::titleRequested);
    QSignalSpy exit(w.form.get(), &Form1::exitRequested);
    QVERIFY(w.press(Button::kBackToTitle));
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
