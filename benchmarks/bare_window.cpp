// The yardstick of benchmarks/startup.sh: the least a Qt Widgets program does
// to show one window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare-window"));
  window.resize(714, 592);  // as large as the title window
  window.show();
  return app.exec();
}
