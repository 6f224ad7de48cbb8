// The pictures the windows show, and the title and map windows, drawn offscreen.

#include "gui/assets/assets.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "gui/windows/map_window.h"
#include "gui/windows/title_window.h"

namespace {

struct Picture {
  const char* path;
  int width, height;
};

// Every picture resource with the size its place in the windows has.
constexpr Picture kPictures[] = {
    {ostrel::assets::kShapeFlat, 239, 151},
    {ostrel::assets::kShapeGabled, 239, 151},
    {ostrel::assets::kShapeCylinder, 239, 151},
    {ostrel::assets::kShapeComplex, 239, 151},
    {ostrel::assets::kAdjacentShapeFlat, 239, 151},
    {ostrel::assets::kAdjacentShapeGabled, 239, 151},
    {ostrel::assets::kAdjacentShapeCylinder, 239, 151},
    {ostrel::assets::kAdjacentShapeComplex, 239, 151},
    {ostrel::assets::kAreaRectangular, 436, 152},
    {ostrel::assets::kAreaCylindrical, 436, 152},
    {ostrel::assets::kLinesNeitherCylindrical, 436, 152},
    {ostrel::assets::kLinesBasicCylindrical, 436, 152},
    {ostrel::assets::kLinesAdjacentCylindrical, 436, 152},
    {ostrel::assets::kLinesBothCylindrical, 436, 152},
    {ostrel::assets::kVerdictCross, 24, 24},
    {ostrel::assets::kVerdictTick, 24, 24},
    {ostrel::assets::kTitle, 400, 300},
    {ostrel::assets::kTitleButton, 32, 32},
    {ostrel::assets::kMapGreece, 641, 739},
};

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return int(colours.size());
}

template <typename T>
T* Control(QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  if (!control) qFatal("%s has no control %s", qPrintable(window.objectName()), name);
  return control;
}

QColor PixelAt(const QImage& image, QPoint at) {
  return QColor(image.pixel(at));
}

}  // namespace

class AssetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitAssets(); }

  void pictureHasItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Picture& p : kPictures)
      QTest::newRow(p.path) << QString(p.path) << QSize(p.width, p.height);
  }
  void pictureHasItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not load"));
    QCOMPARE(image.size(), size);
    // A drawing, not an empty placeholder.
    QVERIFY(DistinctColours(image) >= 3);
  }

  // No picture in the resources that nothing above names, and none missing.
  void resourcesHoldExactlyThePictures() {
    QStringList expected;
    for (const Picture& p : kPictures) expected << QString(p.path).mid(2);
    QStringList present = QDir(":/").entryList(QDir::Files);
    expected.sort();
    present.sort();
    QCOMPARE(present, expected);
  }

  void verdictMarkIsDrawnInItsColour_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cross") << QString(ostrel::assets::kVerdictCross) << QColor(255, 0, 0);
    QTest::newRow("tick") << QString(ostrel::assets::kVerdictTick) << QColor(0, 192, 0);
  }
  void verdictMarkIsDrawnInItsColour() {
    QFETCH(QString, path);
    QFETCH(QColor, colour);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb px = image.pixel(x, y);
        if (qAlpha(px) != 255) continue;
        ++opaque;
        QCOMPARE(QColor(px), colour);
      }
    QVERIFY2(opaque >= 30, "the mark is too thin to be seen");
    // Transparent round it, so that it sits on any background.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(23, 23)), 0);
  }

  void titleWindowLooksAsDesigned() {
    ostrel::TitleWindow form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QCOMPARE(form2.objectName(), QString("Form2"));
    QCOMPARE(form2.windowTitle(), QString("Ostrel"));
    QCOMPARE(form2.size(), QSize(714, 592));

    auto* label6 = Control<QLabel>(form2, "Label6");
    auto* image1 = Control<QLabel>(form2, "Image1");
    auto* command1 = Control<QPushButton>(form2, "Command1");
    QCOMPARE(label6->text(), QString("Ostrel"));
    QCOMPARE(label6->font().pointSize(), 18);
    QCOMPARE(label6->alignment(), Qt::AlignCenter);
    QCOMPARE(image1->pixmap().size(), QSize(400, 300));
    QCOMPARE(command1->text(), QString("IEC 62305-2:2006 International Standard"));
    QVERIFY(command1->font().bold());
    QVERIFY(!command1->icon().isNull());

    // What the user sees: silver window, navy title with light text, the picture.
    const QImage shot = form2.grab().toImage();
    QCOMPARE(PixelAt(shot, QPoint(4, 4)), QColor(0xC0, 0xC0, 0xC0));
    const QRect title = label6->geometry();
    QCOMPARE(PixelAt(shot, title.topLeft() + QPoint(8, 8)), QColor(0, 0, 0x80));
    int light = 0;
    for (int x = title.left(); x <= title.right(); ++x)
      if (qGray(shot.pixel(x, title.center().y())) > 200) ++light;
    QVERIFY2(light > 0, "the title text does not show on the navy label");
    QCOMPARE(shot.copy(image1->geometry()),
             QImage(ostrel::assets::kTitle).convertToFormat(shot.format()));
  }

  void titleButtonHidesTheWindowAndAsksForTheWizard() {
    ostrel::TitleWindow form2;
    QSignalSpy open(&form2, &ostrel::TitleWindow::openWizard);
    QSignalSpy closed(&form2, &ostrel::TitleWindow::closed);
    form2.show();
    QTest::mouseClick(Control<QPushButton>(form2, "Command1"), Qt::LeftButton);
    QCOMPARE(open.count(), 1);
    QVERIFY(form2.isHidden());
    QCOMPARE(closed.count(), 0);  // hidden, not closed

    form2.show();
    form2.close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(open.count(), 1);
  }

  void mapWindowShowsTheMapWithReturnOverItsLowerLeft() {
    ostrel::MapWindow form3;
    form3.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    QCOMPARE(form3.objectName(), QString("Form3"));
    QCOMPARE(form3.windowTitle(), QString("Isokeraunic map of Greece"));

    auto* image1 = Control<QLabel>(form3, "Image1");
    auto* command1 = Control<QPushButton>(form3, "Command1");
    QCOMPARE(image1->geometry(), QRect(QPoint(0, 0), form3.size()));
    QCOMPARE(image1->pixmap().size(), QSize(641, 739));
    QCOMPARE(command1->text(), QString("Return"));
    const QRect lowerLeft(0, form3.height() / 2, form3.width() / 2, form3.height() / 2);
    QVERIFY(lowerLeft.contains(command1->geometry()));
    QVERIFY(command1->isVisible());
  }

  void returnHidesTheMapAndReopeningShowsTheSamePicture() {
    ostrel::MapWindow form3;
    form3.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    const QImage before = form3.grab().toImage();

    QTest::mouseClick(Control<QPushButton>(form3, "Command1"), Qt::LeftButton);
    QVERIFY(form3.isHidden());

    form3.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    QCOMPARE(form3.grab().toImage(), before);
    // The map itself is the picture of the resources.
    const QImage map = QImage(ostrel::assets::kMapGreece).convertToFormat(before.format());
    const QRect besideTheButton(200, 0, 441, 739);
    QCOMPARE(before.copy(besideTheButton), map.copy(besideTheButton));
  }

  void everyControlIsNamedForAccessibility_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form2") << QString("Form2");
    QTest::newRow("Form3") << QString("Form3");
  }
  void everyControlIsNamedForAccessibility() {
    QFETCH(QString, window);
    ostrel::TitleWindow form2;
    ostrel::MapWindow form3;
    QWidget& form = window == "Form2" ? static_cast<QWidget&>(form2) : form3;
    const auto controls = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (const QWidget* control : controls) {
      QVERIFY2(!control->objectName().isEmpty(), "a control without its control name");
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
  }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
