// ostrel: the title window, the wizard and the map.
#include <QApplication>

#include "gui/assets/assets.h"
#include "gui/windows/app_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitAssets();
  ostrel::AppWindows windows;
  windows.start();
  return app.exec();
}
