#include "core/engine/structure_probabilities.h"

#include <array>
#include <cstddef>

#include "core/record/choice_indices.h"

namespace ostrel {

namespace {

constexpr std::array<double, 9> kKms = {0.013, 0.014, 0.015, 0.016, 0.021, 0.035, 0.07, 0.15, 0.4};
constexpr std::array<double, 9> kPms = {0.0001, 0.001, 0.003, 0.005, 0.01, 0.1, 0.5, 0.9, 1};

constexpr std::array<double, 4> kUw = {1.5, 2.5, 4, 6};
constexpr double kPld[4][3] = {{0.4, 0.8, 1}, {0.2, 0.6, 0.95}, {0.04, 0.3, 0.9}, {0.02, 0.1, 0.8}};
constexpr double kPli[4][3] = {
    {0.02, 0.04, 0.15}, {0.008, 0.02, 0.06}, {0.004, 0.008, 0.03}, {0.002, 0.004, 0.02}};
// PLI of a line without a screen, by Uw.
constexpr double kPliUnscreened[4] = {1, 0.4, 0.2, 0.1};

double Lookup(const double (&table)[4][3], double Uw, double Rs, double unchanged) {
  const std::size_t column = Rs <= 1 ? 0 : (Rs <= 5 ? 1 : 2);
  for (std::size_t row = 0; row < kUw.size(); ++row) {
    if (Uw == kUw[row]) return table[row][column];
  }
  return unchanged;
}

}  // namespace

double InterpolatePMS(double KMS) {
  if (KMS >= kKms.back()) return kPms.back();
  if (KMS < kKms.front()) return kPms.front();
  for (std::size_t i = 0; i + 1 < kKms.size(); ++i) {
    if (KMS >= kKms[i] && KMS < kKms[i + 1]) {
      return (KMS - kKms[i]) * (kPms[i + 1] - kPms[i]) / (kKms[i + 1] - kKms[i]) + kPms[i];
    }
  }
  return 1;  // not a number: assume no screening
}

double LookupPLD(double Uw, double Rs, double unchanged) {
  return Lookup(kPld, Uw, Rs, unchanged);
}
double LookupPLI(double Uw, double Rs, double unchanged) {
  return Lookup(kPli, Uw, Rs, unchanged);
}

double LookupUnscreenedPLI(double Uw, double unchanged) {
  for (std::size_t row = 0; row < kUw.size(); ++row) {
    if (Uw == kUw[row]) return kPliUnscreened[row];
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
