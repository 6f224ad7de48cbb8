#include "core/engine/loss_factors.h"

namespace ostrel {

void ComputeLossFactorsType1(Assessment& a) {
  a.LA1 = a.ra * a.Lt1;
  a.LB1 = a.hz1 * a.rp * a.rf * a.Lf1;
  a.LC1 = a.Lo1;
  a.LM1 = a.Lo1;
  a.LU1 = a.ru * a.Lt1;
  a.LV1 = a.hz1 * a.rp * a.rf * a.Lf1;
  a.LW1 = a.Lo1;
  a.LZ1 = a.Lo1;
}

void ComputeLossFactorsType2(Assessment& a) {
  a.LB2 = a.rf * a.rp * a.Lf2;
  a.LC2 = a.Lo2;
  a.LM2 = a.Lo2;
  a.LV2 = a.rf * a.rp * a.Lf2;
  a.LW2 = a.Lo2;
  a.LZ2 = a.Lo2;
  a.LjB2 = a.Ljf2;
  a.LjC2 = a.Ljo2;
  a.LjV2 = a.Ljf2;
  a.LjW2 = a.Ljo2;
  a.LjZ2 = a.Ljo2;
}

void ComputeLossFactorsType3(Assessment& a) {
  a.LB3 = a.rf * a.rp * a.Lf3;
  a.LV3 = a.rf * a.rp * a.Lf3;
}

void ComputeLossFactorsType4(Assessment& a) {
  a.LA4 = a.ra * a.Lt4;
  a.LB4 = a.hz4 * a.rp * a.rf * a.Lf4;
  a.LC4 = a.Lo4;
  a.LM4 = a.Lo4;
  a.LU4 = a.ru * a.Lt4;
  a.LV4 = a.hz4 * a.rp * a.rf * a.Lf4;
  a.LW4 = a.Lo4;
  a.LZ4 = a.Lo4;
  a.LjB4 = a.Ljf4;
  a.LjC4 = a.Ljo4;
  a.LjV4 = a.Ljf4;
  a.LjW4 = a.Ljo4;
  a.LjZ4 = a.Ljo4;
}

}  // namespace ostrel
