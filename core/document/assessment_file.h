#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/method/method.h"

namespace ostrel {

struct Session;

// What the user chose, typed, scrolled and ticked on the input pages of one
// design. A document may leave any key out; what it leaves out keeps the
// start state. Box texts are kept as typed, with the point as the decimal
// separator; they are checked by the presses, not here.
struct VariantInputs {
  std::vector<int> selected;  // by option group in catalogue order; -1 where left out
  std::optional<std::array<std::string, 8>> Text1;
  std::optional<std::array<std::string, 7>> Text28;
  std::optional<std::string> Text6, Text7;
  std::optional<int> Combo1;
  std::vector<std::optional<int>> scroll;  // by scroll bar in catalogue order
  std::optional<bool> Check2;
  std::optional<std::array<bool, 3>> Check3;

  VariantInputs();  // every key left out
};

struct Variant {
  std::string name;
  VariantInputs inputs;
};

// The project data of a file; every entry optional.
struct ProjectInfo {
  std::optional<std::string> Title, Client, Site, Engineer, Reference, Notes;
};

// A cost per choice of one control ("Option11": one per option; "Check2": one;
// "Check3": one per box), for the search of protection measures.
struct ControlCosts {
  std::string control;
  std::vector<double> costs;
};

// What the user unticked in the protection advisor, kept with the file under
// "Advisor": targets by their record names ("R4", "Rj41"; R1 to R3 are always
// targets), measures by the control key their costs are kept under
// ("Option11", "Check3"). Each list in the advisor's order of its targets and
// measures, each name once.
struct AdvisorSettings {
  std::vector<std::string> targets;
  std::vector<std::string> measures;

  bool empty() const { return targets.empty() && measures.empty(); }
  bool operator==(const AdvisorSettings&) const = default;
};

// An assessment file (.ostrel): today's one-variant document (control keys at
// the top level) or the form with "Variants".
struct AssessmentFile {
  static constexpr int kFormat = 1;
  static constexpr std::string_view kSingleVariantName = "Assessment";

  std::optional<int> format;  // "Format" as written; absent in older documents
  std::optional<ProjectInfo> project;
  std::optional<std::vector<ControlCosts>> costs;  // in catalogue order
  AdvisorSettings advisor;                         // written only when not empty
  Method method;                                   // "Method"; the original rules when absent
  bool hasVariantsKey = false;    // the file's own form: "Variants" or control keys at the top
  std::vector<Variant> variants;  // at least one; one named "Assessment" without "Variants"
};

// Reads and checks a whole file. A refused file gives a one-line message
// naming the key ("\"Option6\": index 7 is outside 0..2").
std::variant<AssessmentFile, std::string> ReadAssessmentFile(std::string_view text);

// The file as the window saves it: its own form, keys in catalogue order, two
// spaces of indentation, a line break at the end.
std::string WriteAssessmentFile(const AssessmentFile& file);

// Every input of the session, every key given.
VariantInputs InputsOf(const Session& s);

// A box text as the file keeps it: a number typed with the user's decimal
// separator is written with the point; any other text as typed.
std::string TextForFile(std::string_view typed, char decimalSeparator);
// The reverse, for filling a box from a file.
std::string TextForBox(std::string_view stored, char decimalSeparator);

}  // namespace ostrel
