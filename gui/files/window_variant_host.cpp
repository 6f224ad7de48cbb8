#include "gui/files/window_variant_host.h"

#include <algorithm>

#include "core/catalogue/option_group.h"
#include "core/document/document.h"
#include "gui/files/assessment_window.h"

namespace ostrel {

namespace {

// The order in which a file lists its costs: the option groups as the
// catalogue has them, then "Check2" and "Check3".
std::size_t CostOrder(const std::string& control) {
  const auto groups = catalogue::OptionGroups();
  if (control == "Check2") return groups.size();
  if (control == "Check3") return groups.size() + 1;
  const auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const catalogue::OptionGroup& g) { return g.array == control; });
  return static_cast<std::size_t>(it - groups.begin());
}

}  // namespace

advisor::CostTable CostTableOf(const std::vector<ControlCosts>& costs) {
  advisor::CostTable table;
  for (const ControlCosts& c : costs) table[c.control] = c.costs;
  return table;
}

std::vector<ControlCosts> ControlCostsOf(const advisor::CostTable& table) {
  std::vector<ControlCosts> out;
  for (const auto& [control, costs] : table) out.push_back({control, costs});
  std::stable_sort(out.begin(), out.end(), [](const ControlCosts& a, const ControlCosts& b) {
    return CostOrder(a.control) < CostOrder(b.control);
  });
  return out;
}

advisor::CostTable WindowVariantHost::costOverrides() const {
  const auto& costs = window_.model().costs;
  return costs ? CostTableOf(*costs) : advisor::CostTable{};
}

void WindowVariantHost::setCostOverrides(const advisor::CostTable& overrides) {
  if (overrides == costOverrides()) return;
  window_.setCosts(ControlCostsOf(overrides));
}

AdvisorSettings WindowVariantHost::advisorSettings() const {
  return window_.model().advisor;
}

void WindowVariantHost::setAdvisorSettings(const AdvisorSettings& settings) {
  if (settings == advisorSettings()) return;
  window_.setAdvisorSettings(settings);
}

void WindowVariantHost::addVariant(const std::string& name, const Session& walked) {
  window_.addVariant(name, walked);
}

std::vector<std::pair<std::string, const Session*>> WindowVariantHost::variants() {
  walked_.clear();
  for (const VariantState& v : window_.model().variants) {
    Session s = v.session;
    if (!WalkToResults(s)) walked_.emplace_back(v.name, std::move(s));
  }
  std::vector<std::pair<std::string, const Session*>> out;
  for (const auto& [name, s] : walked_) out.emplace_back(name, &s);
  return out;
}

}  // namespace ostrel
