#include "gui/windows/app_windows.h"

#include <QCoreApplication>

#include "gui/files/assessment_window.h"
#include "gui/results/result_pages.h"
#include "gui/widgets/fit_to_screen.h"
#include "gui/windows/map_window.h"
#include "gui/windows/title_window.h"
#include "gui/wizard/form1.h"

namespace ostrel {

AppWindows::AppWindows(MessageBoxes* boxes, WizardSize size)
    : boxes_(boxes), size_(size), title_(std::make_unique<TitleWindow>()) {
  // Queued, so that the handler that asked for the end returns first.
  QObject::connect(title_.get(), &TitleWindow::closed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QObject::connect(title_.get(), &TitleWindow::openWizard, title_.get(),
                   [this] { wizard().show(); });
  // The title window's File menu acts on the wizard's file and shows it.
  title_->recentFiles = [] { return RecentFiles(); };
  const auto showWizard = [this](bool done) {
    if (!done) return;
    title_->hide();
    wizard().show();
  };
  QObject::connect(title_.get(), &TitleWindow::newRequested, title_.get(),
                   [this, showWizard] { showWizard(files().newAssessment()); });
  QObject::connect(title_.get(), &TitleWindow::openRequested, title_.get(),
                   [this, showWizard] { showWizard(files().open()); });
  QObject::connect(title_.get(), &TitleWindow::openRecentRequested, title_.get(),
                   [this, showWizard](const QString& path) {
                     showWizard(files().confirmEnd(title_.get()) && files().openPath(path));
                   });
}

AppWindows::~AppWindows() = default;

Form1& AppWindows::wizard() {
  if (wizard_) return *wizard_;
  wizard_ = std::make_unique<Form1>(MakeResultPages(), boxes_);
  if (size_ == WizardSize::kWithinScreen) FitToScreen(wizard_.get());
  files_ = std::make_unique<AssessmentWindow>(*wizard_);
  // Until the wizard exists there is nothing to save, so the title window
  // needs the question only from now on.
  files_->guardClose(title_.get());
  QObject::connect(wizard_.get(), &Form1::exitRequested, files_.get(),
                   &AssessmentWindow::requestExit);
  QObject::connect(files_.get(), &AssessmentWindow::exitConfirmed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QObject::connect(wizard_.get(), &Form1::titleRequested, title_.get(), [this] {
    wizard_->hide();
    title_->show();
  });
  QObject::connect(wizard_.get(), &Form1::mapRequested, wizard_.get(), [this] {
    map().show();
    map().raise();
  });
  return *wizard_;
}

AssessmentWindow& AppWindows::files() {
  wizard();
  return *files_;
}

MapWindow& AppWindows::map() {
  // A click on a county of the map chooses it on the wizard's page 3.
  if (!map_) map_ = std::make_unique<MapWindow>(&wizard());
  return *map_;
}

void AppWindows::start() {
  if (wizard_) wizard_->hide();
  title_->show();
}

}  // namespace ostrel
