#include "gui/advisor/advisor_launcher.h"

#include <QLocale>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "core/advisor/measure_captions.h"
#include "core/advisor/session_probe.h"
#include "core/document/document.h"
#include "gui/advisor/advisor_dialog.h"
#include "gui/advisor/compare_variants_dialog.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

// The window computes each result page as it is reached; a comparison needs
// them all.
Session Walked(Session s) {
  WalkToResults(s);
  return s;
}

// Without the window's own variants: the assessment as it was when a variant
// was first made from it, and the variants made since. A changed assessment
// starts the list again.
class LocalVariants : public VariantHost {
 public:
  explicit LocalVariants(Form1& form) : form_(form) {}
  advisor::CostTable costOverrides() const override { return costs_; }
  void setCostOverrides(const advisor::CostTable& overrides) override { costs_ = overrides; }
  AdvisorSettings advisorSettings() const override { return settings_; }
  void setAdvisorSettings(const AdvisorSettings& settings) override { settings_ = settings; }
  void addVariant(const std::string& name, const Session& walked) override {
    refresh();
    list_.emplace_back(name, walked);
  }
  std::vector<std::pair<std::string, const Session*>> variants() override {
    refresh();
    std::vector<std::pair<std::string, const Session*>> out;
    for (const auto& [name, s] : list_) out.emplace_back(name, &s);
    return out;
  }

 private:
  void refresh() {
    const Session now = Walked(form_.session());
    if (list_.empty() || RecordJson(list_.front().second.record) != RecordJson(now.record)) {
      list_.clear();
      list_.emplace_back("Assessment", now);
    }
  }
  Form1& form_;
  advisor::CostTable costs_;
  AdvisorSettings settings_;
  std::vector<std::pair<std::string, Session>> list_;
};

// Holds the form's host; a child of the form, found by its type.
class AdvisorSupport : public QObject {
 public:
  explicit AdvisorSupport(Form1& form) : QObject(&form), local(form) {}
  LocalVariants local;
  VariantHost* host = nullptr;
};

AdvisorSupport& SupportOf(Form1& form) {
  for (QObject* child : form.children()) {
    if (auto* s = dynamic_cast<AdvisorSupport*>(child)) return *s;
  }
  return *new AdvisorSupport(form);
}

}  // namespace

void SetVariantHost(Form1& form, VariantHost* host) {
  SupportOf(form).host = host;
}

VariantHost& HostOf(Form1& form) {
  AdvisorSupport& s = SupportOf(form);
  return s.host ? *s.host : s.local;
}

Session AdvisedVariant(const Session& walked, const advisor::Situation& now,
                       const advisor::States& states) {
  Session s = walked;
  advisor::ApplyStates(s, now, states);
  WalkToResults(s);  // the measures are choices, which the walk never refuses
  return s;
}

std::string AdvisedVariantName(double cost, const std::vector<std::string>& taken) {
  const std::string base = "Advised, cost " + QLocale().toString(cost, 'g', 12).toStdString();
  std::string name = base;
  for (int n = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++n)
    name = base + " (" + std::to_string(n) + ")";
  return name;
}

void OpenAdvisor(Form1& form) {
  auto* dialog = new AdvisorDialog(form.session(), &form);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setCostOverrides(HostOf(form).costOverrides());
  dialog->setUnticked(HostOf(form).advisorSettings());
  QObject::connect(dialog, &AdvisorDialog::costsEdited, &form,
                   [&form, dialog] { HostOf(form).setCostOverrides(dialog->costOverrides()); });
  QObject::connect(dialog, &AdvisorDialog::ticksEdited, &form,
                   [&form, dialog] { HostOf(form).setAdvisorSettings(dialog->unticked()); });
  QObject::connect(dialog, &AdvisorDialog::applyRequested, &form, [&form, dialog] {
    VariantHost& host = HostOf(form);
    const advisor::Suggestion& chosen = *dialog->applied();
    const Session variant = AdvisedVariant(form.session(), dialog->situation(), chosen.states);
    std::vector<std::string> names;
    for (const auto& [name, s] : host.variants()) names.push_back(name);
    host.addVariant(AdvisedVariantName(chosen.cost, names), variant);
    OpenComparison(form);
  });
  dialog->open();
}

void OpenComparison(Form1& form) {
  auto* dialog = form.findChild<CompareVariantsDialog*>(QStringLiteral("CompareVariantsDialog"));
  if (!dialog) dialog = new CompareVariantsDialog(&form);
  dialog->setVariants(HostOf(form).variants());
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void RefreshComparison(Form1& form) {
  auto* dialog = form.findChild<CompareVariantsDialog*>(QStringLiteral("CompareVariantsDialog"));
  if (dialog && dialog->isVisible()) dialog->setVariants(HostOf(form).variants());
}

}  // namespace ostrel
