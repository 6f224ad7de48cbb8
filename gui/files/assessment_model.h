#pragma once

#include <string>
#include <vector>

#include "core/session/session.h"

namespace ostrel {

// The "Project" data of a file; every field may be empty.
struct ProjectData {
  std::string Title, Client, Site, Engineer, Reference, Notes;
  bool operator==(const ProjectData&) const = default;
};

// One design of the project ("As built"), with its own run of the wizard.
struct Variant {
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
  std::vector<Variant> variants;
  std::size_t current = 0;
  // Written with a "Variants" array even when there is one variant named
  // "Assessment", because it was read or made that way.
  bool variantsForm = false;

  Variant& shown() { return variants[current]; }
  const Variant& shown() const { return variants[current]; }
};

// A fresh assessment: one variant "Assessment" at the start of the wizard.
AssessmentModel NewAssessment();

}  // namespace ostrel
