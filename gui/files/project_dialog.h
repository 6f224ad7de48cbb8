#pragma once

#include <optional>

#include "gui/files/assessment_model.h"

class QWidget;

namespace ostrel {

// "Project Data": title, client, site, engineer, reference and notes. Empty
// when the user cancels.
std::optional<ProjectData> EditProjectData(QWidget* parent, const ProjectData& project);

}  // namespace ostrel
