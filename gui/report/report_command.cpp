#include "gui/report/report_command.h"

#include <QByteArray>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/report/report.h"
#include "gui/report/report_output.h"
#include "gui/report/report_painter.h"

namespace ostrel {

namespace {

constexpr int kUsageOrIoError = 1;
constexpr int kRefused = 2;

bool ReadFile(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  try {
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad();
}

}  // namespace

int RunReportCommand(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: ostrel --report OUT.pdf FILE\n";
    return kUsageOrIoError;
  }
  const char* out = argv[2];
  const char* file = argv[3];
  // No display is needed to lay out and write a PDF.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::string text;
  if (!ReadFile(file, text)) {
    std::cerr << "ostrel: cannot read " << file << "\n";
    return kUsageOrIoError;
  }
  report::ReportInput input;
  if (const auto error = report::InputFromFile(text, input)) {
    std::cerr << "ostrel: " << file << ": " << *error << "\n";
    return kRefused;
  }
  input.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  // The bytes read are the ones hashed, whatever happens to the file meanwhile.
  input.fileName = QFileInfo(QString::fromLocal8Bit(file)).fileName().toStdString();
  input.fileSha256 = Sha256Hex(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  QString why;
  if (!WriteReportPdf(report::BuildReport(input), QString::fromLocal8Bit(out), &why)) {
    std::cerr << "ostrel: cannot write " << out << ": " << why.toStdString() << "\n";
    return kUsageOrIoError;
  }
  return 0;
}

}  // namespace ostrel
