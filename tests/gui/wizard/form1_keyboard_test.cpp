// Every input of the wizard set with the keyboard alone, and names a screen
// reader can say.

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "core/document/document.h"
#include "gui/widgets/message_boxes.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

QWidget* Focus() {
  return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(Focus(), key, modifiers);
}

// The inputs a user can work on the page shown: one entry per option group
// (the arrows move within it), every other control by its name.
std::set<QString> InputsOnScreen(Form1& form) {
  std::set<QString> inputs;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || w->objectName().isEmpty()) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      inputs.insert(radio->parentWidget()->objectName());
    } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) ||
               qobject_cast<QComboBox*>(w)) {
      inputs.insert(w->objectName());
    } else if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->isReadOnly()) {
      inputs.insert(w->objectName());
    }
  }
  return inputs;
}

// What Tab reaches, counted the same way, going twice round the chain.
std::set<QString> InputsByTab(Form1& form) {
  std::set<QString> reached;
  for (int i = 0; i < 300; ++i) {
    QWidget* w = Focus();
    if (!w) {
      form.setFocus();
      w = &form;
    }
    if (qobject_cast<QRadioButton*>(w)) {
      reached.insert(w->parentWidget()->objectName());
    } else {
      reached.insert(w->objectName());
    }
    QTest::keyClick(w, Qt::Key_Tab);
  }
  return reached;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // On every page Tab reaches each input: every option group, check box,
  // open text box, scroll bar, list and button.
  void tabReachesEveryInput_data() {
    QTest::addColumn<QStringList>("steps");
    for (const Page& page : kInputPages) {
      const std::string number(page.page);
      QTest::newRow(number.c_str())
          << QStringList{QStringLiteral("page:") + QString::fromStdString(number)};
    }
    QTest::newRow("3 with the county list") << QStringList{"page:3", "Option36(2)"};
    QTest::newRow("4.1 buried, screen known")
        << QStringList{"page:4.1", "Option6(1)", "Option38(1)"};
    QTest::newRow("5 with the other measures") << QStringList{"page:5", "Check2"};
    QTest::newRow("5 with Back to Results") << QStringList{"page:7.1", "results:28"};
  }

  void tabReachesEveryInput() {
    QFETCH(QStringList, steps);
    Wizard w;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const std::set<QString> inputs = InputsOnScreen(*w);
    const std::set<QString> reached = InputsByTab(*w);
    QStringList missing;
    for (const QString& name : inputs) {
      if (!reached.count(name)) missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
  }

  // Arrows move the choice within a group as the options stand on screen;
  // Space on the chosen option runs its choice again.
  void arrowsAndSpaceChoose_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("start");  // the option that has the focus first
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");

    QTest::newRow("rf down") << "2"
                             << "Option1(2)" << QList<int>{Qt::Key_Down} << "Option1(3)"
                             << "rf" << 0.001;
    QTest::newRow("rf up twice") << "2"
                                 << "Option1(2)" << QList<int>{Qt::Key_Up, Qt::Key_Up}
                                 << "Option1(0)"
                                 << "rf" << 1.0;
    QTest::newRow("Lo1 down goes to Hospitals")
        << "6.1"
        << "Option16(0)" << QList<int>{Qt::Key_Down} << "Option16(2)"
        << "Lo1" << 0.001;
    QTest::newRow("Lo1 down twice")
        << "6.1"
        << "Option16(0)" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Option16(1)"
        << "Lo1" << 0.1;
    QTest::newRow("Rt4 right column") << "6.4"
                                      << "Option24(3)" << QList<int>{Qt::Key_Right} << "Option24(8)"
                                      << "Rt4" << 0.0005;
    QTest::newRow("Rt4 down in the right column")
        << "6.4"
        << "Option24(3)" << QList<int>{Qt::Key_Right, Qt::Key_Down} << "Option24(9)"
        << "Rt4" << 0.00005;
    QTest::newRow("overhead chosen again by Space")
        << "4.1"
        << "Option6(0)" << QList<int>{Qt::Key_Space} << "Option6(0)"
        << "Kd1" << 0.4;
    QTest::newRow("buried by the down arrow")
        << "4.1"
        << "Option6(0)" << QList<int>{Qt::Key_Down} << "Option6(1)"
        << "Kd1" << 1.0;
    QTest::newRow("Uw 6 kV") << "4.1"
                             << "Option31(0)"
                             << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                             << "Option31(3)"
                             << "Uw1" << 6.0;
  }

  void arrowsAndSpaceChoose() {
    QFETCH(QString, page);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(QString, field);
    QFETCH(double, value);
    Wizard w;
    QVERIFY(WalkTo(*w, page).isEmpty());
    QVERIFY(TabTo(w.form.get(), start));
    for (int key : keys) Key(static_cast<Qt::Key>(key));
    QVERIFY(Find<QAbstractButton>(w.form.get(), chosen)->isChecked());
    QCOMPARE(Focus()->objectName(), chosen);
    QCOMPARE(w->session().record.**DoubleField(field.toStdString()), value);
  }

  // Page 1.1 to page 3 and the county list by keys alone.
  void typingAndButtons() {
    Wizard w;
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Option99(0)")));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);  // Cylindrical
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Text1(5)")));
    Key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focus(), QStringLiteral("12.5"));
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Text1(0)")));
    Key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focus(), QStringLiteral("30"));
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Command1(1)")));
    Key(Qt::Key_Space);
    QCOMPARE(CurrentPage(*w), QStringLiteral("2"));
    QCOMPARE(w->session().record.Db, 12.5);
    QCOMPARE(w->session().record.Hb, 30.0);

    QVERIFY(TabTo(w.form.get(), QStringLiteral("Command1(5)")));
    Key(Qt::Key_Space);
    QCOMPARE(CurrentPage(*w), QStringLiteral("3"));
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Option36(0)")));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QVERIFY(Find<QComboBox>(w.form.get(), QStringLiteral("Combo1"))->isEnabled());
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Combo1")));
    for (int i = 0; i < 21; ++i) Key(Qt::Key_Down);
    QCOMPARE(w->session().Combo1, 21);
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Command1(7)")));
    Key(Qt::Key_Space);
    QCOMPARE(CurrentPage(*w), QStringLiteral("4.1"));
    const Evaluation e = Evaluate(R"({"Option36": 2, "Combo1": 21})");
    QCOMPARE(w->session().record.Ng, e.session.record.Ng);
  }

  // Enter presses "Next >>" of the page shown, wherever the focus is on it,
  // from page 1.1 to 7.1 (this window has no result pages; their Enter is
  // tested with them); a typed line value refused by the Enter keeps the page.
  void enterPressesNext() {
    Wizard w;
    QVERIFY(Type(w.form.get(), QStringLiteral("Text1(1)"), QStringLiteral("10")));
    QVERIFY(Type(w.form.get(), QStringLiteral("Text1(2)"), QStringLiteral("20")));
    QVERIFY(Type(w.form.get(), QStringLiteral("Text1(0)"), QStringLiteral("10")));
    const QStringList pages{"1.1", "2",   "3",   "4.1", "4.3", "4.4",
                            "5",   "6.1", "6.2", "6.3", "6.4", "7.1"};
    for (int i = 0; i + 1 < pages.size(); ++i) {
      QCOMPARE(CurrentPage(*w), pages[i]);
      if (pages[i] == QLatin1String("3")) {
        QVERIFY(Type(w.form.get(), QStringLiteral("Text6"), QStringLiteral("4")));
      }
      if (pages[i] == QLatin1String("4.1")) {
        QVERIFY(Type(w.form.get(), QStringLiteral("Text2"), QStringLiteral("abc")));
        Key(Qt::Key_Return);
        QCOMPARE(CurrentPage(*w), QStringLiteral("4.1"));
        QCOMPARE(w.boxes.shown.size(), std::size_t{1});
        w.boxes.shown.clear();
        QVERIFY(Type(w.form.get(), QStringLiteral("Text2"), QStringLiteral("400")));
      }
      QWidget* focus = Focus() && Focus()->isVisible() ? Focus() : w.form.get();
      QTest::keyClick(focus, Qt::Key_Return);
      QVERIFY2(w.boxes.shown.empty(), qPrintable(pages[i]));
      QCOMPARE(CurrentPage(*w), pages[i + 1]);
    }
    QCOMPARE(w->session().record.Lcc1, 400.0);
    QCOMPARE(w->session().record.Ng, 4.0);
  }

  // Enter in a typed box presses "Next >>" also after the page's buttons have
  // been clicked with the mouse, which takes the focus to them and away again.
  void enterInATypedBoxAfterClicks() {
    Wizard w;
    QVERIFY(Press(w.form.get(), 1));
    QVERIFY(Press(w.form.get(), 4));
    QCOMPARE(CurrentPage(*w), QStringLiteral("1.1"));
    QVERIFY(Type(w.form.get(), QStringLiteral("Text1(1)"), QStringLiteral("12")));
    Key(Qt::Key_Return);
    QCOMPARE(CurrentPage(*w), QStringLiteral("2"));
    QCOMPARE(w->session().record.Wb, 12.0);
    QVERIFY(Press(w.form.get(), 5));
    QVERIFY(Press(w.form.get(), 6));
    QVERIFY(Press(w.form.get(), 5));
    QVERIFY(Type(w.form.get(), QStringLiteral("Text6"), QStringLiteral("3")));
    Key(Qt::Key_Enter);
    QCOMPARE(CurrentPage(*w), QStringLiteral("4.1"));
    QCOMPARE(w->session().record.Ng, 3.0);
  }

  // After "Unacceptable value for ...", the refused box has the focus with its
  // text selected, to be typed over: whether the press came from Enter in the
  // box or from a click elsewhere, and for a line value typed beside its bar.
  void refusedValueTakesTheFocus_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");  // "enter", or the control clicked
    QTest::addColumn<QString>("selected");
    QTest::newRow("width, Enter") << QStringList{} << "Text1(1)"
                                  << "1x"
                                  << "enter"
                                  << "1x";
    QTest::newRow("width, Next clicked") << QStringList{} << "Text1(1)"
                                         << "abc"
                                         << "Command1(1)"
                                         << "abc";
    QTest::newRow("adjacent height") << QStringList{"page:1.2"} << "Text28(0)"
                                     << "-2"
                                     << "Command1(3)"
                                     << "-2";
    QTest::newRow("Ng") << QStringList{"page:3"} << "Text6"
                        << "four"
                        << "enter"
                        << "four";
    // The bar keeps its value and the box shows it again.
    QTest::newRow("line length, the next box clicked") << QStringList{"page:4.1"} << "Text2"
                                                       << "abc"
                                                       << "Text4"
                                                       << "1000";
  }
  void refusedValueTakesTheFocus() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QString, selected);
    Wizard w;
    const QString failed = Steps(*w, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString page = CurrentPage(*w);
    QVERIFY(Type(w.form.get(), box, typed));
    if (then == QLatin1String("enter")) {
      Key(Qt::Key_Return);
    } else {
      QVERIFY(Click(w.form.get(), then));
    }
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QVERIFY(w.boxes.shown[0].text.startsWith(QStringLiteral("Unacceptable value for ")));
    QCOMPARE(CurrentPage(*w), page);
    auto* refused = Find<QLineEdit>(w.form.get(), box);
    QCOMPARE(w->focusWidget(), refused);
    QCOMPARE(refused->selectedText(), selected);
    QCOMPARE(refused->text(), selected);
  }

  // Alt+N, Alt+B and Alt+R press "Next >>", "<< Back" and "Back to Results" of
  // the page shown; the names a screen reader says stay the captions.
  void accessKeysPressTheNavigationButtons() {
    Wizard w;
    auto* next = Find<QPushButton>(w.form.get(), QStringLiteral("Command1(1)"));
    QCOMPARE(next->text(), QStringLiteral("&Next >>"));
    QCOMPARE(next->accessibleName(), QStringLiteral("Next >>"));
    QCOMPARE(Find<QPushButton>(w.form.get(), QStringLiteral("Command1(0)"))->text(),
             QStringLiteral("<< &Back"));
    QCOMPARE(Find<QPushButton>(w.form.get(), QStringLiteral("Command5(0)"))->text(),
             QStringLiteral("Back to &Results"));
    QCOMPARE(Find<QPushButton>(w.form.get(), QStringLiteral("Command5(0)"))->accessibleName(),
             QStringLiteral("Back to Results"));

    QVERIFY(Type(w.form.get(), QStringLiteral("Text1(1)"), QStringLiteral("12")));
    Key(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(CurrentPage(*w), QStringLiteral("2"));
    QCOMPARE(w->session().record.Wb, 12.0);
    Key(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(CurrentPage(*w), QStringLiteral("1.1"));
    Key(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(CurrentPage(*w), QStringLiteral("2"));

    // Page 5 from the results, where "Back to Results" shows.
    const QString failed = Steps(*w, {"page:7.1", "results:28"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(CurrentPage(*w), QStringLiteral("5"));
    Key(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(CurrentPage(*w).left(1), QStringLiteral("7"));
    QVERIFY(w.boxes.shown.empty());
  }

  // The question about unsaved changes answers to Alt+S, Alt+D and Alt+C.
  void accessKeysAnswerTheSaveQuestion_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("save") << int(Qt::Key_S) << int(SaveAnswer::kSave);
    QTest::newRow("discard") << int(Qt::Key_D) << int(SaveAnswer::kDiscard);
    QTest::newRow("cancel") << int(Qt::Key_C) << int(SaveAnswer::kCancel);
  }
  void accessKeysAnswerTheSaveQuestion() {
    QFETCH(int, key);
    QFETCH(int, answer);
    QtMessageBoxes boxes;
    QWidget parent;
    parent.show();
    QStringList texts, names;
    bool answeredByKey = false;
    QTimer::singleShot(0, &parent, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(QTest::qWaitForWindowActive(box));
      for (QAbstractButton* b : box->buttons()) {
        texts << b->text();
        names << b->accessibleName();
      }
      QTest::keyClick(box, static_cast<Qt::Key>(key), Qt::AltModifier);
      answeredByKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
      if (!answeredByKey) box->done(-1);
    });
    // Should the box never show as expected, the question still ends.
    QTimer::singleShot(10000, &parent, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    const SaveAnswer got =
        boxes.askSave(&parent, QStringLiteral("Ostrel"), QStringLiteral("Save changes?"));
    QVERIFY(answeredByKey);
    QCOMPARE(int(got), answer);
    texts.sort();
    names.sort();
    QCOMPARE(texts, (QStringList{"&Cancel", "&Discard", "&Save"}));
    QCOMPARE(names, (QStringList{"Cancel", "Discard", "Save"}));
  }

  // The scroll bars by arrows, page keys, Home and End.
  void scrollBarKeys() {
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("4.1")).isEmpty());
    auto* length = Find<QLineEdit>(w.form.get(), QStringLiteral("Text2"));
    QVERIFY(TabTo(w.form.get(), QStringLiteral("HScroll4")));
    Key(Qt::Key_Left);
    QCOMPARE(length->text(), QStringLiteral("999"));
    Key(Qt::Key_PageDown);
    QCOMPARE(length->text(), QStringLiteral("989"));
    Key(Qt::Key_Home);
    QCOMPARE(length->text(), QStringLiteral("0"));
    Key(Qt::Key_PageUp);
    Key(Qt::Key_Right);
    QCOMPARE(length->text(), QStringLiteral("11"));

    QVERIFY(TabTo(w.form.get(), QStringLiteral("Option38(0)")));
    Key(Qt::Key_Down);
    QVERIFY(TabTo(w.form.get(), QStringLiteral("HScroll7")));
    Key(Qt::Key_Right);
    QCOMPARE(Find<QLineEdit>(w.form.get(), QStringLiteral("Text5"))->text(), QStringLiteral("0.2"));
    Key(Qt::Key_End);
    QCOMPARE(Find<QLineEdit>(w.form.get(), QStringLiteral("Text5"))->text(), QStringLiteral("20"));

    QVERIFY(TabTo(w.form.get(), QStringLiteral("Command1(9)")));
    Key(Qt::Key_Space);
    QCOMPARE(w->session().record.Lcc1, 11.0);
    QCOMPARE(w->session().record.Rs1, 20.0);
  }

  // Check boxes by Space; the other measures open once "No protection
  // measures" is cleared.
  void checkBoxesBySpace() {
    Wizard w;
    QVERIFY(WalkTo(*w, QStringLiteral("5")).isEmpty());
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Check2")));
    Key(Qt::Key_Space);
    QVERIFY(!Find<QCheckBox>(w.form.get(), QStringLiteral("Check2"))->isChecked());
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Check3(1)")));
    Key(Qt::Key_Space);
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Check3(2)")));
    Key(Qt::Key_Space);
    QVERIFY(TabTo(w.form.get(), QStringLiteral("Command1(17)")));
    Key(Qt::Key_Space);
    QCOMPARE(CurrentPage(*w), QStringLiteral("6.1"));
    QCOMPARE(w->session().record.PA, 0.01 * 0.1);
  }

  // Every control has a name that a screen reader can say; a text box has
  // the text of its label.
  void accessibleNames() {
    Wizard w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Ostrel"));
    QStringList unnamed;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                           qobject_cast<QScrollBar*>(c) || qobject_cast<QComboBox*>(c);
      if (control && !c->objectName().isEmpty() && c->accessibleName().isEmpty())
        unnamed << c->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(Find<QWidget>(w.form.get(), QStringLiteral("Text1(%1)").arg(i))->accessibleName(),
               Find<QLabel>(w.form.get(), QStringLiteral("Label1(%1)").arg(i))->text());
    }
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(Find<QWidget>(w.form.get(), QStringLiteral("Text28(%1)").arg(i))->accessibleName(),
               Find<QLabel>(w.form.get(), QStringLiteral("Label21(%1)").arg(i))->text());
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "form1_keyboard_test.moc"
