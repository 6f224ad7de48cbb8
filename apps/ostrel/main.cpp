// ostrel: the title window, the wizard and the map.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "gui/assets/assets.h"
#include "gui/files/assessment_window.h"
#include "gui/report/report_command.h"
#include "gui/windows/app_windows.h"
#include "gui/wizard/form1.h"
#include "ostrel_version.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ostrel %s\n", ostrel::kVersion);
    return 0;
  }
  if (ostrel::IsReportCommand(argc, argv)) return ostrel::RunReportCommand(argc, argv);
  QApplication app(argc, argv);
  QApplication::setDesktopFileName(
      QStringLiteral("org.ostrel.Ostrel"));  // the menu entry's icon on Wayland
  InitAssets();
  ostrel::AppWindows windows(nullptr, ostrel::WizardSize::kWithinScreen);
  if (const QStringList args = QApplication::arguments(); args.size() > 1) {
    windows.wizard().show();  // ostrel FILE: straight into the wizard
    windows.files().openAtStart(args.at(1));
  } else {
    windows.start();
  }
  return app.exec();
}
