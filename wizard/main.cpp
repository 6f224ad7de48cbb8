// ostrel: the wizard window.
#include <QApplication>

#include "form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ostrel::Form1 wizard;
  QObject::connect(&wizard, &ostrel::Form1::exitRequested, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  wizard.show();
  return app.exec();
}
