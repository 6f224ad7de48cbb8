#include "gui/files/project_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "gui/widgets/fit_to_screen.h"

namespace ostrel {

std::optional<ProjectData> EditProjectData(QWidget* parent, const ProjectData& project,
                                           const std::vector<std::string>& variants) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ProjectDialog"));
  dialog.setWindowTitle(QStringLiteral("Project Data"));
  auto* form = new QFormLayout(&dialog);
  const auto line = [&](const char* name, const QString& label, const std::string& text) {
    auto* box = new QLineEdit(QString::fromStdString(text), &dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(label);
    form->addRow(label, box);
    return box;
  };
  QLineEdit* title = line("ProjectTitle", QStringLiteral("&Title:"), project.Title);
  QLineEdit* client = line("ProjectClient", QStringLiteral("&Client:"), project.Client);
  QLineEdit* site = line("ProjectSite", QStringLiteral("&Site:"), project.Site);
  QLineEdit* engineer = line("ProjectEngineer", QStringLiteral("&Engineer:"), project.Engineer);
  QLineEdit* reference = line("ProjectReference", QStringLiteral("&Reference:"), project.Reference);
  auto* notes = new QPlainTextEdit(QString::fromStdString(project.Notes), &dialog);
  notes->setObjectName(QStringLiteral("ProjectNotes"));
  notes->setAccessibleName(QStringLiteral("Notes"));
  notes->setTabChangesFocus(true);
  form->addRow(QStringLiteral("&Notes:"), notes);
  // Item 0 leaves the choice to the report; a name no variant has any more is
  // kept as it stands.
  auto* recommended = new QComboBox(&dialog);
  recommended->setObjectName(QStringLiteral("ProjectRecommended"));
  recommended->setAccessibleName(QStringLiteral("Recommended variant"));
  recommended->addItem(QStringLiteral("The cheapest that meets R1 to R3"));
  std::vector<std::string> names = variants;
  if (project.recommended &&
      std::find(names.begin(), names.end(), *project.recommended) == names.end()) {
    names.push_back(*project.recommended);
  }
  for (const std::string& name : names) {
    recommended->addItem(QString::fromStdString(name));
    if (project.recommended == name) recommended->setCurrentIndex(recommended->count() - 1);
  }
  form->addRow(QStringLiteral("Recommended &variant:"), recommended);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  FitToScreen(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  ProjectData edited = project;
  edited.Title = title->text().toStdString();
  edited.Client = client->text().toStdString();
  edited.Site = site->text().toStdString();
  edited.Engineer = engineer->text().toStdString();
  edited.Reference = reference->text().toStdString();
  edited.Notes = notes->toPlainText().toStdString();
  edited.recommended.reset();
  if (recommended->currentIndex() > 0) {
    edited.recommended = recommended->currentText().toStdString();
  }
  return edited;
}

}  // namespace ostrel
