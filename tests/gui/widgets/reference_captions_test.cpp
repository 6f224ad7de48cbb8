// A reference to the standard's tables may wrap only before " in " or " on ",
// never inside "Table D.2" or "IEC 62305-2".
#include <QTextBoundaryFinder>
#include <QtTest>

#include "gui/widgets/catalogue_text.h"

namespace {

// The text before each place where a line may break.
QStringList BreakPoints(const QString& text) {
  QStringList before;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
       at = finder.toNextBoundary()) {
    QString head = text.left(at);
    head.remove(QChar(0x2060));
    head.replace(QChar(0x00A0), QLatin1Char(' '));
    before << head;
  }
  return before;
}

}  // namespace

class ReferenceCaptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void breaksOnlyBeforeTheReference_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("breaks");
    QTest::newRow("table") << QStringLiteral("Parameter Kp1 in Table D.2 / IEC 62305-2:")
                           << QStringList{QStringLiteral("Parameter Kp1 ")};
    QTest::newRow("page") << QStringLiteral("Parameter KS1 on page 109 / IEC 62305-2:")
                          << QStringList{QStringLiteral("Parameter KS1 ")};
    QTest::newRow("symbol with a slash")
        << QStringLiteral("Factor Cd/b in Table A.2 / IEC 62305-2:")
        << QStringList{QStringLiteral("Factor Cd/b ")};
  }
  void breaksOnlyBeforeTheReference() {
    QFETCH(QString, caption);
    QFETCH(QStringList, breaks);
    QCOMPARE(BreakPoints(ostrel::UnbrokenReference(caption.toStdString())), breaks);
  }
};

QTEST_MAIN(ReferenceCaptionsTest)
#include "reference_captions_test.moc"
