#include "core/engine/risks.h"

#include "core/engine/line_events.h"

namespace ostrel {

namespace {

using Field = double Assessment::*;
using A = Assessment;

// Components U, V and W through each line: N x P x L per line, then their sum.
// The adjacent structure stands at the far end of line 1, so flashes to it
// reach the structure along line 1 and nowhere else.
void ThroughLines(Assessment& a, double NDa, const Field (&P)[3], double L, const Field (&part)[3],
                  Field sum) {
  a.*part[0] = (NDa + a.NL1) * a.*P[0] * L;
  a.*part[1] = a.NL2 * a.*P[1] * L;
  a.*part[2] = a.NL3 * a.*P[2] * L;
  a.*sum = a.*part[0] + a.*part[1] + a.*part[2];
}

constexpr Field kNL[3] = {&A::NL1, &A::NL2, &A::NL3};
constexpr Field kNI[3] = {&A::NI1, &A::NI2, &A::NI3};

// Flashes near a line count only where they outnumber flashes to it.
double NearLine(const Assessment& a, int i, double P, double L) {
  const double excess = a.*kNI[i] - a.*kNL[i];
  if (excess > 0) return excess * P * L;
  return 0;
}

// Component Z through each line, and its sum.
void NearLines(Assessment& a, double L, const Field (&part)[3], Field sum) {
  constexpr Field PZ[3] = {&A::PZ1, &A::PZ2, &A::PZ3};
  for (int i = 0; i < 3; ++i) a.*part[i] = NearLine(a, i, a.*PZ[i], L);
  a.*sum = a.*part[0] + a.*part[1] + a.*part[2];
}

constexpr Field kPU[3] = {&A::PU1, &A::PU2, &A::PU3};
constexpr Field kPV[3] = {&A::PV1, &A::PV2, &A::PV3};
constexpr Field kPW[3] = {&A::PW1, &A::PW2, &A::PW3};

// The own risk of one line for one loss type: components B, C, V, W, Z and totals.
struct LineRisk {
  Field B, C, V, W, Z, dir, indir, total;
};

void ComputeLineRisk(Assessment& a, const LineRisk& r, int i, bool present, double LjB, double LjC,
                     double LjV, double LjW, double LjZ) {
  constexpr Field PjB[3] = {&A::PjB1, &A::PjB2, &A::PjB3};
  constexpr Field PjC[3] = {&A::PjC1, &A::PjC2, &A::PjC3};
  constexpr Field PjV[3] = {&A::PjV1, &A::PjV2, &A::PjV3};
  constexpr Field PjW[3] = {&A::PjW1, &A::PjW2, &A::PjW3};
  constexpr Field PjZ[3] = {&A::PjZ1, &A::PjZ2, &A::PjZ3};
  if (present) {
    a.*r.B = a.ND * a.*PjB[i] * LjB;
    a.*r.C = a.ND * a.*PjC[i] * LjC;
    a.*r.V = a.*kNL[i] * a.*PjV[i] * LjV;
    a.*r.W = a.*kNL[i] * a.*PjW[i] * LjW;
    a.*r.Z = NearLine(a, i, a.*PjZ[i], LjZ);
  } else {
    a.*r.B = a.*r.C = a.*r.V = a.*r.W = a.*r.Z = 0;
  }
}

void SumLineRisk(Assessment& a, const LineRisk& r) {
  a.*r.dir = a.*r.V + a.*r.W;  // flashes to the line
  a.*r.indir = a.*r.B + a.*r.C + a.*r.Z;
  a.*r.total = a.*r.indir + a.*r.dir;
}

constexpr LineRisk kType2[3] = {
    {&A::RjB21, &A::RjC21, &A::RjV21, &A::RjW21, &A::RjZ21, &A::Rj21dir, &A::Rj21indir, &A::Rj21},
    {&A::RjB22, &A::RjC22, &A::RjV22, &A::RjW22, &A::RjZ22, &A::Rj22dir, &A::Rj22indir, &A::Rj22},
    {&A::RjB23, &A::RjC23, &A::RjV23, &A::RjW23, &A::RjZ23, &A::Rj23dir, &A::Rj23indir, &A::Rj23},
};
constexpr LineRisk kType4[3] = {
    {&A::RjB41, &A::RjC41, &A::RjV41, &A::RjW41, &A::RjZ41, &A::Rj41dir, &A::Rj41indir, &A::Rj41},
    {&A::RjB42, &A::RjC42, &A::RjV42, &A::RjW42, &A::RjZ42, &A::Rj42dir, &A::Rj42indir, &A::Rj42},
    {&A::RjB43, &A::RjC43, &A::RjV43, &A::RjW43, &A::RjZ43, &A::Rj43dir, &A::Rj43indir, &A::Rj43},
};

}  // namespace

double AdjacentFlashesOnLine1(double NDa, bool line1Present, const Method& m) {
  if (m.adjacentStructure == AdjacentStructureRule::kThroughPresentLine && !line1Present) return 0;
  return NDa;
}

void ComputeRisks(Assessment& a, const Choices& c, const Method& m) {
  const double NDa = AdjacentFlashesOnLine1(a.NDa, Line1Present(c), m);
  // Loss of human life.
  a.RA1 = a.ND * a.PA * a.LA1;
  a.RB1 = a.ND * a.PB * a.LB1;
  a.RC1 = a.ND * a.PC * a.LC1;
  a.RM1 = a.NM * a.PM * a.LM1;
  ThroughLines(a, NDa, kPU, a.LU1, {&A::RU11, &A::RU12, &A::RU13}, &A::RU1);
  ThroughLines(a, NDa, kPV, a.LV1, {&A::RV11, &A::RV12, &A::RV13}, &A::RV1);
  ThroughLines(a, NDa, kPW, a.LW1, {&A::RW11, &A::RW12, &A::RW13}, &A::RW1);
  NearLines(a, a.LZ1, {&A::RZ11, &A::RZ12, &A::RZ13}, &A::RZ1);

  // Loss of essential public services: no touch and step voltages.
  a.RB2 = a.ND * a.PB * a.LB2;
  a.RC2 = a.ND * a.PC * a.LC2;
  a.RM2 = a.NM * a.PM * a.LM2;
  ThroughLines(a, NDa, kPV, a.LV2, {&A::RV21, &A::RV22, &A::RV23}, &A::RV2);
  ThroughLines(a, NDa, kPW, a.LW2, {&A::RW21, &A::RW22, &A::RW23}, &A::RW2);
  NearLines(a, a.LZ2, {&A::RZ21, &A::RZ22, &A::RZ23}, &A::RZ2);

  // Loss of cultural heritage: physical damage only.
  a.RB3 = a.ND * a.PB * a.LB3;
  ThroughLines(a, NDa, kPV, a.LV3, {&A::RV31, &A::RV32, &A::RV33}, &A::RV3);

  // Economic loss.
  a.RA4 = a.ND * a.PA * a.LA4;
  a.RB4 = a.ND * a.PB * a.LB4;
  a.RC4 = a.ND * a.PC * a.LC4;
  a.RM4 = a.NM * a.PM * a.LM4;
  ThroughLines(a, NDa, kPU, a.LU4, {&A::RU41, &A::RU42, &A::RU43}, &A::RU4);
  ThroughLines(a, NDa, kPV, a.LV4, {&A::RV41, &A::RV42, &A::RV43}, &A::RV4);
  ThroughLines(a, NDa, kPW, a.LW4, {&A::RW41, &A::RW42, &A::RW43}, &A::RW4);
  NearLines(a, a.LZ4, {&A::RZ41, &A::RZ42, &A::RZ43}, &A::RZ4);

  // The lines' own risks; a line that is absent has none.
  const bool present[3] = {Line1Present(c), Line2Present(c), Line3Present(c)};
  for (int i = 0; i < 3; ++i) {
    ComputeLineRisk(a, kType2[i], i, present[i], a.LjB2, a.LjC2, a.LjV2, a.LjW2, a.LjZ2);
  }
  for (int i = 0; i < 3; ++i) {
    ComputeLineRisk(a, kType4[i], i, present[i], a.LjB4, a.LjC4, a.LjV4, a.LjW4, a.LjZ4);
  }

  // Totals of the structure, split into flashes to it and all other flashes.
  a.R1dir = a.RA1 + a.RB1 + a.RC1;
  a.R1indir = a.RM1 + a.RU1 + a.RV1 + a.RW1 + a.RZ1;
  a.R1 = a.R1indir + a.R1dir;
  a.R2dir = a.RB2 + a.RC2;
  a.R2indir = a.RM2 + a.RV2 + a.RW2 + a.RZ2;
  a.R2 = a.R2indir + a.R2dir;
  a.R3dir = a.RB3;
  a.R3indir = a.RV3;
  a.R3 = a.R3indir + a.R3dir;
  a.R4dir = a.RA4 + a.RB4 + a.RC4;
  a.R4indir = a.RM4 + a.RU4 + a.RV4 + a.RW4 + a.RZ4;
  a.R4 = a.R4indir + a.R4dir;

  for (const LineRisk& r : kType2) SumLineRisk(a, r);
  for (const LineRisk& r : kType4) SumLineRisk(a, r);
}

}  // namespace ostrel
