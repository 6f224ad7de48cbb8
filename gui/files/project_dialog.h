#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/files/assessment_model.h"

class QWidget;

namespace ostrel {

// "Project Data": title, client, site, engineer, reference, notes and the
// variant the report recommends, one of `variants` or left to the report.
// Empty when the user cancels.
std::optional<ProjectData> EditProjectData(QWidget* parent, const ProjectData& project,
                                           const std::vector<std::string>& variants = {});

}  // namespace ostrel
