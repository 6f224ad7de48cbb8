#include "gui/windows/app_windows.h"

#include <QCoreApplication>

#include "gui/files/assessment_window.h"
#include "gui/results/result_pages.h"
#include "gui/windows/map_window.h"
#include "gui/windows/title_window.h"
#include "gui/wizard/form1.h"

namespace ostrel {

AppWindows::AppWindows(MessageBoxes* boxes)
    : wizard_(std::make_unique<Form1>(MakeResultPages(), boxes)),
      title_(std::make_unique<TitleWindow>()),
      map_(std::make_unique<MapWindow>()),
      files_(std::make_unique<AssessmentWindow>(*wizard_)) {
  files_->guardClose(title_.get());
  QObject::connect(wizard_.get(), &Form1::exitRequested, files_.get(),
                   &AssessmentWindow::requestExit);
  // Queued, so that the handler that asked for the end returns first.
  QObject::connect(files_.get(), &AssessmentWindow::exitConfirmed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QObject::connect(title_.get(), &TitleWindow::closed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QObject::connect(title_.get(), &TitleWindow::openWizard, wizard_.get(), &QWidget::show);
  QObject::connect(wizard_.get(), &Form1::titleRequested, title_.get(), [this] {
    wizard_->hide();
    title_->show();
  });
  QObject::connect(wizard_.get(), &Form1::mapRequested, map_.get(), [this] {
    map_->show();
    map_->raise();
  });
}

AppWindows::~AppWindows() = default;

void AppWindows::start() {
  wizard_->hide();
  title_->show();
}

}  // namespace ostrel
