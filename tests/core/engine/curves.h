#pragma once

#include <iterator>

namespace ostrel::curves {

// One linear piece [lo, hi) of a curve, evaluated in the written order.
struct Piece {
  double lo, hi, pLo, pHi;
  double At(double x) const { return (x - lo) * (pHi - pLo) / (hi - lo) + pLo; }
};

// PMS by the screening factor KMS, bottom to top; 0.0001 below, 1 from 0.4 on.
inline constexpr Piece kPmsPieces[] = {
    {0.013, 0.014, 0.0001, 0.001}, {0.014, 0.015, 0.001, 0.003}, {0.015, 0.016, 0.003, 0.005},
    {0.016, 0.021, 0.005, 0.01},   {0.021, 0.035, 0.01, 0.1},    {0.035, 0.07, 0.1, 0.5},
    {0.07, 0.15, 0.5, 0.9},        {0.15, 0.4, 0.9, 1},
};

// Failure probability by the failure current (kA); 1 below 3, 0.001 from 600 on.
inline constexpr Piece kFailurePieces[] = {
    {3, 5, 0.99, 0.95},       {5, 10, 0.95, 0.9},       {10, 20, 0.9, 0.8},
    {20, 30, 0.8, 0.6},       {30, 40, 0.6, 0.4},       {40, 50, 0.4, 0.3},
    {50, 60, 0.3, 0.2},       {60, 80, 0.2, 0.1},       {80, 100, 0.1, 0.05},
    {100, 150, 0.05, 0.02},   {150, 200, 0.02, 0.01},   {200, 300, 0.01, 0.005},
    {300, 400, 0.005, 0.002}, {400, 600, 0.002, 0.001},
};

template <std::size_t N>
double OnCurve(const Piece (&pieces)[N], double below, double above, double x) {
  if (x < pieces[0].lo) return below;
  for (const auto& p : pieces) {
    if (x >= p.lo && x < p.hi) return p.At(x);
  }
  return above;
}

inline double RefPms(double kms) {
  return OnCurve(kPmsPieces, 0.0001, 1, kms);
}
inline double RefFailure(double ia) {
  return OnCurve(kFailurePieces, 1, 0.001, ia);
}

}  // namespace ostrel::curves
