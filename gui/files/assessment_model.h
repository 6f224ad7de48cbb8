#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/document/assessment_file.h"
#include "core/session/session.h"

namespace ostrel {

// The "Project" data of a file; every field may be empty.
struct ProjectData {
  std::string Title, Client, Site, Engineer, Reference, Notes;
  bool operator==(const ProjectData&) const = default;
};

// One design of the project ("As built"), with its own run of the wizard.
struct VariantState {
  std::string name;
  Session session;
  // The results have been reached, so every input page may be selected.
  bool resultsReached = false;
  // Opened from a file and not yet walked to its results in the window.
  bool walkPending = false;
  // The first page (as its "Next >>" press) with an input changed since the
  // results were last reached: "Back to Results" replays from there at the
  // latest, so that no change is left out of the results.
  int changedFrom = kNoChange;
  static constexpr int kNoChange = 1000;
};

// What one wizard window holds: the project, its variants and the one shown.
struct AssessmentModel {
  ProjectData project;
  std::vector<VariantState> variants;
  std::size_t current = 0;
  // Written with a "Variants" array even when there is one variant named
  // "Assessment", because it was read or made that way.
  bool variantsForm = false;
  // The costs of measures for the advisor, kept as the file gave them.
  std::optional<std::vector<ControlCosts>> costs;
  // The targets and measures unticked in the advisor.
  AdvisorSettings advisor;
  // The rules every variant is computed by; each variant's session carries them.
  Method method;

  VariantState& shown() { return variants[current]; }
  const VariantState& shown() const { return variants[current]; }
};

// A fresh assessment: one variant "Assessment" at the start of the wizard.
AssessmentModel NewAssessment();

}  // namespace ostrel
