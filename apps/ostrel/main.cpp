// ostrel: the title window, the wizard and the map.
#include <QApplication>

#include "gui/assets/assets.h"
#include "gui/files/assessment_window.h"
#include "gui/windows/app_windows.h"
#include "gui/wizard/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitAssets();
  ostrel::AppWindows windows;
  if (const QStringList args = QApplication::arguments(); args.size() > 1) {
    windows.wizard().show();  // ostrel FILE: straight into the wizard
    windows.files().openAtStart(args.at(1));
  } else {
    windows.start();
  }
  return app.exec();
}
