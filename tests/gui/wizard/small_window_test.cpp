// The wizard on a 1024 x 600 screen: every page scrolls where it does not fit,
// never sideways, and every control on it can be brought into view whole; the
// frames of a page fall into fewer columns where the window is narrow; every
// dialog opens on the screen with its buttons in view.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/advisor/advisor_dialog.h"
#include "gui/advisor/advisor_launcher.h"
#include "gui/advisor/compare_variants_dialog.h"
#include "gui/files/project_dialog.h"
#include "gui/printing/print_module.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/fit_to_screen.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/reflow_grid.h"
#include "gui/windows/app_windows.h"
#include "gui/windows/map_window.h"
#include "tests/support/form1_driver.h"
#include "tests/support/three_lines.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

bool IsControl(QWidget* w) {
  // The arrows of a tab bar too narrow for its tabs: sized by the style.
  if (qobject_cast<QTabBar*>(w->parentWidget())) return false;
  if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
      qobject_cast<QComboBox*>(w))
    return true;
  if (auto* bar = qobject_cast<QScrollBar*>(w)) return !bar->objectName().isEmpty();
  if (auto* label = qobject_cast<QLabel*>(w)) return !label->text().isEmpty();
  return false;
}

// Every page of a tab set and of the tab sets nested in it, shown in turn.
void ForEachPage(QTabWidget* tabs, const QString& prefix, const std::function<void(QString)>& f) {
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setTabEnabled(i, true);
    tabs->setCurrentIndex(i);
    const QString page =
        prefix.isEmpty() ? QString::number(i + 1) : prefix + "." + QString::number(i + 1);
    auto* nested = tabs->widget(i)->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (nested) {
      ForEachPage(nested, page, f);
    } else {
      f(page);
    }
  }
}

constexpr QSize kScreen(1024, 600);

// The window resized so that with its frame it takes the whole screen.
void FillScreen(QWidget& window) {
  const QMargins frame = FrameMargins(&window);
  window.resize(kScreen.width() - frame.left() - frame.right(),
                kScreen.height() - frame.top() - frame.bottom());
}

// The page shown: the current page of the current tab set, nested or not.
QWidget* ShownPage(Form1& form) {
  QWidget* page = form.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentWidget();
  if (auto* nested = page->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
    page = nested->currentWidget();
  return page;
}

// What of the page shown needs the page scrolled sideways or lies outside its
// frame; on the result pages also what overlaps another control. Empty when
// nothing does.
QString SidewaysProblem(Form1& form) {
  auto* area = form.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
  form.layout()->activate();
  QCoreApplication::processEvents();
  const QString page = CurrentPage(form);
  if (area->horizontalScrollBar()->maximum() != 0) {
    return page + QStringLiteral(" scrolls sideways by %1 pixels")
                      .arg(area->horizontalScrollBar()->maximum());
  }
  QWidget* shown = ShownPage(form);
  QList<QWidget*> controls;
  for (QWidget* w : shown->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName().isEmpty() || w->inherits("QGroupBox")) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) &&
        !qobject_cast<QAbstractButton*>(w))
      continue;
    const QRect inView(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    if (inView.left() < 0 || inView.right() >= area->viewport()->width())
      return page + QLatin1Char(' ') + w->objectName() + QStringLiteral(" outside the window");
    if (!w->parentWidget()->rect().contains(w->geometry()))
      return page + QLatin1Char(' ') + w->objectName() + QStringLiteral(" outside its frame");
    controls << w;
  }
  if (!page.startsWith(QLatin1Char('7'))) return {};
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      const QRect a(controls[i]->mapTo(shown, QPoint(0, 0)), controls[i]->size());
      const QRect b(controls[j]->mapTo(shown, QPoint(0, 0)), controls[j]->size());
      if (a.intersects(b)) {
        return page + QLatin1Char(' ') + controls[i]->objectName() + QStringLiteral(" over ") +
               controls[j]->objectName();
      }
    }
  }
  return {};
}

// The visible controls of the page shown whose names match `pattern`.
int Shown(Form1& form, const char* pattern) {
  const QRegularExpression names(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
  int n = 0;
  for (QWidget* w : ShownPage(form)->findChildren<QWidget*>())
    n += w->isVisible() && names.match(w->objectName()).hasMatch() ? 1 : 0;
  return n;
}

// A click on a control scrolled into view first, as a user on a small screen makes it.
bool ClickInView(Form1& form, const QString& name) {
  auto* w = form.findChild<QWidget*>(name);
  if (!w) return false;
  form.findChild<QScrollArea*>(QStringLiteral("PageScroll"))->ensureWidgetVisible(w);
  QCoreApplication::processEvents();
  return Click(&form, name);
}

bool PressInView(Form1& form, Button button) {
  return ClickInView(form, Q(InfoOf(button).control));
}

// Where a window lies off the available room of its screen or hides a button of
// its button boxes (all its push buttons when it has none). Empty when it fits.
QString OffScreen(QWidget* window) {
  const QRect room = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (!room.contains(frame)) {
    return QStringLiteral("%1,%2 %3x%4 outside the screen")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
  }
  QList<QAbstractButton*> buttons;
  for (auto* box : window->findChildren<QDialogButtonBox*>()) buttons << box->buttons();
  if (buttons.isEmpty()) {
    for (auto* b : window->findChildren<QPushButton*>()) buttons << b;
  }
  if (buttons.isEmpty()) return QStringLiteral("no buttons");
  for (QAbstractButton* b : buttons) {
    const QString name = b->text().isEmpty() ? b->objectName() : b->text();
    if (!b->isVisible()) return name + QStringLiteral(" hidden");
    // On screen, and what a click on its middle reaches.
    const QPoint middle = b->mapTo(window, b->rect().center());
    if (!window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())))
      return name + QStringLiteral(" outside the window");
    QWidget* at = window->childAt(middle);
    if (at != b && !b->isAncestorOf(at)) return name + QStringLiteral(" covered");
  }
  return {};
}

// Opens a window with `open`, which may wait in the window's own loop, and
// once `find` gives it shown, checks it with OffScreen() and closes it.
QString CheckOpened(const std::function<void()>& open, const std::function<QWidget*()>& find) {
  QString problem = QStringLiteral("never shown");
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* w = find();
    if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
    timer.stop();
    problem = OffScreen(w);
    w->close();
  });
  timer.start();
  open();
  if (!QTest::qWaitFor([&] { return !timer.isActive(); }, 20000)) timer.stop();
  return problem;
}

// A frame that asks for `hint` and can shrink to `least`.
class Frame : public QWidget {
 public:
  Frame(QSize hint, QSize least, QWidget* parent) : QWidget(parent), hint_(hint) {
    setMinimumSize(least);
  }
  QSize sizeHint() const override { return hint_; }

 private:
  QSize hint_;
};

}  // namespace

class SmallWindowTest : public QObject {
  Q_OBJECT

 public:
  // A screen of 1024 x 600 for the offscreen platform, which takes its
  // screens from a configuration file.
  static void initMain() {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    static QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(QStringLiteral(R"({"screens": [{"name": "small", "width": %1, "height": %2}]})")
                     .arg(kScreen.width())
                     .arg(kScreen.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
  }

 private slots:
  void everyControlOfEveryPageIsReachableAt1024x600() {
    RecordingBoxes boxes;
    AppWindows app(&boxes);
    Form1& form = app.wizard();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The example walked to its results, so that the result pages hold them.
    // With the result pages every tab opens once the results exist, which the
    // walk's check of the tab sets reports; the walk itself is complete.
    const QString walk = WalkDocument(form, SourceDocument("examples/office-building.json"));
    QVERIFY2(walk.isEmpty() || walk.startsWith("after page 6.4"), qPrintable(walk));
    QCOMPARE(CurrentPage(form), QStringLiteral("7.1"));
    form.resize(1024, 600);
    QTRY_COMPARE(form.size(), QSize(1024, 600));

    auto* area = form.findChild<QScrollArea*>("PageScroll");
    QVERIFY(area);
    // The menu bar stays in place above the pages, whatever they scroll.
    if (auto* menu = form.findChild<QMenuBar*>()) QVERIFY(!area->isAncestorOf(menu));

    int checked = 0;
    ForEachPage(form.findChild<QTabWidget*>("SSTab1"), QString(), [&](const QString& page) {
      form.layout()->activate();
      QCoreApplication::processEvents();
      QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
      const QRect view = area->viewport()->rect();
      for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !IsControl(w)) continue;
        const QString what = page + " " + w->objectName() + " " + w->metaObject()->className();
        // Nothing cut short by the layout, nothing outside its own frame. A
        // width fixed by its page (the result pages' display boxes, sized for
        // their digits) is no cut of the layout's.
        const bool fixedWidth = w->minimumWidth() == w->maximumWidth();
        QVERIFY2(fixedWidth || w->width() >= w->minimumSizeHint().width() ||
                     w->minimumSizeHint().width() <= 0,
                 qPrintable(what + " narrower than it needs"));
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(what + " outside its frame"));
        // What the control shows: its own size, or what its text needs where
        // the layout stretches it wider.
        const QRect shown(w->mapTo(area->widget(), QPoint(0, 0)),
                          w->size().boundedTo(w->sizeHint().expandedTo(QSize(1, 1))));
        area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 1,
                            shown.height() / 2 + 1);
        const QRect at(area->widget()->mapTo(area->viewport(), shown.topLeft()), shown.size());
        QVERIFY2(view.contains(at), qPrintable(what + QString(" cannot be brought into view: %1,%2 "
                                                              "%3x%4 in %5x%6")
                                                          .arg(at.x())
                                                          .arg(at.y())
                                                          .arg(at.width())
                                                          .arg(at.height())
                                                          .arg(view.width())
                                                          .arg(view.height())));
        ++checked;
      }
    });
    QVERIFY(checked > 100);
  }

  // Three lines walked at 1024 x 600, frame included, from page 1.1 to 7.3:
  // no page scrolls sideways, and on the result pages every value, the
  // tolerable risks and the verdict marks are in the window, none over another.
  void theWalkWithThreeLinesNeverScrollsSideways() {
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != kScreen)
      QSKIP("needs the offscreen platform's screen of 1024 x 600");
    Wizard w(WithResultPages{});
    QVERIFY(w.exposed);
    QVERIFY(w.load(QString::fromUtf8(testing::kThreeLines.data(),
                                     static_cast<qsizetype>(testing::kThreeLines.size()))));
    FillScreen(*w.form);
    QTRY_COMPARE(w->frameGeometry(), QRect(QPoint(0, 0), kScreen));
    QStringList pages;
    for (const WalkStep& step : kWalk) {
      if (!OnPath(w->session(), step)) continue;
      QCOMPARE(CurrentPage(*w.form), Q(step.page));
      const QString problem = SidewaysProblem(*w.form);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
      pages << CurrentPage(*w.form);
      QVERIFY2(PressInView(*w.form, step.next), qPrintable(CurrentPage(*w.form)));
    }
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("7.3"));
    const QString problem = SidewaysProblem(*w.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(pages.join(QLatin1Char(' ')),
             QStringLiteral("1.1 2 3 4.1 4.2 4.3 4.4 5 6.1 6.2 6.3 6.4 7.1 7.2"));
    // What the generic check saw on 7.3: the three lines' totals, tolerable
    // risks and verdict marks, and their largest components.
    QCOMPARE(Shown(*w.form, R"((LineCross|LineTick)\(\d\))"), 6);
    QCOMPARE(Shown(*w.form, R"(Text20\(\d+\))"), 3 * 2 * 4 * 3);
    QCOMPARE(Shown(*w.form, R"(DominantComponents\([123]\))"), 3);
    QVERIFY(w.boxes.shown.empty());
    // Back on 7.2, its four tolerable risks and verdict marks.
    QVERIFY(PressInView(*w.form, Button::kBackFromServiceRisks));
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("7.2"));
    QCOMPARE(Shown(*w.form, R"(Image1[78]\(\d\))"), 4);
    QCOMPARE(Shown(*w.form, R"(Text1[234]\(1[2-5]\))"), 3 * 4);  // the tolerable risks
    QVERIFY(SidewaysProblem(*w.form).isEmpty());
  }

  // The grid takes as many columns as fit at the frames' own widths, else as
  // many as fit at their least widths, else one; hidden frames take no cell.
  // The room left goes to the columns evenly, or by their stretch when all
  // of them stand side by side.
  void aReflowGridTakesTheColumnsThatFit_data() {
    QTest::addColumn<QList<int>>("hints");  // widths the frames ask for, all 50 high
    QTest::addColumn<QList<int>>("least");  // widths they can shrink to
    QTest::addColumn<int>("hidden");        // index of a hidden frame, or -1
    QTest::addColumn<int>("stretched");     // the column with a stretch, or -1
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("firstWidth");  // of the first column
    const QList<int> five{100, 200, 150, 120, 80};
    // Three columns: max(100, 120) + 200 + 150 and two gaps of 10 = 490;
    // two: max(100, 150, 80) + max(200, 120) + 10 = 360, 129 left: 64 and 65.
    QTest::newRow("three fit") << five << five << -1 << -1 << 490 << 3 << 50 + 10 + 50 << 120;
    QTest::newRow("two fit") << five << five << -1 << -1 << 489 << 2 << 3 * 50 + 2 * 10 << 150 + 64;
    QTest::newRow("one") << five << five << -1 << -1 << 359 << 1 << 5 * 50 + 4 * 10 << 359;
    QTest::newRow("narrower than a frame")
        << five << five << -1 << -1 << 150 << 1 << 5 * 50 + 4 * 10 << 200;
    // Without the 200: 100, 150, 120 side by side, 80 under the 100: 390.
    QTest::newRow("hidden frame") << five << five << 1 << -1 << 390 << 3 << 50 + 10 + 50 << 100;
    // 300 + 10 + 300 at their own widths; one column of 300 before two squeezed
    // to 100 + 10 + 100, with 40 left.
    const QList<int> wide{300, 300};
    const QList<int> narrow{100, 100};
    QTest::newRow("own widths") << wide << narrow << -1 << -1 << 610 << 2 << 50 << 300;
    QTest::newRow("one at its own width") << wide << narrow << -1 << -1 << 300 << 1 << 110 << 300;
    QTest::newRow("two squeezed") << wide << narrow << -1 << -1 << 250 << 2 << 50 << 120;
    // Three of 100 in 350: the 30 left all to the stretched last column; in two
    // columns (250 for 100 + 10 + 100) the 40 left evenly.
    const QList<int> three{100, 100, 100};
    QTest::newRow("stretched column") << three << three << -1 << 2 << 350 << 3 << 50 << 100;
    QTest::newRow("stretch without its column")
        << three << three << -1 << 2 << 250 << 2 << 110 << 120;
  }
  void aReflowGridTakesTheColumnsThatFit() {
    QFETCH(QList<int>, hints);
    QFETCH(QList<int>, least);
    QFETCH(int, hidden);
    QFETCH(int, stretched);
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(int, height);
    QFETCH(int, firstWidth);
    QWidget page;
    auto* grid = new ReflowGrid(3, &page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    if (stretched >= 0) grid->setColumnStretch(stretched, 1);
    QList<Frame*> frames;
    for (qsizetype i = 0; i < hints.size(); ++i) {
      frames << new Frame(QSize(hints[i], 50), QSize(least[i], 50), &page);
      grid->addWidget(frames.back());
    }
    if (hidden >= 0) frames[hidden]->hide();
    QCOMPARE(grid->columnsAt(width), columns);
    QCOMPARE(grid->heightForWidth(width), height);
    // Placed in reading order; the first frame of the second row, if any,
    // under the first; the last column ends at the right edge, unless even one
    // column of the least widths is wider.
    grid->setGeometry(QRect(0, 0, width, height));
    QList<Frame*> shown;
    for (Frame* f : frames) {
      if (!f->isHidden()) shown << f;
    }
    QCOMPARE(shown.front()->geometry(), QRect(0, 0, firstWidth, 50));
    if (shown.size() > columns) QCOMPARE(shown[columns]->geometry().topLeft(), QPoint(0, 60));
    int widest = 0;
    for (Frame* f : shown) widest = std::max(widest, f->minimumWidth());
    QCOMPARE(shown[columns - 1]->geometry().right(), std::max(width, widest) - 1);
  }

  // The program's wizard opens within the screen, where its pages scroll
  // downwards only and "Next >>" can be scrolled to and pressed.
  void theProgramsWizardOpensWithinTheScreen() {
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != kScreen)
      QSKIP("needs the offscreen platform's screen of 1024 x 600");
    RecordingBoxes boxes;
    AppWindows app(&boxes, WizardSize::kWithinScreen);
    Form1& form = app.wizard();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(form.screen()->availableGeometry().contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2")
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
    // As wide as the screen allows: the pages do not need more.
    QCOMPARE(form.frameGeometry().width(), kScreen.width());
    QVERIFY(SidewaysProblem(form).isEmpty());
    QVERIFY(PressInView(form, Button::kNextFromBasicStructure));
    QCOMPARE(CurrentPage(form), QStringLiteral("2"));
  }

  // Each dialog, opened as the program opens it over the wizard filling a
  // 1024 x 600 screen, lies within the screen's available room with its
  // buttons in view.
  void everyDialogOpensOnTheScreen_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* name : {"advisor", "comparison", "project data", "warning", "save question",
                             "print preview", "map"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void everyDialogOpensOnTheScreen() {
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != kScreen)
      QSKIP("needs the offscreen platform's screen of 1024 x 600");
    QFETCH(QString, dialog);
    Wizard w(WithResultPages{});
    QVERIFY(w.load(QString::fromUtf8(testing::kThreeLines.data(),
                                     static_cast<qsizetype>(testing::kThreeLines.size()))));
    QVERIFY(w.walkTo(Button::kNextFromParameters));
    FillScreen(*w.form);
    QTRY_COMPARE(w->frameGeometry(), QRect(QPoint(0, 0), kScreen));
    const auto modal = [] { return QApplication::activeModalWidget(); };
    QtMessageBoxes boxes;
    // The longest message of the windows, with a long path in it.
    const QString message =
        QStringLiteral(
            "Cannot open \"%1/assessment.ostrel\": the file was written by a newer "
            "version of Ostrel (\"Format\": 2; this version reads 1)")
            .arg(QString(QStringLiteral("/home/engineer/projects")).repeated(6));
    QString problem;
    if (dialog == "advisor") {
      problem = CheckOpened([&] { ClickInView(*w.form, QStringLiteral("FindMeasures(0)")); },
                            [&] { return w->findChild<AdvisorDialog*>(); });
    } else if (dialog == "comparison") {
      problem = CheckOpened([&] { w.advisor->openComparison(); },
                            [&] { return w->findChild<CompareVariantsDialog*>(); });
    } else if (dialog == "project data") {
      problem = CheckOpened([&] { EditProjectData(w.form.get(), ProjectData{}); }, modal);
    } else if (dialog == "warning") {
      problem = CheckOpened([&] { boxes.warning(w.form.get(), QStringLiteral("Error"), message); },
                            modal);
    } else if (dialog == "save question") {
      problem = CheckOpened(
          [&] {
            boxes.askSave(w.form.get(), QStringLiteral("Ostrel"),
                          QStringLiteral("Save changes to \"%1\"?").arg(message));
          },
          modal);
    } else if (dialog == "print preview") {
      auto print =
          reinterpret_cast<PrintDocumentFunction>(ResolvePrintModule(kPrintDocumentSymbol));
      QVERIFY2(print, "no printing module next to the test");
      PrintRequest request;
      request.mode = PrintMode::kPreview;
      request.parent = w.form.get();
      request.title = QStringLiteral("Report");
      request.paint = [](QPagedPaintDevice& device) {
        QPainter painter(&device);
        painter.drawText(100, 100, QStringLiteral("Report"));
        return true;
      };
      PrintOutcome outcome;
      problem = CheckOpened([&] { print(&request, &outcome); }, modal);
      QCOMPARE(outcome.status, PrintStatus::kCancelled);
    } else if (dialog == "map") {
      MapWindow map(w.form.get());
      problem = CheckOpened([&] { map.show(); }, [&] { return &map; });
    }
    QVERIFY2(problem.isEmpty(), qPrintable(dialog + QStringLiteral(": ") + problem));
  }

  // A dialog taller than the screen scrolls its content and keeps its buttons
  // under it; one that fits is left as it is.
  void anOverTallDialogScrollsWithItsButtonsInView() {
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != kScreen)
      QSKIP("needs the offscreen platform's screen of 1024 x 600");
    for (const int fields : {5, 40}) {
      QDialog dialog;
      auto* layout = new QVBoxLayout(&dialog);
      QLineEdit* last = nullptr;
      for (int i = 0; i < fields; ++i) layout->addWidget(last = new QLineEdit(&dialog));
      auto* buttons =
          new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
      layout->addWidget(buttons);
      const QSize hint = dialog.sizeHint();
      FitToScreen(&dialog);
      auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
      QCOMPARE(area != nullptr, fields == 40);
      const QString problem = CheckOpened([&] { dialog.show(); }, [&] { return &dialog; });
      QVERIFY2(problem.isEmpty(),
               qPrintable(QString::number(fields) + QStringLiteral(": ") + problem));
      if (!area) {
        QVERIFY(dialog.width() >= hint.width() && dialog.height() == hint.height());
        continue;
      }
      QVERIFY(!area->isAncestorOf(buttons));
      QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      area->ensureWidgetVisible(last);
      const QRect inView(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
      QVERIFY(area->viewport()->rect().contains(inView));
    }
  }
};

QTEST_MAIN(SmallWindowTest)
#include "small_window_test.moc"
