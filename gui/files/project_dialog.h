#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/files/assessment_model.h"

class QWidget;

namespace ostrel {

// "Project Data": title, client, site, engineer, reference, notes and the
// variant the report recommends (one of `variants`, or left to the report), and on
// a second tab the report's document control: issue date, company and logo,
// who prepared, checked and approved it, and its revisions. Empty when the
// user cancels. `chooseLogo` gives the path of the logo's image file (empty
// when cancelled); a file dialog by default.
std::optional<ProjectData> EditProjectData(QWidget* parent, const ProjectData& project,
                                           const std::vector<std::string>& variants = {},
                                           std::function<QString(QWidget*)> chooseLogo = {});

}  // namespace ostrel
