// The map window: its markers choose a county on page 3, and made small it
// keeps "Return" and the legend within reach.

#include "gui/windows/map_window.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "core/catalogue/counties.h"
#include "core/catalogue/county_map.h"
#include "gui/assets/assets.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

int CountyIndex(std::string_view text) {
  const auto counties = catalogue::Counties();
  for (std::size_t i = 0; i < counties.size(); ++i)
    if (counties[i].text == text) return static_cast<int>(i);
  return -1;
}

QPoint MarkerOf(std::string_view county) {
  for (const auto& c : catalogue::CountyCapitals()) {
    if (c.county != county) continue;
    const catalogue::MapPoint at = catalogue::ProjectOnMap(c.lat, c.lon);
    return {qRound(at.x), qRound(at.y)};
  }
  return {-100, -100};
}

// The legend drawn in the open sea south of Crete.
const QRect kLegend(158, 604, 641 - 158 - 8, 739 - 604 - 8);

}  // namespace

class MapWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitAssets(); }

  // The table the window hit-tests is the one the picture was drawn from: the
  // disc round each position is mostly one of the marker colours.
  void theMarkersOfThePictureAreWhereTheTableSays() {
    const QImage map = QImage(assets::kMapGreece).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!map.isNull());
    const QSet<QRgb> fills = {qRgb(255, 255, 178), qRgb(254, 232, 140), qRgb(254, 206, 96),
                              qRgb(253, 176, 70),  qRgb(252, 142, 60),  qRgb(243, 104, 44),
                              qRgb(232, 62, 34),   qRgb(204, 24, 40),   qRgb(150, 0, 62),
                              qRgb(88, 0, 92)};
    for (const auto& c : catalogue::CountyCapitals()) {
      const catalogue::MapPoint at = catalogue::ProjectOnMap(c.lat, c.lon);
      int inDisc = 0, filled = 0;
      for (int y = qRound(at.y) - 6; y <= qRound(at.y) + 6; ++y) {
        for (int x = qRound(at.x) - 6; x <= qRound(at.x) + 6; ++x) {
          if ((x - at.x) * (x - at.x) + (y - at.y) * (y - at.y) > 36) continue;
          ++inDisc;
          filled += fills.contains(map.pixel(x, y) | 0xff000000u) ? 1 : 0;
        }
      }
      QVERIFY2(filled * 2 > inDisc, std::string(c.county).c_str());
    }
  }

  void aClickOnAMarkerChoosesTheCountyOnPage3() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromAttributes));  // page 3
    QVERIFY(Click(w.form.get(), "Option36(2)"));     // Ng / Td for Greek counties
    MapWindow map(w.form.get());
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QStringList changes;
    QObject::connect(w.form.get(), &Form1::inputChanged,
                     [&changes](const Session&, const QString& control) { changes << control; });

    auto* image = map.findChild<QLabel*>("Image1");
    QTest::mouseClick(image, Qt::LeftButton, {}, MarkerOf("Ioanninon") + QPoint(3, -2));
    const int ioanninon = CountyIndex("Ioanninon");
    QCOMPARE(w->session().Combo1, ioanninon);
    QCOMPARE(w.find<QComboBox>("Combo1")->currentIndex(), ioanninon);
    QCOMPARE(changes, QStringList{"Combo1"});  // one change, as the list makes it
    QVERIFY2(w.text("LabelNgInUse").contains("Ioanninon"), qPrintable(w.text("LabelNgInUse")));
    QVERIFY2(w.text("LabelNgInUse").contains("class 11"), qPrintable(w.text("LabelNgInUse")));
    QVERIFY(map.status().contains("Ioanninon: class 11"));

    // Beside every marker nothing changes.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(40, 700));
    QCOMPARE(w->session().Combo1, ioanninon);
    QCOMPARE(changes.size(), 1);

    // The county taken from the map is what "Next >>" stores.
    QVERIFY(w.press(Button::kNextFromEnvironment));
    QVERIFY(w.boxes.shown.empty());
    QCOMPARE(CurrentPage(*w), QStringLiteral("4.1"));
  }

  void withAnotherSourceTheMapSaysSoAndChangesNothing() {
    Wizard w;
    QVERIFY(w.walkTo(Button::kNextFromAttributes));  // page 3, Ng typed
    const Session before = w->session();
    MapWindow map(w.form.get());
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QTest::mouseClick(map.findChild<QLabel*>("Image1"), Qt::LeftButton, {}, MarkerOf("Attikis"));
    QCOMPARE(w->session().Combo1, before.Combo1);
    QCOMPARE(w->session().selected, before.selected);
    QVERIFY2(map.status().contains("Ng / Td for Greek counties"), qPrintable(map.status()));
    QVERIFY(map.findChild<QLabel*>("MapStatus")->isVisible());
  }

  void madeSmallItKeepsReturnAndTheLegendWithinReach() {
    MapWindow map;
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    map.resize(300, 240);
    QTRY_COMPARE(map.size(), QSize(300, 240));
    auto* area = map.findChild<QScrollArea*>("MapArea");
    auto* ret = map.findChild<QPushButton*>("Command1");
    const QRect view(area->viewport()->mapTo(&map, QPoint(0, 0)), area->viewport()->size());
    QVERIFY(ret->isVisible());
    QVERIFY2(view.contains(ret->geometry()), "Return under a scroll bar or outside the window");
    QCOMPARE(map.childAt(ret->geometry().center()), ret);

    // Each corner of the legend can be scrolled into view.
    for (const QPoint corner :
         {kLegend.topLeft(), kLegend.bottomRight(), kLegend.topRight(), kLegend.bottomLeft()}) {
      area->ensureVisible(corner.x(), corner.y(), 2, 2);
      const QPoint inView = map.findChild<QLabel*>("Image1")->mapTo(area->viewport(), corner);
      QVERIFY2(area->viewport()->rect().contains(inView),
               qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    }
    QTest::keyClick(&map, Qt::Key_Escape);
    QVERIFY(map.isHidden());
  }
};

QTEST_MAIN(MapWindowTest)
#include "map_window_test.moc"
