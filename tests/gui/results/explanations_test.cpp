// Explanations on pages 7.1 and 7.2, shown and emptied by pointer moves.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "gui/widgets/catalogue_text.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

// A point of `w` where the pointer is over `w` itself and none of its children.
QPoint BarePoint(QWidget* w) {
  for (int y = w->height() - 2; y > 0; y -= 3) {
    for (int x = 2; x < w->width(); x += 3) {
      if (!w->childAt(QPoint(x, y))) return QPoint(x, y);
    }
  }
  return {};
}

const char* const kA =
    "Risk of dangerous touch and step potentials inside and outside the structure from a direct "
    "strike to the structure.";
const char* const kB =
    "Risk of destruction due to fire, explosion, mechanical, chemical damage from a direct strike "
    "to the structure.";
const char* const kC =
    "Risk of electrical/electronic equipment failure due to overvoltage from a direct strike to "
    "the structure.";
const char* const kM =
    "Risk of electrical/electronic equipment failure due to overvoltage from an indirect strike "
    "to the structure.";
const char* const kU =
    "Risk of dangerous touch and step potentials inside and outside the structure from a direct "
    "strike to the service lines.";
const char* const kV =
    "Risk of destruction due to fire, explosion, mechanical, chemical damage from a direct strike "
    "to the service lines.";
const char* const kW =
    "Risk of electrical/electronic equipment failure due to overvoltage from a direct strike to "
    "the service lines.";
const char* const kZ =
    "Risk of electrical/electronic equipment failure due to overvoltage from an indirect strike "
    "to the service lines.";

}  // namespace

class ExplanationsTest : public QObject {
  Q_OBJECT

  // The window on page 7.2 (or 7.1 with `back`), results computed.
  static std::unique_ptr<Wizard> OnResults(bool back) {
    auto w = std::make_unique<Wizard>(WithResultPages{});
    if (!w->exposed || !w->load(ReadExample(QStringLiteral("office-building.json"))) ||
        !w->walkTo(Button::kNextFromParameters) ||
        (back && !w->press(Button::kBackFromStructureRisks))) {
      return nullptr;
    }
    return w;
  }

 private slots:
  void captionExplains_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("text");
    const char* const component[24] = {kA, kB, kC, kM, kU, kV, kW, kZ, kB, kC, kM, kV,
                                       kW, kZ, kB, kV, kA, kB, kC, kM, kU, kV, kW, kZ};
    const char* const captions[24] = {"RA1", "RB1", "RC1", "RM1", "RU1", "RV1", "RW1", "RZ1",
                                      "RB2", "RC2", "RM2", "RV2", "RW2", "RZ2", "RB3", "RV3",
                                      "RA4", "RB4", "RC4", "RM4", "RU4", "RV4", "RW4", "RZ4"};
    for (int i = 0; i < 24; ++i) {
      const char* frame = i < 8 ? "Frame7" : i < 14 ? "Frame39" : i < 16 ? "Frame40" : "Frame41";
      QTest::addRow("%s", captions[i])
          << QStringLiteral("Label20(%1)").arg(i) << "Label34" << frame << component[i];
    }
    const std::pair<int, const char*> areas[] = {
        {0, "Collection area of the basic structure."},
        {1, "Collection area of the adjacent structure."},
        {2, "Collection area near the basic structure."},
        {3, "Collection area of power line 1."},
        {4, "Collection area of the ground near power line 1."},
        {10, "Collection area of power line 2."},
        {11, "Collection area of the ground near power line 2."},
        {12, "Collection area of the telecommunication line."},
        {13, "Collection area of the ground near the telecommunication line."},
    };
    for (const auto& [i, text] : areas) {
      QTest::addRow("Label39(%d)", i) << QStringLiteral("Label39(%1)").arg(i) << "Label41"
                                      << "Frame42" << text;
    }
    const std::pair<int, const char*> events[] = {
        {0, "for the structure."},
        {1, "for the adjacent structure."},
        {2, "due to flashes near the structure."},
        {3, "due to flashes to power line 1."},
        {4, "due to flashes near power line 1."},
        {10, "due to flashes to power line 2."},
        {11, "due to flashes near power line 2."},
        {12, "due to flashes to the telecommunication line."},
        {13, "due to flashes near the telecommunication line."},
    };
    for (const auto& [i, text] : events) {
      QTest::addRow("Label40(%d)", i) << QStringLiteral("Label40(%1)").arg(i) << "Label42"
                                      << "Frame43" << text;
    }
  }
  // Over the caption the text shows; over the bare frame around it, it goes.
  void captionExplains() {
    QFETCH(QString, caption);
    QFETCH(QString, line);
    QFETCH(QString, frame);
    QFETCH(QString, text);
    const auto w = OnResults(line != QStringLiteral("Label34"));
    QVERIFY(w);
    auto* label = w->find<QLabel>(line);
    QVERIFY(w->find(caption)->isVisible());
    QTest::mouseMove(w->find(caption));
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    QWidget* around = w->find(frame);
    const QPoint bare = BarePoint(around);
    QVERIFY(!bare.isNull());
    QTest::mouseMove(around, bare);
    QCOMPARE(label->text(), QString());
  }

  // What leaves an explanation standing and what empties it, besides the frames.
  void explanationStaysOrGoes() {
    const auto w = OnResults(false);
    QVERIFY(w);
    auto* line = w->find<QLabel>(QStringLiteral("Label34"));
    QTest::mouseMove(w->find(QStringLiteral("Label20(8)")));  // RB2
    const QString b = line->text();
    QTest::mouseMove(w->find(QStringLiteral("Label20(14)")));  // RB3, the same letter
    QCOMPARE(line->text(), b);
    QTest::mouseMove(w->find(QStringLiteral("Label20(5)")));  // RV1
    QCOMPARE(line->text(), QLatin1String(kV));

    // Over a value the explanation stays.
    QTest::mouseMove(w->find(QStringLiteral("Label35(5)")));
    QCOMPARE(line->text(), QLatin1String(kV));
    QTest::mouseMove(w->find(QStringLiteral("Label37(5)")));
    QCOMPARE(line->text(), QLatin1String(kV));

    // Pages are filled again and changed; the explanation is not touched. The
    // buttons are pressed from the keyboard, to keep the pointer where it is.
    for (Button step : {Button::kBackFromStructureRisks, Button::kNextFromParameters}) {
      auto* button = w->find<QPushButton>(Q(InfoOf(step).control));
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Space);
    }
    QCOMPARE(w->resultTabs()->currentIndex(), 1);
    QCOMPARE(line->text(), QLatin1String(kV));

    // The surface of the result tab set outside the frames empties it.
    QWidget* page = w->resultTabs()->widget(1);
    const QPoint bare = BarePoint(page);
    QVERIFY(!bare.isNull());
    QVERIFY(page->childAt(bare) == nullptr);
    QTest::mouseMove(page, bare);
    QCOMPARE(line->text(), QString());
  }

  // On page 7.1 a value label beside a caption changes nothing.
  void parameterValueChangesNothing() {
    const auto w = OnResults(true);
    QVERIFY(w);
    auto* areas = w->find<QLabel>(QStringLiteral("Label41"));
    auto* events = w->find<QLabel>(QStringLiteral("Label42"));
    QTest::mouseMove(w->find(QStringLiteral("Label39(2)")));
    QTest::mouseMove(w->find(QStringLiteral("Label40(12)")));
    QTest::mouseMove(w->find(QStringLiteral("Label39(7)")));  // the value of "Am (m²):"
    QTest::mouseMove(w->find(QStringLiteral("Label40(16)")));
    QCOMPARE(areas->text(), QStringLiteral("Collection area near the basic structure."));
    QCOMPARE(events->text(), QStringLiteral("due to flashes to the telecommunication line."));
    // Each frame empties only its own line.
    auto* frame = w->find(QStringLiteral("Frame43"));
    QTest::mouseMove(frame, BarePoint(frame));
    QCOMPARE(events->text(), QString());
    QCOMPARE(areas->text(), QStringLiteral("Collection area near the basic structure."));
  }
};

QTEST_MAIN(ExplanationsTest)
#include "explanations_test.moc"
