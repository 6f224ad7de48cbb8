#include "gui/files/project_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/widgets/fit_to_screen.h"

namespace ostrel {

std::optional<ProjectData> EditProjectData(QWidget* parent, const ProjectData& project) {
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
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  FitToScreen(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  ProjectData edited;
  edited.Title = title->text().toStdString();
  edited.Client = client->text().toStdString();
  edited.Site = site->text().toStdString();
  edited.Engineer = engineer->text().toStdString();
  edited.Reference = reference->text().toStdString();
  edited.Notes = notes->toPlainText().toStdString();
  return edited;
}

}  // namespace ostrel
