#include "gui/files/assessment_model.h"

namespace ostrel {

AssessmentModel NewAssessment() {
  AssessmentModel m;
  VariantState v;
  v.name = "Assessment";
  StartSession(v.session);
  m.variants.push_back(std::move(v));
  return m;
}

}  // namespace ostrel
