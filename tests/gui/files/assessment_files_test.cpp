// Assessment files in the wizard: open, save, the question about unsaved
// changes, variants, undo and redo, and "Back to Results".
#include <sys/resource.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <csignal>

#include "core/document/document.h"
#include "gui/files/assessment_window.h"
#include "gui/files/file_io.h"
#include "gui/results/result_pages.h"
#include "gui/windows/title_window.h"
#include "tests/support/form1_driver.h"

using namespace ostrel;
using namespace ostrel::ui_test;

namespace {

// The wizard with its result pages and the file handling of a window.
struct Window {
  Window() : form(std::make_unique<Form1>(MakeResultPages(), &boxes)), files(*form) {
    QObject::connect(form.get(), &Form1::exitRequested, &files, &AssessmentWindow::requestExit);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the wizard is not exposed");
  }
  RecordingBoxes boxes;
  std::unique_ptr<Form1> form;
  AssessmentWindow files;
};

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray SourceFile(const char* path) {
  return ReadAll(QStringLiteral(OSTREL_SOURCE_DIR "/") + QString::fromLatin1(path));
}

QString Texts(const RecordingBoxes& boxes) {
  QStringList all;
  for (const auto& s : boxes.shown) all << s.kind + QStringLiteral(": ") + s.text;
  return all.join(QStringLiteral(" | "));
}

}  // namespace

// What the real ostrel-calc prints, when it succeeds.
QByteArray Calculator(const QStringList& args) {
  QProcess calc;
  calc.start(QStringLiteral(OSTREL_CALC), args);
  if (!calc.waitForFinished() || calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0)
    return "failed: " + calc.readAllStandardError();
  return calc.readAllStandardOutput();
}

class AssessmentFilesTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
  }

  // Opened, saved, opened again and saved again: the same bytes, and the
  // results of the window are those of the calculator's walk.
  void roundTrip_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("firstVariant");  // the calculator's document of the one shown
    const QByteArray office = SourceFile("examples/office-building.json");
    const QByteArray adjacent =
        SourceFile("tests/gui/wizard/documents/adjacent-two-power-lines.json");
    const QByteArray cylinder = SourceFile("tests/cli/documents/cylinder-d10-h10.json");
    QTest::newRow("office") << office << office;
    QTest::newRow("adjacent, two power lines") << adjacent << adjacent;
    QTest::newRow("cylinder") << cylinder << cylinder;
    QTest::newRow("variants") << QByteArray(R"({"Format": 1, "Project": {"Title": "Offices"},
        "Variants": [{"Name": "As built", "Text1": ["10", "20", "10", "0", "0", "0", "0", "0"]},
                     {"Name": "With LPS", "Text1": ["10", "20", "10", "0", "0", "0", "0", "0"],
                      "Option13": 3}]})")
                              << QByteArray(
                                     R"({"Text1": ["10", "20", "10", "0", "0", "0", "0", "0"]})");
  }
  void roundTrip() {
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, firstVariant);
    WriteAll(at("in.ostrel"), document);
    Window w;
    QVERIFY(w.files.openPath(at("in.ostrel")));
    QCOMPARE(Texts(w.boxes), QString());
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("7.2"));
    const Evaluation calc = Evaluate(firstVariant.toStdString());
    QVERIFY(!calc.error);
    QCOMPARE(RecordDifference(w.form->session().record, calc.session.record), QString());

    QVERIFY(w.files.saveTo(at("first.ostrel")));
    Window again;
    QVERIFY(again.files.openPath(at("first.ostrel")));
    QVERIFY(again.files.saveTo(at("second.ostrel")));
    QCOMPARE(ReadAll(at("second.ostrel")), ReadAll(at("first.ostrel")));
    QCOMPARE(RecordDifference(again.form->session().record, calc.session.record), QString());
    QCOMPARE(again.files.model().variants.size(), w.files.model().variants.size());
    for (std::size_t i = 0; i < w.files.model().variants.size(); ++i)
      QCOMPARE(again.files.model().variants[i].name, w.files.model().variants[i].name);

    // The calculator writes the same bytes and gives the same record.
    QCOMPARE(Calculator({"--save", at("calc.ostrel"), at("in.ostrel")}), QByteArray());
    QCOMPARE(ReadAll(at("calc.ostrel")), ReadAll(at("first.ostrel")));
    QCOMPARE(Calculator({"--json", at("first.ostrel")}),
             QByteArray::fromStdString(RecordJson(w.form->session().record) + "\n"));
  }

  // A refused file changes nothing in the window: not the boxes, the page,
  // the file name or the modified mark.
  void refusedFileLeavesTheWindowUntouched() {
    Window w;
    QVERIFY(Type(w.form.get(), "Text1(1)", "12"));
    const QString title = w.form->windowTitle();
    WriteAll(at("refused.ostrel"), R"({"Variants": [{"Name": "A"}, {"Name": "A", "Option6": 1}]})");
    QVERIFY(!w.files.openPath(at("refused.ostrel")));
    QCOMPARE(
        Texts(w.boxes),
        QStringLiteral(
            "warning: Cannot open \"refused.ostrel\": \"Variants\"[1]: the name \"A\" is given to "
            "two variants"));
    QCOMPARE(w.form->session().Text1[1], std::string("12"));
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("1.1"));
    QCOMPARE(w.form->windowTitle(), title);
    QVERIFY(w.files.isModified());
  }

  // A box whose text is refused opens on its page with its warning, to be mended.
  void aRefusedBoxOpensOnItsPage() {
    WriteAll(at("bad-box.ostrel"),
             R"({"Text1": ["10", "20", "10", "0", "0", "0", "0", "0"], "Text6": "four"})");
    Window w;
    QVERIFY(w.files.openPath(at("bad-box.ostrel")));
    QCOMPARE(Texts(w.boxes), QStringLiteral("warning: Unacceptable value for Ng"));
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("3"));
    QCOMPARE(Find<QLineEdit>(w.form.get(), "Text6")->text(), QStringLiteral("four"));
    QVERIFY(!w.files.isModified());
  }

  // A save that fails says why, keeps the old file and the modified mark.
  void aFailedSaveKeepsTheOldFile_data() {
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("folder that is a file") << false;
    QTest::newRow("disk full (file size limit)") << true;
  }
  void aFailedSaveKeepsTheOldFile() {
    QFETCH(bool, sizeLimit);
    Window w;
    QString path = at("kept.ostrel");
    QVERIFY(w.files.saveTo(path));
    const QByteArray old = ReadAll(path);
    QVERIFY(Type(w.form.get(), "Text1(1)", "12"));
    if (!sizeLimit) {
      path = at("kept.ostrel") + QStringLiteral("/inside.ostrel");
    }
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    if (sizeLimit) {
      // Root passes every permission, but not the limit on a file's size.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit small = saved;
      small.rlim_cur = 64;
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const bool saved_ok = w.files.saveTo(path);
    if (sizeLimit) setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!saved_ok);
    QCOMPARE(w.boxes.shown.size(), std::size_t{1});
    QVERIFY2(w.boxes.shown[0].text.startsWith(QStringLiteral("Cannot save \"")),
             qPrintable(w.boxes.shown[0].text));
    QCOMPARE(ReadAll(at("kept.ostrel")), old);
    QVERIFY(w.files.isModified());
    QVERIFY(w.form->windowTitle().contains(QStringLiteral("]* - Ostrel")));
  }

  // Every way of ending or replacing the assessment asks first when something
  // changed: Cancel keeps all, Discard goes on, Save saves and goes on.
  void theSaveQuestion_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    for (const char* way : {"New", "Open", "Quit", "close", "Exit", "title window"}) {
      QTest::addRow("%s, cancel", way) << way << int(SaveAnswer::kCancel);
      QTest::addRow("%s, discard", way) << way << int(SaveAnswer::kDiscard);
      QTest::addRow("%s, save", way) << way << int(SaveAnswer::kSave);
    }
  }
  void theSaveQuestion() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    WriteAll(at("other.ostrel"), R"({"Text6": "7"})");
    Window w;
    TitleWindow title;
    w.files.guardClose(&title);
    title.show();
    QSignalSpy ended(&w.files, &AssessmentWindow::exitConfirmed);
    QSignalSpy titleClosed(&title, &TitleWindow::closed);
    w.files.choosePath = [&](bool) { return at("other.ostrel"); };
    QVERIFY(w.files.saveTo(at("question.ostrel")));
    if (way == QLatin1String("Exit")) {
      // "Exit" is on page 7.3: walk there with the start values and a dimension.
      QVERIFY(Type(w.form.get(), "Text1(1)", "20"));
      QVERIFY(w.files.backToResults());
    } else {
      QVERIFY(Type(w.form.get(), "Text1(1)", "20"));
    }
    QVERIFY(w.files.isModified());
    w.boxes.answer = static_cast<SaveAnswer>(answer);
    const auto act = [&] {
      if (way == QLatin1String("New")) return w.form->findChild<QAction*>("New")->trigger();
      if (way == QLatin1String("Open")) return w.form->findChild<QAction*>("Open")->trigger();
      if (way == QLatin1String("Quit")) return w.form->findChild<QAction*>("Quit")->trigger();
      if (way == QLatin1String("close")) return void(w.form->close());
      if (way == QLatin1String("Exit")) return void(Press(w.form.get(), 31));
      title.close();
    };
    act();
    QCOMPARE(Texts(w.boxes), QStringLiteral("question: Save changes?"));
    const bool goesOn = answer != int(SaveAnswer::kCancel);
    if (way == QLatin1String("New")) {
      QCOMPARE(w.form->session().Text1[1] == "20", !goesOn);
    } else if (way == QLatin1String("Open")) {
      QCOMPARE(w.form->session().Text6 == "7", goesOn);
    } else if (way == QLatin1String("title window")) {
      QCOMPARE(titleClosed.count(), goesOn ? 1 : 0);
      QCOMPARE(title.isVisible(), !goesOn);
    } else {
      QCOMPARE(ended.count(), goesOn ? 1 : 0);
      if (way == QLatin1String("close")) QCOMPARE(w.form->isVisible(), !goesOn);
    }
    const bool saved = ReadAll(at("question.ostrel")).contains("\"20\"");
    QCOMPARE(saved, answer == int(SaveAnswer::kSave));
  }

  // Nothing changed: no question.
  void noQuestionWithoutChanges() {
    Window w;
    QSignalSpy ended(&w.files, &AssessmentWindow::exitConfirmed);
    w.form->findChild<QAction*>("Quit")->trigger();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(Texts(w.boxes), QString());
  }

  // Undo goes back change by change, each on the page where it was made; redo
  // forward again; the modified mark follows.
  void undoAndRedoAcrossPages() {
    Window w;
    Form1& f = *w.form;
    QVERIFY(Type(&f, "Text1(1)", "12"));
    QVERIFY(Press(&f, 1));
    QCOMPARE(CurrentPage(f), QStringLiteral("2"));
    const int start = Selected(f.session(), "Option1");
    QVERIFY(Click(&f, QStringLiteral("Option1(%1)").arg(start == 0 ? 1 : 0)));
    QVERIFY(Press(&f, 5));
    QCOMPARE(CurrentPage(f), QStringLiteral("3"));
    QCOMPARE(w.files.undoStack().count(), 2);
    QVERIFY(f.windowTitle().endsWith(QStringLiteral("]* - Ostrel")));

    QAction* undo = f.findChild<QAction*>("Undo");
    QAction* redo = f.findChild<QAction*>("Redo");
    undo->trigger();
    QCOMPARE(CurrentPage(f), QStringLiteral("2"));
    QCOMPARE(Selected(f.session(), "Option1"), start);
    QCOMPARE(Find<QLineEdit>(&f, "Text1(1)")->text(), QStringLiteral("12"));
    undo->trigger();
    QCOMPARE(CurrentPage(f), QStringLiteral("1.1"));
    QCOMPARE(Find<QLineEdit>(&f, "Text1(1)")->text(), QStringLiteral("0"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Untitled [Assessment] - Ostrel"));
    redo->trigger();
    QCOMPARE(CurrentPage(f), QStringLiteral("1.1"));
    QCOMPARE(Find<QLineEdit>(&f, "Text1(1)")->text(), QStringLiteral("12"));
    redo->trigger();
    QCOMPARE(CurrentPage(f), QStringLiteral("2"));
    QCOMPARE(Selected(f.session(), "Option1"), start == 0 ? 1 : 0);
    QVERIFY(f.windowTitle().endsWith(QStringLiteral("]* - Ostrel")));
  }

  // Variants: each change is one step to undo; the title names the variant.
  void variantsAreUndoneAndNamedInTheTitle() {
    Window w;
    QVERIFY(w.files.saveTo(at("office.ostrel")));
    QVERIFY(w.files.renameVariant(QStringLiteral("As built")));
    QVERIFY(w.files.newVariant(QStringLiteral("With LPS")));
    QVERIFY(!w.files.newVariant(QStringLiteral("As built")));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("office.ostrel [With LPS]* - Ostrel"));
    w.files.switchVariant(0);
    QCOMPARE(w.form->windowTitle(), QStringLiteral("office.ostrel [As built]* - Ostrel"));
    w.files.undoStack().undo();
    QCOMPARE(w.files.model().variants.size(), std::size_t{1});
    w.files.undoStack().undo();
    QCOMPARE(w.form->windowTitle(), QStringLiteral("office.ostrel [Assessment] - Ostrel"));
  }

  // Before the results the pages go one by one; after them every input page
  // can be chosen by its tab and "Back to Results" from page 1.1 with a new
  // dimension gives what a walk from the start gives.
  void backToResultsFromTheFirstPage() {
    const QByteArray office = SourceFile("examples/office-building.json");
    Window w;
    Form1& f = *w.form;
    QCOMPARE(TabsProblem(f), QString());
    QVERIFY(!Find<QWidget>(&f, "BackToResults(1)")->isVisible());
    WriteAll(at("office.ostrel"), office);
    QVERIFY(w.files.openPath(at("office.ostrel")));
    auto* tabs = Find<QTabWidget>(&f, "SSTab1");
    for (int i = 0; i < 6; ++i) QVERIFY(tabs->isTabEnabled(i));
    tabs->setCurrentIndex(0);
    QCOMPARE(CurrentPage(f), QStringLiteral("1.1"));
    QVERIFY(Type(&f, "Text1(1)", "31.5"));
    QVERIFY(Click(&f, "BackToResults(1)"));
    QCOMPARE(CurrentPage(f), QStringLiteral("7.3"));

    nlohmann::json doc = nlohmann::json::parse(office.toStdString());
    doc["Text1"][1] = "31.5";
    const Evaluation walked = Evaluate(doc.dump());
    QVERIFY(!walked.error);
    QCOMPARE(RecordDifference(f.session().record, walked.session.record), QString());
  }

  // A change on an earlier page is not left out when "Back to Results" is
  // pressed on a later one.
  void backToResultsReplaysFromTheEarliestChange() {
    const QByteArray office = SourceFile("examples/office-building.json");
    WriteAll(at("office.ostrel"), office);
    Window w;
    Form1& f = *w.form;
    QVERIFY(w.files.openPath(at("office.ostrel")));
    Find<QTabWidget>(&f, "SSTab1")->setCurrentIndex(0);
    QVERIFY(Type(&f, "Text1(1)", "31.5"));
    Find<QTabWidget>(&f, "SSTab1")->setCurrentIndex(5);
    QVERIFY(Click(&f, "BackToResults(19)") || Click(&f, "BackToResults(25)"));
    nlohmann::json doc = nlohmann::json::parse(office.toStdString());
    doc["Text1"][1] = "31.5";
    QCOMPARE(RecordDifference(f.session().record, Evaluate(doc.dump()).session.record), QString());
  }

  // ostrel FILE with a refused file: its message and an empty assessment.
  void aRefusedFileAtStartGivesAnEmptyAssessment() {
    WriteAll(at("broken.ostrel"), "{\"Format\": 2}");
    Window w;
    QVERIFY(!w.files.openAtStart(at("broken.ostrel")));
    QCOMPARE(Texts(w.boxes),
             QStringLiteral("warning: Cannot open \"broken.ostrel\": the file was written by a "
                            "newer version of Ostrel (\"Format\": 2; this version reads 1)"));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Untitled [Assessment] - Ostrel"));
    QCOMPARE(CurrentPage(*w.form), QStringLiteral("1.1"));
  }
};

QTEST_MAIN(AssessmentFilesTest)
#include "assessment_files_test.moc"
