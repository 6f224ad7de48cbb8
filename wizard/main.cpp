// ostrel: the title window, the wizard and the map.
#include <QApplication>

#include "app_windows.h"
#include "assets.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitAssets();
  ostrel::AppWindows windows;
  windows.start();
  return app.exec();
}
