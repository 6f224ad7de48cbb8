#include "core/record/assessment.h"

#include <array>

namespace ostrel {

void StartAssessment(Assessment& a) {
  a = Assessment{};
  a.AdjExists = false;
  a.rf = 0.01;
  a.ra = 0.01;
  a.ru = 0.01;
  a.KS1 = 0.2;
  a.KS2 = 1;
  a.KS3 = 1;
  a.KS4 = 1;
  a.Cdb = 1;
  a.Cda = 1;
  a.Ct1 = 1;
  a.Ct2 = 1;
  a.Ct3 = 1;
  a.Ce = 0.1;
  a.Rs1 = 0.1;
  a.Rs2 = 0.1;
  a.Rs3 = 0.1;
  a.Lcc1 = 1000;
  a.Lcc2 = 1000;
  a.Lcc3 = 1000;
  a.Hc1 = 6;
  a.Hc2 = 6;
  a.Hc3 = 6;
  a.ro1 = 500;
  a.ro2 = 500;
  a.ro3 = 500;
  a.Kd1 = 1;
  a.Kd2 = 1;
  a.Kd3 = 1;
  a.Kp1 = 1;
  a.Kp2 = 1;
  a.Kp3 = 1;
  a.Uw1 = 1.5;
  a.Uw2 = 1.5;
  a.Uw3 = 1.5;
  a.PB = 1;
  a.PSPD = 1;
  a.rp = 1;
  a.hz1 = 1;
  a.hz4 = 1;
  a.Lt1 = 0.0001;
  a.Lt4 = 0.0001;
  a.Rt4 = 0.0001;
  a.Lf1 = 0.1;
  a.Ljf4 = 0.1;
  a.Ljo4 = 0.001;
  // Lo1, Lf2, Lo2, Lf3, Lf4, Lo4, Ljf2 and Ljo2 start at 0 with the rest.
}

namespace {

constexpr auto kFields = std::to_array<FieldInfo>({
#define OSTREL_D(name) {#name, &Assessment::name},
#define OSTREL_I(name) {#name, &Assessment::name},
#define OSTREL_F(name) {#name, &Assessment::name},
    OSTREL_ASSESSMENT_FIELDS(OSTREL_D, OSTREL_I, OSTREL_F)
#undef OSTREL_D
#undef OSTREL_I
#undef OSTREL_F
});

static_assert(kFields.size() == 462);

}  // namespace

std::span<const FieldInfo> AssessmentFields() {
  return kFields;
}

std::optional<double Assessment::*> DoubleField(std::string_view name) {
  for (const auto& f : kFields) {
    if (f.name == name) {
      if (const auto* p = std::get_if<double Assessment::*>(&f.member)) return *p;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace ostrel
