// Typed dimensions, areas, Ng and Td: what "Next >>" accepts, the warning it
// shows for what it refuses, and what it has stored by then.

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

double Field(const Form1& form, const QString& name) {
  return form.session().record.**DoubleField(name.toStdString());
}

// "Wb=5" as the field's name and value.
std::pair<QString, double> Assignment(const QString& text) {
  return {text.section(QLatin1Char('='), 0, 0), text.section(QLatin1Char('='), 1).toDouble()};
}

}  // namespace

class ChecksTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test run, so the German default that decimalCommaLocale and typedLineValues
  // set before building their Wizard does not carry over into later tests.
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  // Each row: the steps up to "Next >>" (typing included), the
  // warning, the fields stored before the refused box, the fields it keeps,
  // and the box to correct so that the press passes.
  void refusedValueEndsThePress_data() {
    // Each row's steps go to Steps unchanged; the name in refusedBox is looked up with
    // Find<QLineEdit> and later typed over with "1".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("refusedBox");

    // Length 20 and height 5 are valid here, yet stored is empty: the refusal of the width ends
    // the press before anything is written, so Lb and Hb keep their earlier values too.
    QTest::newRow("negative width")
        << QStringList{"type:Text1(1)=-1", "type:Text1(2)=20", "type:Text1(0)=5"}
        << "Unacceptable value for Width" << QStringList{} << QStringList{"Wb", "Lb", "Hb", "Adb"}
        << "Text1(1)";
    // Wb=5 appears among the stored fields, so the boxes before the refused one are written as
    // they are read. The refused Length and every field after it stay as they were.
    QTest::newRow("letters as length after a width")
        << QStringList{"type:Text1(1)=5", "type:Text1(2)=abc"} << "Unacceptable value for Length"
        << QStringList{"Wb=5"} << QStringList{"Lb", "Hb", "Adb", "Am"} << "Text1(2)";
    // An empty box is refused like letters: "Unacceptable value for Height" with width and length
    // already stored.
    QTest::newRow("empty height") << QStringList{"type:Text1(1)=5", "type:Text1(2)=6",
                                                 "type:Text1(0)="}
                                  << "Unacceptable value for Height" << QStringList{"Wb=5", "Lb=6"}
                                  << QStringList{"Hb", "Adb"} << "Text1(0)";
    QTest::newRow("adjacent answered, width refused")
        << QStringList{"Option30(0)", "type:Text1(1)=abc"} << "Unacceptable value for Width"
        << QStringList{} << QStringList{"Wb", "Adb"} << "Text1(1)";
    // With the shape chosen by Option99(2), the diameter box Text1(5) is read into Db before the
    // height is refused.
    QTest::newRow("cylinder with letters as height")
        << QStringList{"Option99(2)", "type:Text1(5)=7", "type:Text1(0)=abc"}
        << "Unacceptable value for Height" << QStringList{"Db=7"} << QStringList{"Hb", "Adb"}
        << "Text1(0)";
    QTest::newRow("gabled roof, Height2 refused")
        << QStringList{"Option99(1)", "type:Text1(1)=10", "type:Text1(2)=20", "type:Text1(3)=5",
                       "type:Text1(4)=x"}
        << "Unacceptable value for Height2" << QStringList{"Wb=10", "Lb=20", "H1b=5"}
        << QStringList{"H2b", "Adb"} << "Text1(4)";
    // Adb=1500 is stored from Text1(6) while Am keeps its value because -3 is refused.
    QTest::newRow("complex shape, negative Am")
        << QStringList{"Option99(3)", "type:Text1(6)=1500", "type:Text1(7)=-3"}
        << "Unacceptable value for Am" << QStringList{"Adb=1500"} << QStringList{"Am"}
        << "Text1(7)";
    // These rows start on page 1.2, whose boxes are the Text28 array and whose fields end in "a"
    // (Wa, La, H1a, Ada) rather than "b".
    QTest::newRow("complex adjacent structure, empty Ad/a")
        << QStringList{"page:1.2", "Option34(3)", "type:Text28(6)="}
        << "Unacceptable value for Ad/a" << QStringList{} << QStringList{"Ada"} << "Text28(6)";
    QTest::newRow("adjacent gabled roof, Height1 refused")
        << QStringList{"page:1.2", "Option34(1)", "type:Text28(1)=8", "type:Text28(2)=9",
                       "type:Text28(3)=-0.5"}
        << "Unacceptable value for Height1" << QStringList{"Wa=8", "La=9"}
        << QStringList{"H1a", "Ada"} << "Text28(3)";
    QTest::newRow("Ng in letters")
        << QStringList{"page:3", "type:Text6=abc"} << "Unacceptable value for Ng" << QStringList{}
        << QStringList{"Ng", "Td"} << "Text6";
    // Option36(1) is chosen before Td is typed. Both Ng and Td must keep their values when the Td
    // box is refused.
    QTest::newRow("negative Td") << QStringList{"page:3", "Option36(1)", "type:Text7=-1"}
                                 << "Unacceptable value for Td" << QStringList{}
                                 << QStringList{"Ng", "Td"} << "Text7";
  }

  // Snapshots the page, the record and the refused box's text, then presses that page's "Next >>".
  // It checks that one warning was shown, the page and the box text did not change, the listed
  // fields were stored, and the rest still match the snapshot.
  void refusedValueEndsThePress() {
    QFETCH(QStringList, steps);
    QFETCH(QString, warning);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, kept);
    QFETCH(QString, refusedBox);

    Wizard w;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString page = CurrentPage(*w);
    // A copy of the record taken before the press; the kept fields are compared against it at the
    // end.
    const Assessment before = w->session().record;
    auto* box = Find<QLineEdit>(w.form.get(), refusedBox);
    QVERIFY(box);
    // Saved so the test can show that the refused press leaves the typed text as it was.
    const QString refusedText = box->text();

    // "Next >>" on the page the steps end on.
    const Page* shown = FindPage(page.toStdString());
    // Both the page and its next button must exist, because shown->next is dereferenced on the
    // following line.
    QVERIFY(shown && shown->next);
    const Button press = *shown->next;
    QVERIFY(w.press(press));
    // w.boxes.shown records each message box with its kind, title and text; exactly one must
    // follow a refused press.
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QCOMPARE(w.boxes.shown[0].kind, QStringLiteral("warning"));
    QCOMPARE(w.boxes.shown[0].title, QStringLiteral("Error"));
    QCOMPARE(w.boxes.shown[0].text, warning);
    QCOMPARE(CurrentPage(*w), page);
    // TabsProblem returning an empty string is required after the refusal, as it is for every row.
    QCOMPARE(TabsProblem(*w), QString());
    QCOMPARE(box->text(), refusedText);
    for (const QString& s : stored) {
      const auto [name, value] = Assignment(s);
      QCOMPARE(Field(*w, name), value);
    }
    // These comparisons prove no partial write: fields at and after the refused box equal their
    // values from before the press.
    for (const QString& name : kept) {
      QCOMPARE(Field(*w, name), before.**DoubleField(name.toStdString()));
    }

    // Corrected, the same press passes and leaves the page.
    QVERIFY(Type(w.form.get(), refusedBox, QStringLiteral("1")));
    QVERIFY(w.press(press));
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QVERIFY(CurrentPage(*w) != page);
  }

  // Boxes of the shapes not chosen are neither read nor checked.
  void boxesOfOtherShapesAreNotRead() {
    Wizard w;
    // An invalid width (-7) and letters in Text1(6) are typed under other shapes before
    // Option99(2) is chosen last. The run must still show no box and store Db=4 and Hb=9, so only
    // the chosen shape's boxes are read.
    const QString failed = Steps(*w, {"type:Text1(1)=-7", "Option99(3)", "type:Text1(6)=abc",
                                      "Option99(2)", "type:Text1(5)=4", "type:Text1(0)=9", "1:2"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(w.boxes.shown.size(), std::size_t{0});
    QCOMPARE(Field(*w, QStringLiteral("Db")), 4.0);
    QCOMPARE(Field(*w, QStringLiteral("Hb")), 9.0);
  }

  // With the county list as the source of Ng, page 3 reads no box.
  void countyListReadsNoBox() {
    Wizard w;
    // Letters for Ng and a negative Td are typed first, but Option36(2) and a county are chosen
    // afterwards, so no warning may appear.
    const QString failed = Steps(*w, {"page:3", "type:Text6=abc", "Option36(1)", "type:Text7=-4",
                                      "Option36(2)", "county:4", "7:4.1"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(w.boxes.shown.size(), std::size_t{0});
  }

  // Outside the tests the warning is a real modal box: exclamation icon, one
  // OK button, and it waits for that button.
  void warningIsAModalBoxWithOneButton() {
    // Uses the real message boxes, so warning() opens a modal QMessageBox and blocks in its own
    // event loop until a button closes it.
    QtMessageBoxes real;
    QWidget parent;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    // Runs inside that modal loop. While no QMessageBox is the active modal widget yet, it
    // reschedules itself every 10 ms; it is declared as a std::function first so the lambda can
    // capture and requeue itself.
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        QTimer::singleShot(10, answer);
        return;
      }
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
    // Queued before the blocking call, so it fires only once warning() has started its event loop.
    QTimer::singleShot(0, answer);
    real.warning(&parent, QStringLiteral("Error"), QStringLiteral("Unacceptable value for Td"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("Unacceptable value for Td"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons.size(), 1);
    // After warning() returns the box is gone, so clicking OK is what ended the wait.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Numbers are typed in the user's regional format.
  void decimalCommaLocale_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("2,5") << "2,5" << true << 2.5;
    // Under the German default a point is refused outright. That holds both where it would be a
    // decimal point ("2.5") and where it would be a grouping separator ("1.000"); neither is read
    // as 25 or 1000.
    QTest::newRow("2.5 is not 25") << "2.5" << false << 0.0;
    QTest::newRow("1.000 is not 1000") << "1.000" << false << 0.0;
    QTest::newRow("0,75") << "0,75" << true << 0.75;
  }

  void decimalCommaLocale() {
    QFETCH(QString, width);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    // Set before the Wizard is constructed, so the form parses and formats numbers with the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Wizard w;
    const QString failed =
        Steps(*w, {"type:Text1(1)=" + width, "type:Text1(2)=4,5", "type:Text1(0)=3", "1"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    if (accepted) {
      QCOMPARE(w.boxes.shown.size(), std::size_t{0});
      QCOMPARE(CurrentPage(*w), QStringLiteral("2"));
      QCOMPARE(Field(*w, QStringLiteral("Wb")), value);
      QCOMPARE(Field(*w, QStringLiteral("Lb")), 4.5);
    } else {
      QCOMPARE(w.boxes.shown.size(), std::size_t{1});
      QCOMPARE(w.boxes.shown[0].text, QStringLiteral("Unacceptable value for Width"));
      // A refused width keeps page 1.1, and Wb still holds the 0.0 of a fresh record.
      QCOMPARE(CurrentPage(*w), QStringLiteral("1.1"));
      QCOMPARE(Field(*w, QStringLiteral("Wb")), 0.0);
    }
    // The screen resistance is written in the same format.
    QCOMPARE(Find<QLineEdit>(w.form.get(), QStringLiteral("Text5"))->text(), QStringLiteral("0,1"));
  }

  // The box beside a line page's scroll bar takes a typed value with Enter:
  // the bar moves, or the value is refused and the bar and box keep theirs.
  void typedLineValues_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scroll");     // after Enter
    QTest::addColumn<QString>("shown");  // the box after Enter
    QTest::addColumn<QString>("warning");
    // In the refused rows, scroll and shown are what the bar and box held before typing, since a
    // refused value leaves both unchanged.
    QTest::newRow("length 400") << "C"
                                << "4.1"
                                << "Text2"
                                << "HScroll4"
                                << "400" << 400 << "400"
                                << "";
    QTest::newRow("length above range") << "C"
                                        << "4.1"
                                        << "Text2"
                                        << "HScroll4"
                                        << "4000" << 1000 << "1000"
                                        << "Unacceptable value for Length of service section (m)";
    QTest::newRow("letters as height") << "C"
                                       << "4.3"
                                       << "Text19"
                                       << "HScroll13"
                                       << "abc" << 6 << "6"
                                       << "Unacceptable value for Height of service conductors (m)";
    QTest::newRow("other services") << "C"
                                    << "4.4"
                                    << "Text8"
                                    << "HScroll2"
                                    << "2" << 2 << "2"
                                    << "";
    // The Text5 bar works in tenths: typing "2,5" moves HScroll7 to 25, and in the refused row
    // below, bar value 1 shows as "0,1".
    QTest::newRow("screen resistance in German") << "de"
                                                 << "4.1"
                                                 << "Text5"
                                                 << "HScroll7"
                                                 << "2,5" << 25 << "2,5"
                                                 << "";
    QTest::newRow("point under a comma locale") << "de"
                                                << "4.1"
                                                << "Text5"
                                                << "HScroll7"
                                                << "2.5" << 1 << "0,1"
                                                << "Unacceptable value for Rs1 (Ω/km)";
  }
  void typedLineValues() {
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(QString, bar);
    QFETCH(QString, text);
    QFETCH(int, scroll);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    if (locale == QLatin1String("de"))
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Wizard w;
    QStringList steps{"page:" + page};
    // Only the screen-resistance rows choose Option38(1) before typing into their box.
    if (box == QLatin1String("Text5")) steps << "Option38(1)";
    const QString failed = Steps(*w, steps + QStringList{"type:" + box + "=" + text});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto* edit = Find<QLineEdit>(w.form.get(), box);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Find<QScrollBar>(w.form.get(), bar)->value(), scroll);
    // The bar widget and the session's stored scroll value must agree after Enter, whether the
    // value was taken or refused.
    QCOMPARE(ScrollValue(w->session(), bar.toStdString()), scroll);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(w.boxes.shown.size(), std::size_t{warning.isEmpty() ? 0U : 1U});
    if (!warning.isEmpty()) QCOMPARE(w.boxes.shown[0].text, warning);
    // Leaving the box asks nothing more.
    Find<QWidget>(w.form.get(), bar)->setFocus();
    QCOMPARE(w.boxes.shown.size(), std::size_t{warning.isEmpty() ? 0U : 1U});
  }
};

// QTEST_MAIN builds the QApplication and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ChecksTest)
#include "form1_checks_test.moc"
