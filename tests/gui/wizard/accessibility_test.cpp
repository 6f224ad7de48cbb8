// What an assistive tool does to the wizard counts as a user's own input, and
// what it reads names each control the way its page shows it.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "gui/files/assessment_window.h"
#include "gui/widgets/hint_frame.h"
#include "gui/widgets/option_group_box.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (!iface) qWarning("no accessible interface for %s", qPrintable(object->objectName()));
  return iface;
}

bool DoAction(QWidget* w, const QString& action) {
  QAccessibleInterface* iface = w ? Accessible(w) : nullptr;
  if (!iface || !iface->actionInterface()) return false;
  if (!iface->actionInterface()->actionNames().contains(action)) {
    qWarning("%s offers no action %s", qPrintable(w->objectName()), qPrintable(action));
    return false;
  }
  iface->actionInterface()->doAction(action);
  return true;
}

// The text of a box replaced as a screen reader's editing command does it.
bool SetTextThroughAccessibility(QWidget* box, const QString& text) {
  QAccessibleInterface* iface = box ? Accessible(box) : nullptr;
  if (!iface || !iface->editableTextInterface() || !iface->textInterface()) return false;
  iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(), text);
  return true;
}

// The accessible children of the tab bar of a tab set, as the tool lists them.
QAccessibleInterface* TabOf(QTabWidget* tabs, int index) {
  QAccessibleInterface* bar = Accessible(tabs->tabBar());
  return bar ? bar->child(index) : nullptr;
}

// All of a text interface's text, as a tool reads it.
QString AllText(QAccessibleInterface* iface) {
  QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// The variants that the Variant menu lists, the shown one marked "*", as the
// tool reads the menu without opening it.
QStringList VariantsListed(QMenu* menu) {
  QStringList listed;
  QAccessibleInterface* iface = Accessible(menu);
  for (int i = 0; iface && i < iface->childCount(); ++i) {
    QAccessibleInterface* item = iface->child(i);
    if (!item->state().checkable) continue;
    listed << item->text(QAccessible::Name) + (item->state().checked ? "*" : "");
  }
  return listed;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QAccessible::setActive(true);
    // Opening a file adds it to the recent files, here and not in the user's.
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  // The Toggle action of an option runs its handling.
  void anOptionToggledThroughItsActionCounts() {
    Wizard w;
    auto* yes = w.find<QRadioButton>("Option30(0)");
    QVERIFY(yes && !yes->isChecked());
    QVERIFY(DoAction(yes, QAccessibleActionInterface::toggleAction()));
    QTRY_VERIFY(yes->isChecked());
    // The adjacent structure declared: "Next >>" leads to page 1.2, not past it.
    QCOMPARE(w->session().selected[static_cast<std::size_t>(GroupIndex("Option30"))], 0);
    QVERIFY(w.press(Button::kNextFromBasicStructure));
    QCOMPARE(CurrentPage(*w), QStringLiteral("1.2"));
    QVERIFY(w.boxes.shown.empty());
  }

  void aToggleIsCountedOnceAndAClickStillCounts() {
    Wizard w;
    int changes = 0;
    QObject::connect(w.form.get(), &Form1::inputChanged, [&changes] { ++changes; });
    QVERIFY(DoAction(w.find("Option30(0)"), QAccessibleActionInterface::toggleAction()));
    QCOMPARE(changes, 1);
    QVERIFY(w.click("Option30(1)"));
    QCOMPARE(changes, 2);
    QVERIFY(w.click("Option30(1)"));  // the chosen option clicked again
    QCOMPARE(changes, 3);
  }

  void aCheckBoxToggledThroughItsActionCounts() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromOtherServices));  // page 5
    auto* check = w.find<QCheckBox>("Check2");
    QVERIFY(check);
    const bool before = w->session().Check2;
    QVERIFY(DoAction(check, QAccessibleActionInterface::toggleAction()));
    QCOMPARE(w->session().Check2, !before);
    QCOMPARE(check->isChecked(), !before);
  }

  // A text set through the editable text interface is what the next press reads.
  void aTextSetThroughAccessibilityIsChecked() {
    Wizard w;
    auto* width = w.find<QLineEdit>("Text1(1)");
    QVERIFY(SetTextThroughAccessibility(width, "abc"));
    QCOMPARE(width->text(), QStringLiteral("abc"));
    QCOMPARE(w->session().Text1[1], std::string("abc"));
    QVERIFY(w.press(Button::kNextFromBasicStructure));
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QVERIFY(w.boxes.shown[0].text.contains("Unacceptable value for Width"));
    QCOMPARE(CurrentPage(*w), QStringLiteral("1.1"));

    // Corrected the same way, it is taken.
    w.boxes.shown.clear();
    QVERIFY(SetTextThroughAccessibility(width, "12"));
    QCOMPARE(w->session().Text1[1], std::string("12"));
  }

  void aLineValueSetThroughAccessibilityMovesItsBar() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromEnvironment));  // page 4.1
    auto* box = w.find<QLineEdit>("Text2");
    QVERIFY(box);
    QVERIFY(SetTextThroughAccessibility(box, "400"));
    QCOMPARE(w.find<QScrollBar>("HScroll4")->value(), 400);
    QVERIFY(w.boxes.shown.empty());
    QVERIFY(SetTextThroughAccessibility(box, "abc"));
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QCOMPARE(w.find<QScrollBar>("HScroll4")->value(), 400);
  }

  void theCountyListIsNamedByItsLabel() {
    Wizard w;
    auto* counties = w.find<QComboBox>("Combo1");
    QAccessibleInterface* iface = Accessible(counties);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Ng / Td for Greek counties"));
    QVERIFY(w.walkTo(Button::kNextFromAttributes));  // page 3
    QVERIFY(w.click("Option36(2)"));
    QVERIFY(ChooseFromList(w.form.get(), "Combo1", 5));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Ng / Td for Greek counties"));
    QCOMPARE(iface->text(QAccessible::Value), counties->itemText(5));
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    // AT-SPI carries no text value: the entry is also the list's text, read-only.
    QCOMPARE(AllText(iface), counties->itemText(5));
    QVERIFY(!iface->editableTextInterface());
    QVERIFY(ChooseFromList(w.form.get(), "Combo1", 21));
    QCOMPARE(AllText(iface), QStringLiteral("Ioanninon"));
    QCOMPARE(iface->textInterface()->text(1, 3), QStringLiteral("oa"));
  }

  void tabsAreNamedByCaptionWithTheirStates() {
    Wizard w;
    auto* tabs = w.find<QTabWidget>("SSTab1");
    // The tab set itself reads as the page it shows, not as "SSTab1".
    QCOMPARE(Accessible(tabs)->text(QAccessible::Name), tabs->tabText(0));
    for (int i = 0; i < tabs->count(); ++i) {
      QAccessibleInterface* tab = TabOf(tabs, i);
      QVERIFY(tab);
      QCOMPARE(tab->text(QAccessible::Name), tabs->tabText(i));
      QCOMPARE(tab->state().disabled, i != 0);
      QCOMPARE(tab->state().selected, i == 0);
      // The page itself reads as its caption.
      QCOMPARE(Accessible(tabs->widget(i))->text(QAccessible::Name), tabs->tabText(i));
    }
    QVERIFY(w.press(Button::kNextFromBasicStructure));
    const int current = tabs->currentIndex();
    QVERIFY(current > 0);
    QVERIFY(TabOf(tabs, current)->state().selected);
    QVERIFY(!TabOf(tabs, current)->state().disabled);
    QVERIFY(TabOf(tabs, 0)->state().disabled);
    QCOMPARE(Accessible(tabs)->text(QAccessible::Name), tabs->tabText(current));
  }

  // Every tab set of the wizard, the nested ones too, by the page it shows.
  void everyTabSetIsNamedByItsPageShown() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromEnvironment));  // page 4.1: SSTab3 shown
    const QStringList names = {"SSTab1", "SSTab5", "SSTab3", "SSTab2", "SSTab4"};
    for (const QString& name : names) {
      auto* tabs = w.find<QTabWidget>(name);
      QVERIFY2(tabs, qPrintable(name));
      QCOMPARE(Accessible(tabs)->text(QAccessible::Name), tabs->tabText(tabs->currentIndex()));
    }
    QCOMPARE(Accessible(w.find("SSTab3"))->text(QAccessible::Name),
             w.find<QTabWidget>("SSTab3")->tabText(0));
  }

  // Every frame of options says what it is chosen for, the shape frames of
  // pages 1.1 and 1.2 among them, whose caption on screen is left to the sketches.
  void everyFrameOfOptionsHasAName() {
    Wizard w;
    const auto frames = w->findChildren<OptionGroupBox*>();
    QVERIFY(frames.size() > 40);
    for (OptionGroupBox* frame : frames) {
      QVERIFY2(!Accessible(frame)->text(QAccessible::Name).isEmpty(),
               qPrintable(frame->objectName()));
    }
    QCOMPARE(Accessible(w.find("Option99Frame"))->text(QAccessible::Name),
             QStringLiteral("Shape of the basic structure"));
    QCOMPARE(Accessible(w.find("Option34Frame"))->text(QAccessible::Name),
             QStringLiteral("Shape of the adjacent structure"));
  }

  // The Variant menu lists the variants as they stand, not as they were when
  // it was last opened: a screen reader reads it closed.
  void theVariantMenuFollowsTheFileUnopened() {
    Wizard w;
    AssessmentWindow files(*w.form);
    auto* menu = w.find<QMenu>("VariantMenu");
    QVERIFY(menu);
    QCOMPARE(VariantsListed(menu), QStringList{"Assessment*"});
    QVERIFY(files.openAtStart(
        QStringLiteral(OSTREL_SOURCE_DIR "/tests/gui/wizard/atspi/county-and-typed-ng.ostrel")));
    QCOMPARE(VariantsListed(menu), (QStringList{"County list*", "Typed Ng"}));
    QVERIFY(files.newAssessment());
    QCOMPARE(VariantsListed(menu), QStringList{"Assessment*"});
  }

  void hintValuesAreRead() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromAttributes));  // page 3
    auto* frame = w.find<HintFrame>("Frame4");
    QVERIFY(frame && frame->valueLabel());
    QLabel* value = frame->valueLabel();
    // The chosen option's value is read without a pointer over anything.
    const QString name = QStringLiteral("Factor Cd/b in Table A.2 / IEC 62305-2:");
    const QString chosen = value->text();
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(Accessible(value)->text(QAccessible::Name), name + ": " + chosen);
    QVERIFY(Hover(w.form.get(), "Option4(0)"));
    QTRY_VERIFY(value->text() != chosen);
    QCOMPARE(Accessible(value)->text(QAccessible::Name), name + ": " + value->text());
    QVERIFY(HoverBare(frame));
    QCOMPARE(Accessible(value)->text(QAccessible::Name), name + ": " + chosen);
  }

  void picturesHaveNames() {
    Wizard w;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (label->pixmap().isNull()) continue;
      QVERIFY2(!Accessible(label)->text(QAccessible::Name).isEmpty(),
               qPrintable(label->objectName()));
    }
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
