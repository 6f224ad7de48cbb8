// Pages whose layout follows the choices, the source of Ng, the line scroll
// bars, and the value hints under the pointer.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "core/catalogue/option_group.h"
#include "core/document/document.h"
#include "gui/widgets/catalogue_text.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

// Whether the control stands on its page: shown itself and in every frame
// around it, whichever page is current.
bool OnItsPage(QWidget* w) {
  // Climbs from the control until the next parent is a QStackedWidget, or until there is no
  // parent. isVisibleTo() then judges visibility relative to that page, so a control on a page
  // that is not current still counts as shown if it and its frames are not hidden.
  QWidget* page = w;
  while (page->parentWidget() && !qobject_cast<QStackedWidget*>(page->parentWidget()))
    page = page->parentWidget();
  return w->isVisibleTo(page);
}

// Returns the names whose on-page visibility differs from `shown`, each followed by a space. Names
// that findChild cannot find get " (missing) " after them. An empty result means every name
// matched, and comparing it with QString() makes a failure print exactly the offending names.
QString Mismatches(Form1& form, const QStringList& names, bool shown) {
  QString wrong;
  for (const QString& name : names) {
    auto* w = form.findChild<QWidget*>(name);
    if (!w) {
      wrong += name + QStringLiteral(" (missing) ");
    } else if (OnItsPage(w) != shown) {
      wrong += name + QLatin1Char(' ');
    }
  }
  return wrong;
}

// A name is reported both when no button by that name exists and when it exists but is unchecked;
// the two cases are not told apart.
QString Unchecked(Form1& form, const QStringList& names) {
  QString wrong;
  for (const QString& name : names) {
    auto* b = form.findChild<QAbstractButton*>(name);
    if (!b || !b->isChecked()) wrong += name + QLatin1Char(' ');
  }
  return wrong;
}

// Reads one numeric field of the session's record by name, converting the Qt string to std::string
// for the lookup.
double Field(const Form1& form, const QString& name) {
  return form.session().record.**DoubleField(name.toStdString());
}

// Each entry has the form "name=value": section(0, 0) takes the text before the first '=', and
// section(1) takes the rest. For example, "Kd1=0.4" gives name Kd1 and want 0.4. The comparison is
// exact, and a mismatch adds text such as "Kd1 is 1 ".
QString FieldMismatches(Form1& form, const QStringList& assignments) {
  QString wrong;
  for (const QString& a : assignments) {
    const QString name = a.section(QLatin1Char('='), 0, 0);
    const double want = a.section(QLatin1Char('='), 1).toDouble();
    if (Field(form, name) != want)
      wrong +=
          name + QStringLiteral(" is ") + QString::number(Field(form, name)) + QLatin1Char(' ');
  }
  return wrong;
}

// Builds control-array names from one prefix and a list of indices; for example, Range("Text1",
// {0, 1, 2}) gives Text1(0), Text1(1), Text1(2) in the order given.
QStringList Range(const QString& array, std::initializer_list<int> indices) {
  QStringList names;
  for (int i : indices) names << QStringLiteral("%1(%2)").arg(array).arg(i);
  return names;
}

// Every label text of the window by name, to see what a pointer move changed.
std::map<QString, QString> LabelTexts(Form1& form) {
  // Keyed by objectName, so labels that share a name, including unnamed ones, collapse into one
  // entry, and the last one found wins.
  std::map<QString, QString> texts;
  for (QLabel* l : form.findChildren<QLabel*>()) texts[l->objectName()] = l->text();
  return texts;
}

}  // namespace

// Each row drives a fresh wizard through its steps, then checks which controls stand on their
// page, which buttons are checked, and which record fields hold which values.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // What the choices show and hide, select and store. Steps as in Steps().
  void choicesShowAndHide_data() {
    // steps go to Steps(); shown and hidden are judged with OnItsPage; checked lists buttons that
    // must be ticked; fields holds "name=value" assignments compared with the record.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("fields");

    const QStringList basicAll = Range("Text1", {0, 1, 2, 3, 4, 5, 6, 7});
    const QStringList adjacentAll = Range("Text28", {0, 1, 2, 3, 4, 5, 6});
    // The four comparison pictures; each row below expects at most one of them to be shown,
    // depending on the shapes chosen on pages 1.1 and 1.2.
    const QStringList comparison = {"Image11", "Image13", "Image14", "Image15"};

    // Page 1.1: the boxes, labels, sketch and plan of the chosen shape.
    QTest::newRow("1.1 at start")
        << QStringList{}
        << Range("Text1", {0, 1, 2}) + Range("Label1", {0, 1, 2}) + QStringList{"Image3", "Image9"}
        << Range("Text1", {3, 4, 5, 6, 7}) + Range("Label1", {3, 4, 5, 6, 7}) +
               QStringList{"Image1", "Image2", "Image4", "Image16", "Frame38"} + comparison
        << QStringList{"Option30(1)", "Option99(0)"} << QStringList{};
    // Choosing the second shape swaps box 0 out and boxes 3 and 4 in, and swaps the sketch Image3
    // for Image4; Image9 stays.
    QTest::newRow("1.1 gabled roof")
        << QStringList{"Option99(1)"}
        << Range("Text1", {1, 2, 3, 4}) + Range("Label1", {1, 2, 3, 4}) +
               QStringList{"Image4", "Image9"}
        << Range("Text1", {0, 5, 6, 7}) + Range("Label1", {0, 5, 6, 7}) +
               QStringList{"Image1", "Image2", "Image3", "Image16"}
        << QStringList{} << QStringList{};
    // The cylinder shape keeps only boxes 0 and 5, with Image2 and Image16 in place of the other
    // sketches and Image9.
    QTest::newRow("1.1 cylinder") << QStringList{"Option99(2)"}
                                  << Range("Text1", {0, 5}) + Range("Label1", {0, 5}) +
                                         QStringList{"Image2", "Image16"}
                                  << Range("Text1", {1, 2, 3, 4, 6, 7}) +
                                         Range("Label1", {1, 2, 3, 4, 6, 7}) +
                                         QStringList{"Image1", "Image3", "Image4", "Image9"}
                                  << QStringList{} << QStringList{};
    // Steps through the cylinder first, so the complex shape must also hide what the cylinder had
    // shown (boxes 0 and 5, Image2, Image16).
    QTest::newRow("1.1 complex shape")
        << QStringList{"Option99(2)", "Option99(3)"}
        << Range("Text1", {6, 7}) + Range("Label1", {6, 7}) + QStringList{"Image1", "Image9"}
        << Range("Text1", {0, 1, 2, 3, 4, 5}) + QStringList{"Image2", "Image3", "Image4", "Image16"}
        << QStringList{} << QStringList{};
    // Only Option30 becomes checked: Frame38 and every comparison picture stay hidden on this
    // page, and the shape boxes remain those of the start.
    QTest::newRow("1.1 Yes changes nothing on screen")
        << QStringList{"Option30(0)"} << Range("Text1", {0, 1, 2})
        << QStringList{"Frame38"} + comparison << QStringList{"Option30(0)"} << QStringList{};

    // Page 1.2 and the comparison pictures.
    QTest::newRow("1.2 at start") << QStringList{"page:1.2"}
                                  << Range("Text28", {0, 1, 2}) + Range("Label21", {0, 1, 2}) +
                                         QStringList{"Image6", "Image13"}
                                  << Range("Text28", {3, 4, 5, 6}) +
                                         QStringList{"Image5",  "Image7",  "Image8",
                                                     "Image11", "Image14", "Image15"}
                                  << QStringList{"Option34(0)"} << QStringList{};
    // The complex adjacent structure leaves a single box, Text28(6), and hides every picture but
    // Image8 and the comparison Image13.
    QTest::newRow("1.2 complex adjacent structure")
        << QStringList{"page:1.2", "Option34(3)"}
        << QStringList{"Text28(6)", "Label21(6)", "Image8", "Image13"}
        << Range("Text28", {0, 1, 2, 3, 4, 5}) + QStringList{"Image5", "Image6", "Image7"}
        << QStringList{} << QStringList{};
    // A valid length is typed into box 5 before leaving page 1.1, and only the basic-cylinder
    // picture Image11 is expected.
    QTest::newRow("basic cylinder shows its comparison")
        << QStringList{"Option99(2)", "Option30(0)", "type:Text1(5)=10", "1:1.2"}
        << QStringList{"Image11"} << QStringList{"Image13", "Image14", "Image15"} << QStringList{}
        << QStringList{};
    // With a cylinder on both pages, Image14 shows instead of Image11 or Image15, together with
    // the adjacent cylinder's boxes 0 and 5.
    QTest::newRow("both cylinders")
        << QStringList{"Option99(2)", "Option30(0)", "1:1.2", "Option34(2)"}
        << QStringList{"Image14", "Image7", "Text28(0)", "Text28(5)"}
        << QStringList{"Image11", "Image13", "Image15", "Image6", "Text28(1)"} << QStringList{}
        << QStringList{};
    // With only the adjacent structure a cylinder, Image15 is the expected comparison picture.
    QTest::newRow("adjacent cylinder only")
        << QStringList{"page:1.2", "Option34(2)"} << QStringList{"Image15"}
        << QStringList{"Image11", "Image13", "Image14"} << QStringList{} << QStringList{};
    // The shape is changed on page 1.1 after 1.2 was visited, yet Image13 from the earlier choice
    // is still the one shown.
    QTest::newRow("basic shape changed after 1.2: picture waits for Next")
        << QStringList{"page:1.2", "2:1.1", "Option99(2)"} << QStringList{"Image13"}
        << QStringList{"Image11", "Image14", "Image15"} << QStringList{} << QStringList{};
    // The same steps plus a final step that names page 1.2; the picture now follows the cylinder
    // and switches to Image11.
    QTest::newRow("... and follows it on Next")
        << QStringList{"page:1.2", "2:1.1", "Option99(2)", "1:1.2"} << QStringList{"Image11"}
        << QStringList{"Image13", "Image14", "Image15"} << QStringList{} << QStringList{};
    // Text1(5) is given "x", and the final step names page 1.1 where the row above names 1.2.
    // Steps() must still succeed, and Image11 is still expected.
    QTest::newRow("comparison set by Next even when a box is refused")
        << QStringList{"page:1.2", "2:1.1", "Option99(2)", "type:Text1(5)=x", "1:1.1"}
        << QStringList{"Image11"} << QStringList{"Image13"} << QStringList{} << QStringList{};

    // Page 3: the adjacent structure's location factor follows the answer on 1.1
    // when page 2 is left.
    QTest::newRow("3 with an adjacent structure")
        << QStringList{"Option30(0)", "page:3"} << QStringList{"Frame38"} << QStringList{}
        << QStringList{} << QStringList{};
    // Goes forward to page 3, back to 1.1 to answer No, then forward to 3 again; Frame38 must be
    // hidden after the return trip.
    QTest::newRow("3 after the answer went back to No")
        << QStringList{"Option30(0)", "page:3",      "6:2", "4:1.2",
                       "2:1.1",       "Option30(1)", "1:2", "5:3"}
        << QStringList{} << QStringList{"Frame38"} << QStringList{} << QStringList{};

    // Page 4.1.
    const QStringList line1 = {"Frame9", "Frame56", "Frame10", "Frame34", "Frame30", "Frame46"};
    // At the start, Kd1 is already 1 in the record, the resistivity row (Label3, Text3, HScroll5)
    // is hidden, and Command5(1) is not on its page.
    QTest::newRow("4.1 at start") << QStringList{"page:4.1"}
                                  << line1 + QStringList{"Frame45", "Frame47",  "Label2",
                                                         "Text2",   "HScroll4", "Label4",
                                                         "Text4",   "HScroll6", "Text5",
                                                         "HScroll7"}
                                  << QStringList{"Label3", "Text3", "HScroll5", "Command5(1)"}
                                  << QStringList{"Option6(0)", "Option7(0)", "Option37(1)",
                                                 "Option38(0)", "Option39(0)"}
                                  << QStringList{"Kd1=1"};
    // Choosing Option6(1) brings in the resistivity row and hides the height row (Label4, Text4,
    // HScroll6). Option39 stays at 0, and Kd1 at 1.
    QTest::newRow("4.1 buried") << QStringList{"page:4.1", "Option6(1)"}
                                << line1 + QStringList{"Frame47", "Frame45", "Label3", "Text3",
                                                       "HScroll5"}
                                << QStringList{"Label4", "Text4", "HScroll6"}
                                << QStringList{"Option7(0)", "Option39(0)"} << QStringList{"Kd1=1"};
    // Going back to Option6(0) restores the height row, checks Option39(1), and stores Kd1 as 0.4
    // with no "Next >>". So this choice writes to the record at once.
    QTest::newRow("4.1 buried then overhead")
        << QStringList{"page:4.1", "Option6(1)", "Option6(0)"}
        << line1 + QStringList{"Frame47", "Label4", "Text4", "HScroll6"}
        << QStringList{"Label3", "Text3", "HScroll5"} << QStringList{"Option39(1)"}
        << QStringList{"Kd1=0.4"};
    // Option37(0) is clicked first, but Option6(2) leaves Option37(1) checked; only Frame8 and
    // Frame45 remain, and every line frame is hidden.
    QTest::newRow("4.1 no line") << QStringList{"page:4.1", "Option37(0)", "Option6(2)"}
                                 << QStringList{"Frame8", "Frame45"}
                                 << line1 + QStringList{"Frame47"} << QStringList{"Option37(1)"}
                                 << QStringList{};
    // Coming back from no line to Option6(0) shows the line frames again; Option37 keeps the 1 it
    // was reset to, and Kd1 becomes 0.4.
    QTest::newRow("4.1 no line, then overhead: the question is back, No stays")
        << QStringList{"page:4.1", "Option37(0)", "Option6(2)", "Option6(0)"}
        << line1 + QStringList{"Frame45", "Frame47"} << QStringList{"Label3"}
        << QStringList{"Option37(1)", "Option7(0)"} << QStringList{"Kd1=0.4"};
    // Option7(1) hides the shield frames Frame30 and Frame47 while keeping the other line frames;
    // the buried choice Option6(1) stays checked.
    QTest::newRow("4.1 unscreened")
        << QStringList{"page:4.1", "Option6(1)", "Option7(1)"}
        << QStringList{"Frame9", "Frame10", "Frame56", "Frame45", "Frame34", "Frame46"}
        << QStringList{"Frame30", "Frame47"} << QStringList{"Option6(1)"} << QStringList{};
    // Choosing overhead resets Option7 to 0, so Frame30 and Frame47 return, and it also sets
    // Option39(1) and Kd1 = 0.4.
    QTest::newRow("4.1 overhead chosen while unscreened shows the shield")
        << QStringList{"page:4.1", "Option7(1)", "Option6(0)"}
        << QStringList{"Frame34", "Frame30", "Frame46", "Frame47"}
        << QStringList{"Label3", "Text3", "HScroll5"} << QStringList{"Option7(0)", "Option39(1)"}
        << QStringList{"Kd1=0.4"};
    // From the default screened state, overhead needs only one click to give the same Option39(1)
    // and Kd1 = 0.4.
    QTest::newRow("4.1 overhead chosen while screened")
        << QStringList{"page:4.1", "Option6(0)"} << QStringList{"Frame34", "Frame47"}
        << QStringList{"Label3"} << QStringList{"Option39(1)"} << QStringList{"Kd1=0.4"};

    // After visiting the results and returning, Command5(1) is expected on page 4.1, whereas the
    // start row expects it hidden.
    QTest::newRow("4.1 back from the results, buried")
        << QStringList{"page:7.1", "results:35", "Option6(1)"}
        << QStringList{"Command5(1)", "Frame47", "Label3"} << QStringList{"Label4"} << QStringList{}
        << QStringList{};

    // Page 4.2: its type switches only the rows and the shield.
    QTest::newRow("4.2 buried") << QStringList{"page:4.2", "Option40(1)"}
                                << QStringList{"Label8",  "Text15",  "HScroll3", "Frame48",
                                               "Frame11", "Frame50", "Frame57",  "Frame35",
                                               "Frame31", "Frame54", "Label5",   "Text9",
                                               "HScroll1"}
                                << QStringList{"Label10", "Text16", "HScroll10"}
                                << QStringList{"Option43(0)"} << QStringList{"Kd2=1"};
    // Unscreened hides Frame31 and Frame48, and a later buried choice does not bring them back;
    // Option9(1) stays checked.
    QTest::newRow("4.2 unscreened, then buried")
        << QStringList{"page:4.2", "Option9(1)", "Option40(1)"}
        << QStringList{"Frame11", "Frame50", "Frame57", "Frame35", "Frame54"}
        << QStringList{"Frame31", "Frame48"} << QStringList{"Option9(1)"} << QStringList{"Kd2=1"};
    // Returning from buried to overhead swaps the Label8 row for the Label10 row, checks
    // Option43(1), and stores Kd2 = 0.4.
    QTest::newRow("4.2 overhead after buried")
        << QStringList{"page:4.2", "Option40(1)", "Option40(0)"}
        << QStringList{"Label10", "Text16", "HScroll10", "Frame48"}
        << QStringList{"Label8", "Text15", "HScroll3"} << QStringList{"Option43(1)"}
        << QStringList{"Kd2=0.4"};

    // Page 4.3.
    const QStringList line3 = {"Frame12", "Frame58", "Frame53", "Frame36", "Frame32", "Frame55"};
    // With no line, only Frame51 remains, and every line-3 frame plus Frame52 is hidden; no field
    // is checked.
    QTest::newRow("4.3 no line") << QStringList{"page:4.3", "Option44(2)"} << QStringList{"Frame51"}
                                 << line3 + QStringList{"Frame52"} << QStringList{}
                                 << QStringList{};
    // Buried shows the Label43 row and hides the Label44 row; Option47 stays at 0, and Kd3 at 1.
    QTest::newRow("4.3 buried") << QStringList{"page:4.3", "Option44(1)"}
                                << line3 + QStringList{"Frame52", "Label43", "Text18", "HScroll12"}
                                << QStringList{"Label44", "Text19", "HScroll13"}
                                << QStringList{"Option47(0)"} << QStringList{"Kd3=1"};
    // Going from no line to overhead shows the Label44 row, resets Option10 to 0, and stores Kd3 =
    // 0.4.
    QTest::newRow("4.3 no line, then overhead")
        << QStringList{"page:4.3", "Option44(2)", "Option44(0)"}
        << line3 + QStringList{"Frame52", "Label44", "Text19", "HScroll13"}
        << QStringList{"Label43"} << QStringList{"Option10(0)", "Option47(1)"}
        << QStringList{"Kd3=0.4"};
    // Option10(1) hides Frame32 and Frame52 and keeps the other line-3 frames.
    QTest::newRow("4.3 unscreened")
        << QStringList{"page:4.3", "Option10(1)"}
        << QStringList{"Frame12", "Frame53", "Frame58", "Frame36", "Frame55"}
        << QStringList{"Frame32", "Frame52"} << QStringList{} << QStringList{};
  }

  // Failures come back as text listing the offending names, so a row's message tells which
  // controls were wrong.
  void choicesShowAndHide() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, fields);
    Wizard w;
    // Taken before any step, so the check at the end covers every show and hide the steps caused.
    const QSize size = w->size();
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(Mismatches(*w, shown, true), QString());
    QCOMPARE(Mismatches(*w, hidden, false), QString());
    QCOMPARE(Unchecked(*w, checked), QString());
    QCOMPARE(FieldMismatches(*w, fields), QString());
    // The window's first size holds whatever the choices show.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), size);
  }

  // A hidden box keeps its text and shows it again with its shape.
  void hiddenBoxesKeepTheirTexts() {
    // Types 12 into box 0, switches shape so box 0 hides and box 3 shows, types 4 there, then
    // switches back.
    Wizard w;
    const QString failed =
        Steps(*w, {"type:Text1(0)=12", "Option99(1)", "type:Text1(3)=4", "Option99(0)"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Box 0 reappears with the 12 typed before it was hidden.
    QCOMPARE(Find<QLineEdit>(w.form.get(), QStringLiteral("Text1(0)"))->text(),
             QStringLiteral("12"));
    // Switching to the second shape again must show box 3 still holding 4.
    QVERIFY(Click(w.form.get(), QStringLiteral("Option99(1)")));
    QCOMPARE(Find<QLineEdit>(w.form.get(), QStringLiteral("Text1(3)"))->text(),
             QStringLiteral("4"));
  }

  // Page 5's three Check3 boxes are enabled only while Check2 is unticked, and they keep their
  // tick while disabled.
  void touchAndStepBoxes() {
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("5")).isEmpty());
    const QStringList others = Range("Check3", {0, 1, 2});
    // Counts how many of the three Check3 boxes are enabled; each bool adds 0 or 1.
    const auto enabled = [&w, &others] {
      int n = 0;
      for (const QString& name : others) n += w->findChild<QWidget*>(name)->isEnabled();
      return n;
    };
    // At the start none of the three is enabled.
    QCOMPARE(enabled(), 0);
    // Clicking Check2 enables all three.
    QVERIFY(Click(w.form.get(), QStringLiteral("Check2")));
    QCOMPARE(enabled(), 3);
    // Ticks one box, then clicks Check2 again to disable the group.
    QVERIFY(Click(w.form.get(), QStringLiteral("Check3(2)")));
    QVERIFY(Click(w.form.get(), QStringLiteral("Check2")));
    QCOMPARE(enabled(), 0);
    // Disabling the group does not clear a tick already given.
    QVERIFY(Find<QAbstractButton>(w.form.get(), QStringLiteral("Check3(2)"))->isChecked());
    // Click() on a disabled box reports false, and the box stays unticked.
    QVERIFY(!Click(w.form.get(), QStringLiteral("Check3(0)")));
    QVERIFY(!Find<QAbstractButton>(w.form.get(), QStringLiteral("Check3(0)"))->isChecked());
  }
};

// Rows start on page 3, pick the source of Ng with Option36, and check the read-only state, the
// colour and the text of Text6, Text7 and Combo1.
class NgSourceTest : public QObject {
  Q_OBJECT

 private slots:
  // Only the input of the chosen source is open; the others are locked, grey
  // and reset. The record's Ng and Td wait for "Next >>".
  void sourceLocksAndResets_data() {
    // Each expected string may carry a "locked:" prefix. The text after the last ':' is the
    // expected box text or combo index; for example, "locked:0" means locked showing 0, and "7"
    // means open showing 7.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ng");  // Text6, "locked:" prefixed when locked
    QTest::addColumn<QString>("td");
    QTest::addColumn<QString>("county");  // Combo1's entry
    QTest::newRow("Ng at start") << QStringList{} << "0"
                                 << "locked:0"
                                 << "locked:0";
    QTest::newRow("Ng typed") << QStringList{"type:Text6=7"} << "7"
                              << "locked:0"
                              << "locked:0";
    // Choosing Td locks Text6 and resets it to 0 even though 7 was typed, while Text7 opens and
    // takes 30.
    QTest::newRow("Td") << QStringList{"type:Text6=7", "Option36(1)", "type:Text7=30"} << "locked:0"
                        << "30"
                        << "locked:0";
    // Going back to Ng does not bring the typed 7 back; Text6 is open at 0, and Text7 is locked
    // and reset to 0.
    QTest::newRow("Td, back to Ng")
        << QStringList{"type:Text6=7", "Option36(1)", "type:Text7=30", "Option36(0)"} << "0"
        << "locked:0"
        << "locked:0";
    // Counties lock both boxes and reset Ng to 0, while Combo1 is enabled at index 5.
    QTest::newRow("counties") << QStringList{"type:Text6=7", "Option36(2)", "county:5"}
                              << "locked:0"
                              << "locked:0"
                              << "5";
    // Choosing the already chosen counties option again leaves the county at 5.
    QTest::newRow("counties chosen again keep the county")
        << QStringList{"Option36(2)", "county:5", "Option36(2)"} << "locked:0"
        << "locked:0"
        << "5";
    // Leaving counties for Td disables the combo and resets it to index 0, and opens Text7 at 0.
    QTest::newRow("counties, then Td")
        << QStringList{"Option36(2)", "county:5", "Option36(1)"} << "locked:0"
        << "0"
        << "locked:0";
  }

  // The session's Ng and Td are read after reaching page 3 and must be unchanged at the end,
  // because no row presses "Next >>" on page 3.
  void sourceLocksAndResets() {
    QFETCH(QStringList, steps);
    QFETCH(QString, ng);
    QFETCH(QString, td);
    QFETCH(QString, county);
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("3")).isEmpty());
    const double ngBefore = w->session().record.Ng;
    const double tdBefore = w->session().record.Td;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    // Locked boxes take the grey of the window's other read-only boxes.
    auto* readOnly = Find<QLineEdit>(w.form.get(), QStringLiteral("Text2"));
    // The grey is taken from Text2, a read-only box, and the open colour from a new QLineEdit's
    // default palette.
    const QColor grey = readOnly->palette().color(QPalette::Base);
    const QColor open = QLineEdit().palette().color(QPalette::Base);
    // If the two colours were equal, the colour comparisons below could not tell a locked box from
    // an open one.
    QVERIFY(grey != open);
    const std::pair<QString, QString> boxes[] = {{QStringLiteral("Text6"), ng},
                                                 {QStringLiteral("Text7"), td}};
    for (const auto& [name, want] : boxes) {
      auto* box = Find<QLineEdit>(w.form.get(), name);
      const bool locked = want.startsWith(QLatin1String("locked:"));
      QCOMPARE(box->isReadOnly(), locked);
      QCOMPARE(box->palette().color(QPalette::Base), locked ? grey : open);
      // section(':', -1) takes the text after the last colon: "locked:0" gives "0", and "7", which
      // has no colon, gives "7".
      QCOMPARE(box->text(), want.section(QLatin1Char(':'), -1));
    }
    auto* combo = Find<QComboBox>(w.form.get(), QStringLiteral("Combo1"));
    // The combo must be enabled exactly when the expected entry lacks the "locked:" prefix.
    QCOMPARE(combo->isEnabled(), !county.startsWith(QLatin1String("locked:")));
    QCOMPARE(combo->currentIndex(), county.section(QLatin1Char(':'), -1).toInt());
    QCOMPARE(w->session().record.Ng, ngBefore);
    QCOMPARE(w->session().record.Td, tdBefore);
  }

  // "Next >>" takes Ng from the county's class.
  void countyGivesNg() {
    // Chooses counties and county 21 on page 3, then takes the step named 7:4.1. The record must
    // then hold the Ng and Td that Evaluate() derives from the same two choices given as JSON, so
    // the window and the evaluation agree.
    Wizard w;
    const QString failed = Steps(*w, {"page:3", "Option36(2)", "county:21", "7:4.1"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const Evaluation e = Evaluate(R"({"Option36": 2, "Combo1": 21})");
    QCOMPARE(w->session().record.Ng, e.session.record.Ng);
    QCOMPARE(w->session().record.Td, e.session.record.Td);
  }
};

// Each row checks one scroll bar's range and start value, the text its box shows after a move, and
// what "Next >>" stores.
class ScrollBarTest : public QObject {
  Q_OBJECT

 private slots:
  // Ranges and steps of the bars, the text of their read-only boxes, and the
  // value that "Next >>" stores.
  void barsAndTheirBoxes_data() {
    // value is the position to scroll to, and -1 skips the move; an empty stored string skips
    // pressing "Next >>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("range");  // minimum, maximum, page step, value at start
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // after "Next >>"

    // Length runs 0 to 1000 with page step 10 and starts at 1000; moving it to 795 shows "795" and
    // stores Lcc1 = 795.
    QTest::newRow("length") << QStringList{"page:4.1"} << "HScroll4"
                            << "Text2" << QList<int>{0, 1000, 10, 1000} << 795 << "795"
                            << "Lcc1=795";
    // Resistivity, shown only for buried lines, starts at its maximum of 500 and is moved to 0.
    QTest::newRow("resistivity") << QStringList{"page:4.1", "Option6(1)"} << "HScroll5"
                                 << "Text3" << QList<int>{0, 500, 10, 500} << 0 << "0"
                                 << "ro1=0";
    // Height starts at 6 and is moved to its maximum of 200.
    QTest::newRow("height") << QStringList{"page:4.1"} << "HScroll6"
                            << "Text4" << QList<int>{0, 200, 10, 6} << 200 << "200"
                            << "Hc1=200";
    // The screen-resistance box shows the bar value divided by ten; for example, position 15 gives
    // "1.5", and Next stores Rs1 = 1.5.
    QTest::newRow("screen resistance") << QStringList{"page:4.1", "Option38(1)"} << "HScroll7"
                                       << "Text5" << QList<int>{1, 200, 10, 1} << 15 << "1.5"
                                       << "Rs1=1.5";
    // At the maximum position of 200, the box shows 200 / 10 = "20".
    QTest::newRow("screen resistance at its maximum")
        << QStringList{"page:4.1", "Option38(1)"} << "HScroll7"
        << "Text5" << QList<int>{1, 200, 10, 1} << 200 << "20"
        << "Rs1=20";
    // With no move, the minimum position of 1 gives "0.1", and Next stores that.
    QTest::newRow("screen resistance untouched")
        << QStringList{"page:4.1", "Option38(1)"} << "HScroll7"
        << "Text5" << QList<int>{1, 200, 10, 1} << 1 << "0.1"
        << "Rs1=0.1";
    // The bar moved to 42 keeps its position and "4.2" after Option38(0), but Next stores Rs1 =
    // 10, not the 4.2 shown.
    QTest::newRow("screen resistance moved, then unknown")
        << QStringList{"page:4.1", "Option38(1)", "scroll:HScroll7=42", "Option38(0)"} << "HScroll7"
        << "Text5" << QList<int>{1, 200, 10, 42} << -1 << "4.2"
        << "Rs1=10";
    // Page 4.2's length bar is moved to 1 and checked only for its text; Next is not pressed.
    QTest::newRow("second line's length") << QStringList{"page:4.2"} << "HScroll1"
                                          << "Text9" << QList<int>{0, 1000, 10, 1000} << 1 << "1"
                                          << "";
    // Page 4.3's screen bar uses the same tenths scale: 99 gives "9.9", stored as Rs3.
    QTest::newRow("telecommunication line's screen")
        << QStringList{"page:4.3", "Option46(1)"} << "HScroll9"
        << "Text11" << QList<int>{1, 200, 10, 1} << 99 << "9.9"
        << "Rs3=9.9";
    // The services bar runs 0 to 10 with page step 2; moved to 10 it shows "10", while Next stores
    // Number = 12.
    QTest::newRow("other services") << QStringList{"page:4.4"} << "HScroll2"
                                    << "Text8" << QList<int>{0, 10, 2, 0} << 10 << "10"
                                    << "Number=12";
  }

  // The order matters: the bar is checked, then moved, then the record is compared with its
  // snapshot, and only then is "Next >>" pressed.
  void barsAndTheirBoxes() {
    QFETCH(QStringList, steps);
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(QList<int>, range);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    Wizard w;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto* scroll = Find<QScrollBar>(w.form.get(), bar);
    auto* shown = Find<QLineEdit>(w.form.get(), box);
    QVERIFY(scroll && shown);
    QCOMPARE(scroll->minimum(), range[0]);
    QCOMPARE(scroll->maximum(), range[1]);
    // The single step is 1 for every row; only the page step comes from the row.
    QCOMPARE(scroll->singleStep(), 1);
    QCOMPARE(scroll->pageStep(), range[2]);
    QCOMPARE(scroll->value(), range[3]);
    // The box takes typed values too (see the checks tests).
    QVERIFY(!shown->isReadOnly());

    // Snapshot of the whole record, so that the move alone can be shown to change no field.
    const Assessment before = w->session().record;
    if (value >= 0) QVERIFY(ScrollTo(w.form.get(), bar, value));
    QCOMPARE(shown->text(), text);
    // Moving a bar alone stores nothing.
    QCOMPARE(RecordDifference(w->session().record, before), QString());
    // Rows without a stored value end here, before any page change.
    if (stored.isEmpty()) return;
    // Looks up the definition of the page currently shown and presses its Next button; a page
    // without one fails the check.
    const Page* page = FindPage(CurrentPage(*w).toStdString());
    QVERIFY(page && page->next);
    QVERIFY(w.press(*page->next));
    // The stored entry is split at the first '=' into the field name and the expected value, as in
    // FieldMismatches().
    QCOMPARE(w->session().record.**DoubleField(stored.section('=', 0, 0).toStdString()),
             stored.section('=', 1).toDouble());
  }
};

// Moves the pointer over options and check boxes and checks the hint label they drive, and that
// hovering changes no state of the session.
class HintsTest : public QObject {
  Q_OBJECT

 private slots:
  // The pointer over an option shows its value in the frame's value label and
  // changes nothing else; over the bare frame it empties the label.
  void pointerShowsTheValue_data() {
    // label is the label that should show hint under the pointer; an empty label means the control
    // drives none.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");  // empty: a control without a hint
    QTest::addColumn<QString>("hint");

    QTest::newRow("rf None") << QStringList{"page:2"} << "Option1(4)"
                             << "Label25(3)"
                             << "0";
    QTest::newRow("KS1 Average") << QStringList{"page:2"} << "Option2(1)"
                                 << "Label25(4)"
                                 << "0.2";
    QTest::newRow("KS3 Screened") << QStringList{"page:2"} << "Option3(1)"
                                  << "Label25(5)"
                                  << "0.1";
    QTest::newRow("Cd/b Exposed hilltop") << QStringList{"page:3"} << "Option4(3)"
                                          << "Label24(3)"
                                          << "2";
    QTest::newRow("Cd/a Lower than") << QStringList{"Option30(0)", "page:3"} << "Option35(0)"
                                     << "Label24(4)"
                                     << "0.25";
    QTest::newRow("Ce Urban and tall buildings") << QStringList{"page:3"} << "Option5(0)"
                                                 << "Label24(5)"
                                                 << "0";
    QTest::newRow("Ct1 Transformer") << QStringList{"page:4.1"} << "Option8(1)"
                                     << "Label26(4)"
                                     << "0.2";
    QTest::newRow("Kd1 not in contact") << QStringList{"page:4.1", "Option6(1)"} << "Option39(1)"
                                        << "Label26(3)"
                                        << "0.4";
    QTest::newRow("Kp1 steel tube") << QStringList{"page:4.1"} << "Option27(5)"
                                    << "Label26(5)"
                                    << "0.01";
    QTest::newRow("Ct2 No Transformer") << QStringList{"page:4.2"} << "Option41(0)"
                                        << "Label27(5)"
                                        << "1";
    QTest::newRow("Kd2 in contact") << QStringList{"page:4.2", "Option40(1)"} << "Option43(0)"
                                    << "Label27(2)"
                                    << "1";
    QTest::newRow("Kp2 two conductors") << QStringList{"page:4.2"} << "Option28(2)"
                                        << "Label27(3)"
                                        << "0.4";
    QTest::newRow("Ct3 Transformer") << QStringList{"page:4.3"} << "Option45(1)"
                                     << "Label28(5)"
                                     << "0.2";
    QTest::newRow("Kd3 not in contact") << QStringList{"page:4.3", "Option44(1)"} << "Option47(1)"
                                        << "Label28(2)"
                                        << "0.4";
    QTest::newRow("Kp3 protective cable") << QStringList{"page:4.3"} << "Option29(4)"
                                          << "Label28(3)"
                                          << "0.02";
    QTest::newRow("No protection measures, ticked") << QStringList{"page:5"} << "Check2"
                                                    << "Label29(5)"
                                                    << "1";
    // After Check2 is unticked, hovering it still shows 1, so the hint does not follow the tick.
    QTest::newRow("No protection measures, not ticked")
        << QStringList{"page:5", "Check2"} << "Check2"
        << "Label29(5)"
        << "1";
    QTest::newRow("Warning notices") << QStringList{"page:5", "Check2"} << "Check3(2)"
                                     << "Label29(5)"
                                     << "0.1";
    QTest::newRow("Soil equipotentialization") << QStringList{"page:5", "Check2"} << "Check3(1)"
                                               << "Label29(5)"
                                               << "0.01";
    // Small values are expected in exponent form, as "1E-05" here.
    QTest::newRow("ra asphalt") << QStringList{"page:5"} << "Option26(3)"
                                << "Label29(9)"
                                << "1E-05";
    QTest::newRow("PSPD better") << QStringList{"page:5"} << "Option13(4)"
                                 << "Label29(7)"
                                 << "0.003";
    QTest::newRow("PB Class II") << QStringList{"page:5"} << "Option11(3)"
                                 << "Label29(6)"
                                 << "0.05";
    QTest::newRow("rp automated") << QStringList{"page:5"} << "Option12(2)"
                                  << "Label29(8)"
                                  << "0.2";
    QTest::newRow("hz1 evacuation") << QStringList{"page:6.1"} << "Option14(4)"
                                    << "Label30(4)"
                                    << "5";
    QTest::newRow("Lf1 public entertainment") << QStringList{"page:6.1"} << "Option15(2)"
                                              << "Label30(6)"
                                              << "0.02";
    QTest::newRow("Lo1 Hospitals") << QStringList{"page:6.1"} << "Option16(2)"
                                   << "Label30(7)"
                                   << "0.001";
    QTest::newRow("Lo1 Potentially explosive") << QStringList{"page:6.1"} << "Option16(1)"
                                               << "Label30(7)"
                                               << "0.1";
    QTest::newRow("Lt1 outside") << QStringList{"page:6.1"} << "Option25(1)"
                                 << "Label30(5)"
                                 << "0.01";
    QTest::newRow("Lf2 TV") << QStringList{"page:6.2"} << "Option17(2)"
                            << "Label31(2)"
                            << "0.01";
    QTest::newRow("Lo2 gas") << QStringList{"page:6.2"} << "Option18(1)"
                             << "Label31(3)"
                             << "0.01";
    QTest::newRow("Lf3 irreplaceable") << QStringList{"page:6.3"} << "Option19(1)"
                                       << "Label33(1)"
                                       << "0.1";
    QTest::newRow("hz4 contamination") << QStringList{"page:6.4"} << "Option20(2)"
                                       << "Label32(5)"
                                       << "50";
    QTest::newRow("Lf4 hospital") << QStringList{"page:6.4"} << "Option21(1)"
                                  << "Label32(6)"
                                  << "0.5";
    QTest::newRow("Lo4 other") << QStringList{"page:6.4"} << "Option22(4)"
                               << "Label32(7)"
                               << "0.0001";
    QTest::newRow("Lt4 no shock risk") << QStringList{"page:6.4"} << "Option23(0)"
                                       << "Label32(8)"
                                       << "0";
    QTest::newRow("Rt4 1 in 10000") << QStringList{"page:6.4"} << "Option24(3)"
                                    << "Label32(9)"
                                    << "0.0001";
    QTest::newRow("Rt4 1 in 100000") << QStringList{"page:6.4"} << "Option24(4)"
                                     << "Label32(9)"
                                     << "1E-05";
    QTest::newRow("Rt4 5 in 100000") << QStringList{"page:6.4"} << "Option24(9)"
                                     << "Label32(9)"
                                     << "5E-05";
    // These three controls have no value label, so only the no-change checks apply.
    QTest::newRow("apparatus: no hint") << QStringList{"page:4.1"} << "Option31(2)"
                                        << ""
                                        << "";
    QTest::newRow("service type: no hint") << QStringList{"page:4.3"} << "Option44(1)"
                                           << ""
                                           << "";
    QTest::newRow("shape: no hint") << QStringList{} << "Option99(2)"
                                    << ""
                                    << "";
  }

  // Everything a hover could disturb is captured first: the record as JSON, the selections, both
  // check states, every label text, and the current page.
  void pointerShowsTheValue() {
    QFETCH(QStringList, steps);
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    Wizard w;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const std::string record = RecordJson(w->session().record);
    const auto selected = w->session().selected;
    const auto checks = std::pair{w->session().Check2, w->session().Check3};
    std::map<QString, QString> labels = LabelTexts(*w);
    const QString page = CurrentPage(*w);

    // QTRY_COMPARE retries until the label updates, since the hint may arrive through queued
    // events.
    QVERIFY(Hover(w.form.get(), control));
    if (!label.isEmpty()) {
      QTRY_COMPARE(Find<QLabel>(w.form.get(), label)->text(), hint);
      // The expected map is updated for that one label, so the next comparison demands that all
      // other labels stay as they were.
      labels[label] = hint;
    }
    QCOMPARE(LabelTexts(*w), labels);
    QCOMPARE(RecordJson(w->session().record), record);
    QCOMPARE(w->session().selected, selected);
    QCOMPARE(std::pair(w->session().Check2, w->session().Check3), checks);
    QCOMPARE(CurrentPage(*w), page);
    if (label.isEmpty()) return;

    // Off the control, whether onto the page or onto the frame's own surface,
    // the label is back on the chosen option's value; check boxes have none.
    QString resting;
    // The group name is the control name up to '(': "Option2(1)" gives "Option2". resting is the
    // hint of the group's currently selected option, and it stays empty when no group is found.
    if (const auto* group =
            catalogue::FindGroup(control.section(QLatin1Char('('), 0, 0).toStdString()))
      resting =
          Q(group->options[static_cast<std::size_t>(Selected(w->session(), group->array))].hint);
    // The control's parent is taken as the frame, and the frame's parent as the surface around it;
    // both bare areas are hovered in turn.
    QWidget* frame = w->findChild<QWidget*>(control)->parentWidget();
    QWidget* surface = frame->parentWidget();
    QVERIFY(HoverBare(surface));
    QTRY_COMPARE(Find<QLabel>(w.form.get(), label)->text(), resting);
    QVERIFY(Hover(w.form.get(), control));
    QTRY_COMPARE(Find<QLabel>(w.form.get(), label)->text(), hint);
    QVERIFY(HoverBare(frame));
    QTRY_COMPARE(Find<QLabel>(w.form.get(), label)->text(), resting);
    // The whole hover sequence must leave the record as it was first captured.
    QCOMPARE(RecordJson(w->session().record), record);
  }

  // Without a mouse: the labels show the chosen options' values as soon as the
  // page shows, and follow a choice made by the keys; a page change leaves them.
  void hintsShowTheChoice() {
    // Starts on page 2 with the default choices, whose values the three labels must show without
    // any pointer move.
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("2")).isEmpty());
    const auto value = [&w](const char* name) {
      return Find<QLabel>(w.form.get(), QLatin1String(name))->text();
    };
    // rf "Ordinary", KS1 "Average", KS3 "Unscreened" at the start.
    QCOMPARE(value("Label25(3)"), QStringLiteral("0.01"));
    QCOMPARE(value("Label25(4)"), QStringLiteral("0.2"));
    QCOMPARE(value("Label25(5)"), QStringLiteral("1"));
    auto* average = Find<QWidget>(w.form.get(), QStringLiteral("Option2(1)"));
    // Focus is given to the Average option so that the arrow key acts on its group.
    average->setFocus();
    // Down moves the choice from index 1 to index 2, and the label follows at once without a
    // hover.
    QTest::keyClick(average, Qt::Key_Down);  // "Good"
    QCOMPARE(Selected(w->session(), "Option2"), 2);
    QCOMPARE(value("Label25(4)"), QStringLiteral("0.01"));
    // Hovering another option shows its value of 1 instead of the chosen one.
    QVERIFY(Hover(w.form.get(), QStringLiteral("Option2(0)")));
    QTRY_COMPARE(value("Label25(4)"), QStringLiteral("1"));
    // Going to the next page and back shows the chosen option's 0.01 again, not the last hover
    // hint.
    QVERIFY(w.press(Button::kNextFromAttributes));
    QVERIFY(w.press(Button::kBackFromEnvironment));
    QCOMPARE(value("Label25(4)"), QStringLiteral("0.01"));
    // A file or an undo sets the choice as the keys do.
    ClickOption(w->session(), "Option2", 0);
    w->sync();
    QCOMPARE(value("Label25(4)"), QStringLiteral("1"));
  }
};

// A QApplication must exist before any widget is built, which is why each wizard is created only
// inside the test slots.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    // Each test object lives in its own block, so it is destroyed before the next class runs.
    LayoutTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  {
    NgSourceTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  {
    ScrollBarTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  {
    HintsTest t;
    failed += QTest::qExec(&t, argc, argv);
  }
  // qExec returns the number of failed tests, so the exit status is the total over all four
  // classes, and 0 means every test passed.
  return failed;
}

#include "form1_pages_test.moc"
