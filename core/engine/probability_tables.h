#pragma once

#include <array>

namespace ostrel {

// The tables the probabilities are read from. The engine interpolates and
// looks up in them; the report prints them as they stand.

struct CurvePoint {
  double x;
  double y;
};

// PMS against KMS, interpolated linearly between the points.
inline constexpr std::array<CurvePoint, 9> kPmsCurve{{{0.013, 0.0001},
                                                      {0.014, 0.001},
                                                      {0.015, 0.003},
                                                      {0.016, 0.005},
                                                      {0.021, 0.01},
                                                      {0.035, 0.1},
                                                      {0.07, 0.5},
                                                      {0.15, 0.9},
                                                      {0.4, 1}}};

// The probability that a flash of current Ia (kA) damages a line's apparatus,
// interpolated linearly between the points.
inline constexpr std::array<CurvePoint, 15> kFailureCurve{{{3, 0.99},
                                                           {5, 0.95},
                                                           {10, 0.9},
                                                           {20, 0.8},
                                                           {30, 0.6},
                                                           {40, 0.4},
                                                           {50, 0.3},
                                                           {60, 0.2},
                                                           {80, 0.1},
                                                           {100, 0.05},
                                                           {150, 0.02},
                                                           {200, 0.01},
                                                           {300, 0.005},
                                                           {400, 0.002},
                                                           {600, 0.001}}};

// One row of PLD or PLI: by Uw (kV), for Rs ≤ 1, 1 < Rs ≤ 5 and Rs > 5 Ω/km,
// and for a line without a screen where the method reads that row.
struct UwRow {
  double Uw;
  std::array<double, 3> byRs;
  double unscreened;
};

inline constexpr std::array<UwRow, 4> kPldRows{{
    {1.5, {0.4, 0.8, 1}, 1},
    {2.5, {0.2, 0.6, 0.95}, 1},
    {4, {0.04, 0.3, 0.9}, 1},
    {6, {0.02, 0.1, 0.8}, 1},
}};

inline constexpr std::array<UwRow, 4> kPliRows{{
    {1.5, {0.02, 0.04, 0.15}, 1},
    {2.5, {0.008, 0.02, 0.06}, 0.4},
    {4, {0.004, 0.008, 0.03}, 0.2},
    {6, {0.002, 0.004, 0.02}, 0.1},
}};

}  // namespace ostrel
