#include "core/engine/structure_probabilities.h"

#include <array>
#include <cstddef>

#include "core/engine/probability_tables.h"
#include "core/record/choice_indices.h"

namespace ostrel {

namespace {

double Lookup(const std::array<UwRow, 4>& table, double Uw, double Rs, double unchanged) {
  const std::size_t column = Rs <= 1 ? 0 : (Rs <= 5 ? 1 : 2);
  for (const UwRow& row : table) {
    if (Uw == row.Uw) return row.byRs[column];
  }
  return unchanged;
}

}  // namespace

double InterpolatePMS(double KMS) {
  const auto& p = kPmsCurve;
  if (KMS >= p.back().x) return p.back().y;
  if (KMS < p.front().x) return p.front().y;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (KMS >= p[i].x && KMS < p[i + 1].x) {
      return (KMS - p[i].x) * (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x) + p[i].y;
    }
  }
  return 1;  // not a number: assume no screening
}

double LookupPLD(double Uw, double Rs, double unchanged) {
  return Lookup(kPldRows, Uw, Rs, unchanged);
}
double LookupPLI(double Uw, double Rs, double unchanged) {
  return Lookup(kPliRows, Uw, Rs, unchanged);
}

double LookupUnscreenedPLI(double Uw, double unchanged) {
  for (const UwRow& row : kPliRows) {
    if (Uw == row.Uw) return row.unscreened;
  }
  return unchanged;
}

double SpdRuleApplied(double x, const Assessment& a, const Choices& c, const Method& m) {
  if (m.spd == SpdRule::kOriginal && c.spd != kBetterSpd) return x;
  return x < a.PSPD ? x : a.PSPD;
}

void ComputeStructureProbabilities(Assessment& a, const Choices& c, const Method& m) {
  a.PC = a.PSPD;
  a.ru = a.ra;  // one choice of surface serves both reduction factors

  a.PA = 1;
  const Choices::TouchAndStep& t = c.touchAndStep;
  if (!t.noMeasures) {  // it overrides the ticks kept below it
    if (t.insulation) a.PA = a.PA * 0.01;
    if (t.equipotentialization) a.PA = a.PA * 0.01;
    if (t.warningNotices) a.PA = a.PA * 0.1;
  }

  a.KMS = a.KS2 * a.KS1 * a.KS3 * a.KS4;
  a.PMS = InterpolatePMS(a.KMS);
  a.PM = SpdRuleApplied(a.PMS, a, c, m);

  struct Line {
    CableType cable;
    double Assessment::*Uw;
    double Assessment::*Rs;
    double Assessment::*PLD;
    double Assessment::*PV;
    double Assessment::*PW;
    double Assessment::*PU;
    double Assessment::*PLI;
    double Assessment::*PZ;
  };
  const Line lines[] = {
      {c.line[0].cable, &Assessment::Uw1, &Assessment::Rs1, &Assessment::PLD1, &Assessment::PV1,
       &Assessment::PW1, &Assessment::PU1, &Assessment::PLI1, &Assessment::PZ1},
      {c.line[1].cable, &Assessment::Uw2, &Assessment::Rs2, &Assessment::PLD2, &Assessment::PV2,
       &Assessment::PW2, &Assessment::PU2, &Assessment::PLI2, &Assessment::PZ2},
      {c.line[2].cable, &Assessment::Uw3, &Assessment::Rs3, &Assessment::PLD3, &Assessment::PV3,
       &Assessment::PW3, &Assessment::PU3, &Assessment::PLI3, &Assessment::PZ3},
  };
  // The unscreened row of the tables, where the method reads it so.
  const auto unscreenedRow = [&](const Line& l) {
    return m.unscreenedLine == UnscreenedLineRule::kUnscreenedRow && l.cable == kUnscreened;
  };
  for (const Line& l : lines) {
    a.*l.PLD = unscreenedRow(l) ? 1 : LookupPLD(a.*l.Uw, a.*l.Rs, a.*l.PLD);
    a.*l.PV = SpdRuleApplied(a.*l.PLD, a, c, m);
    a.*l.PW = a.*l.PV;
    a.*l.PU = a.*l.PV * a.PA;
  }
  for (const Line& l : lines) {
    a.*l.PLI = unscreenedRow(l) ? LookupUnscreenedPLI(a.*l.Uw, a.*l.PLI)
                                : LookupPLI(a.*l.Uw, a.*l.Rs, a.*l.PLI);
    a.*l.PZ = SpdRuleApplied(a.*l.PLI, a, c, m);
  }
}

}  // namespace ostrel
