#include "core/engine/line_probabilities.h"

#include <array>
#include <cstddef>

#include "core/engine/probability_tables.h"
#include "core/engine/structure_probabilities.h"
#include "core/record/choice_indices.h"

namespace ostrel {

double FailureProbability(double Ia) {
  const auto& p = kFailureCurve;
  if (Ia >= p.back().x) return p.back().y;
  if (Ia < p.front().x) return 1;  // no interpolation between 0 and 3 kA
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (Ia >= p[i].x && Ia < p[i + 1].x) {
      return (Ia - p[i].x) * (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x) + p[i].y;
    }
  }
  return 1;  // not a number
}

void InterpolateFailureProbability(Assessment& a, double Ia) {
  a.temp = FailureProbability(Ia);
}

void ComputeLineProbabilities(Assessment& a, const Choices& c) {
  struct Line {
    CableType cable;
    double Assessment::*Uw;
    double Assessment::*Rs;
    double Assessment::*Kd;
    double Assessment::*Kp;
    double Assessment::*Ia1;
    double Assessment::*Ia2;
    double Assessment::*PZ;
    double Assessment::*PjB;
    double Assessment::*PjC;
    double Assessment::*PjV;
    double Assessment::*PjW;
    double Assessment::*PjZ;
  };
  const Line lines[] = {
      {c.line[0].cable, &Assessment::Uw1, &Assessment::Rs1, &Assessment::Kd1, &Assessment::Kp1,
       &Assessment::Ia11, &Assessment::Ia21, &Assessment::PZ1, &Assessment::PjB1, &Assessment::PjC1,
       &Assessment::PjV1, &Assessment::PjW1, &Assessment::PjZ1},
      {c.line[1].cable, &Assessment::Uw2, &Assessment::Rs2, &Assessment::Kd2, &Assessment::Kp2,
       &Assessment::Ia12, &Assessment::Ia22, &Assessment::PZ2, &Assessment::PjB2, &Assessment::PjC2,
       &Assessment::PjV2, &Assessment::PjW2, &Assessment::PjZ2},
      {c.line[2].cable, &Assessment::Uw3, &Assessment::Rs3, &Assessment::Kd3, &Assessment::Kp3,
       &Assessment::Ia13, &Assessment::Ia23, &Assessment::PZ3, &Assessment::PjB3, &Assessment::PjC3,
       &Assessment::PjV3, &Assessment::PjW3, &Assessment::PjZ3},
  };

  for (const Line& l : lines) a.*l.PjZ = a.*l.PZ;

  for (std::size_t i = 0; i < 3; ++i) {
    const Line& l = lines[i];
    if (l.cable == kScreened) {
      a.*l.Ia1 = a.Number * 25 * (a.*l.Uw) / (a.*l.Rs * a.*l.Kd * a.*l.Kp);
      a.*l.Ia2 = a.*l.Uw * 25 / (a.*l.Rs * a.*l.Kd * a.*l.Kp);
      // Only the telecommunication line's current without the number of services is capped.
      if (i == 2 && a.Ia23 > 40) a.Ia23 = 40;
    } else {
      a.*l.Ia1 = 0;
      a.*l.Ia2 = 0;
    }
    InterpolateFailureProbability(a, a.*l.Ia1);
    a.*l.PjB = c.spd == kBetterSpd ? a.PSPD : a.temp;
    a.*l.PjC = a.*l.PjB;
    InterpolateFailureProbability(a, a.*l.Ia2);
    a.*l.PjV = a.temp;
    a.*l.PjW = a.temp;
  }
}

void ComputeProbabilities(Assessment& a, const Choices& c, const Method& m) {
  ComputeStructureProbabilities(a, c, m);
  ComputeLineProbabilities(a, c);
}

}  // namespace ostrel
