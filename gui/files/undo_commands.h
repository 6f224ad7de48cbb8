#pragma once

#include <QString>
#include <QUndoCommand>
#include <cstddef>

#include "core/session/session.h"
#include "gui/files/assessment_model.h"

namespace ostrel {

class AssessmentWindow;

// One change of an input of one variant, as the session before and after it.
// Keystrokes in one box merge into one change until the box is left.
class InputCommand : public QUndoCommand {
 public:
  InputCommand(AssessmentWindow& window, std::size_t variant, Session before, Session after,
               const QString& control, int editRun);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  AssessmentWindow& window_;
  std::size_t variant_;
  Session before_, after_;
  QString control_;
  int editRun_;  // -1 for a change that never merges
  bool done_ = true;
};

// A change of the variants or the project data, as the whole model before and after it.
class ModelCommand : public QUndoCommand {
 public:
  ModelCommand(AssessmentWindow& window, AssessmentModel before, AssessmentModel after,
               const QString& text);
  void undo() override;
  void redo() override;

 private:
  AssessmentWindow& window_;
  AssessmentModel before_, after_;
  bool done_ = true;
};

}  // namespace ostrel
