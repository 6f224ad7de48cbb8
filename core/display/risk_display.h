#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// What the two risk pages write into the record, and the tables that tie each
// displayed value to its controls, so that the windows only build labels and
// copy texts.

using RiskMember = double Assessment::*;
using ExponentMember = std::int16_t Assessment::*;

// Tolerable values; R4 and every R'4 are judged against the chosen Rt4.
inline constexpr double kTolerableR1 = 0.00001;
inline constexpr double kTolerableR2 = 0.001;
inline constexpr double kTolerableR3 = 0.001;
inline constexpr double kTolerableLineR2 = 0.001;

struct Rgb {
  int red;
  int green;
  int blue;
};
inline constexpr Rgb kExceedsColour{255, 0, 0};
inline constexpr Rgb kWithinColour{0, 192, 0};

inline constexpr std::string_view kStructureProtected = "The structure is protected.";
inline constexpr std::string_view kMoreProtectionRequired =
    "More protection measures are required.";

// One component of page 7.2; its position in the table is the index i of
// Label20 (caption), Label35 (mantissa), Label36 ("E") and Label37 (exponent).
struct StructureComponentRow {
  std::string_view caption;
  RiskMember value;
  RiskMember mantissa;
  ExponentMember exponent;
};

// One computed cell of the summary table of page 7.2: box j of Text12
// (mantissa), Text13 ("E") and Text14 (exponent).
struct SummaryCellRow {
  int box;
  std::string_view name;
  RiskMember value;
  RiskMember mantissa;
  ExponentMember exponent;
};

// A tolerable cell of the summary table that shows fixed texts.
struct FixedTolerableCell {
  int box;
  std::string_view mantissaText;
  std::string_view exponentText;
};

// One component of page 7.3, with its Label50 and Label48 indices.
struct LineComponentRow {
  std::string_view caption;
  int line;  // 1, 2 or 3
  RiskMember value;
  RiskMember mantissa;
  ExponentMember exponent;
  int mantissaLabel;
  int letterLabel;
  int exponentLabel;
  int captionLabel;
};

// One sum or total of page 7.3, with its Text20 indices. For a total,
// `verdict` is its index in ServiceVerdicts::exceeds, else -1.
struct LineSumRow {
  std::string_view name;
  int line;
  RiskMember value;
  RiskMember mantissa;
  ExponentMember exponent;
  int mantissaBox;
  int letterBox;
  int exponentBox;
  int verdict;
};

// The Text20 boxes of the tolerable cells of one line: R'2 shows the fixed
// "1" E "-3", R'4 shows Rt4.
struct LineTolerableCells {
  int line;
  int r2MantissaBox;
  int r2LetterBox;
  int r2ExponentBox;
  int r4MantissaBox;
  int r4LetterBox;
  int r4ExponentBox;
};

#define OSTREL_PAIR(name) &Assessment::name, &Assessment::name##_b, &Assessment::name##_p

// In page order, which is also the order of display.
inline constexpr std::array<StructureComponentRow, 24> kStructureComponents{{
    {"RA1:", OSTREL_PAIR(RA1)}, {"RB1:", OSTREL_PAIR(RB1)}, {"RC1:", OSTREL_PAIR(RC1)},
    {"RM1:", OSTREL_PAIR(RM1)}, {"RU1:", OSTREL_PAIR(RU1)}, {"RV1:", OSTREL_PAIR(RV1)},
    {"RW1:", OSTREL_PAIR(RW1)}, {"RZ1:", OSTREL_PAIR(RZ1)}, {"RB2:", OSTREL_PAIR(RB2)},
    {"RC2:", OSTREL_PAIR(RC2)}, {"RM2:", OSTREL_PAIR(RM2)}, {"RV2:", OSTREL_PAIR(RV2)},
    {"RW2:", OSTREL_PAIR(RW2)}, {"RZ2:", OSTREL_PAIR(RZ2)}, {"RB3:", OSTREL_PAIR(RB3)},
    {"RV3:", OSTREL_PAIR(RV3)}, {"RA4:", OSTREL_PAIR(RA4)}, {"RB4:", OSTREL_PAIR(RB4)},
    {"RC4:", OSTREL_PAIR(RC4)}, {"RM4:", OSTREL_PAIR(RM4)}, {"RU4:", OSTREL_PAIR(RU4)},
    {"RV4:", OSTREL_PAIR(RV4)}, {"RW4:", OSTREL_PAIR(RW4)}, {"RZ4:", OSTREL_PAIR(RZ4)},
}};

// Direct sums (boxes 0-3), indirect sums (4-7), totals of loss type 1-4 (8-11);
// the total of loss type k is in box k + 7.
inline constexpr std::array<SummaryCellRow, 12> kSummaryCells{{
    {0, "R1dir", OSTREL_PAIR(R1dir)},
    {1, "R2dir", OSTREL_PAIR(R2dir)},
    {2, "R3dir", OSTREL_PAIR(R3dir)},
    {3, "R4dir", OSTREL_PAIR(R4dir)},
    {4, "R1indir", OSTREL_PAIR(R1indir)},
    {5, "R2indir", OSTREL_PAIR(R2indir)},
    {6, "R3indir", OSTREL_PAIR(R3indir)},
    {7, "R4indir", OSTREL_PAIR(R4indir)},
    {8, "R1", OSTREL_PAIR(R1)},
    {9, "R2", OSTREL_PAIR(R2)},
    {10, "R3", OSTREL_PAIR(R3)},
    {11, "R4", OSTREL_PAIR(R4)},
}};

// Tolerable cells of loss types 1-3; box 15 shows the display form of Rt4.
inline constexpr std::array<FixedTolerableCell, 3> kFixedTolerableCells{{
    {12, "1", "-5"},
    {13, "1", "-3"},
    {14, "1", "-3"},
}};
inline constexpr int kRt4SummaryBox = 15;

// Line by line, within a line B2, B4, C2, C4, V2, V4, W2, W4, Z2, Z4: the order of display.
inline constexpr std::array<LineComponentRow, 30> kLineComponents{{
    {"R'B2(1):", 1, OSTREL_PAIR(RjB21), 0, 10, 20, 0},
    {"R'B4(1):", 1, OSTREL_PAIR(RjB41), 1, 11, 21, 5},
    {"R'C2(1):", 1, OSTREL_PAIR(RjC21), 2, 12, 22, 1},
    {"R'C4(1):", 1, OSTREL_PAIR(RjC41), 3, 13, 23, 6},
    {"R'V2(1):", 1, OSTREL_PAIR(RjV21), 4, 14, 24, 2},
    {"R'V4(1):", 1, OSTREL_PAIR(RjV41), 5, 15, 25, 7},
    {"R'W2(1):", 1, OSTREL_PAIR(RjW21), 6, 16, 26, 3},
    {"R'W4(1):", 1, OSTREL_PAIR(RjW41), 7, 17, 27, 8},
    {"R'Z2(1):", 1, OSTREL_PAIR(RjZ21), 8, 18, 28, 4},
    {"R'Z4(1):", 1, OSTREL_PAIR(RjZ41), 9, 19, 29, 9},
    {"R'B2(2):", 2, OSTREL_PAIR(RjB22), 30, 50, 70, 10},
    {"R'B4(2):", 2, OSTREL_PAIR(RjB42), 31, 51, 71, 15},
    {"R'C2(2):", 2, OSTREL_PAIR(RjC22), 32, 52, 72, 11},
    {"R'C4(2):", 2, OSTREL_PAIR(RjC42), 33, 53, 73, 16},
    {"R'V2(2):", 2, OSTREL_PAIR(RjV22), 34, 54, 74, 12},
    {"R'V4(2):", 2, OSTREL_PAIR(RjV42), 35, 55, 75, 17},
    {"R'W2(2):", 2, OSTREL_PAIR(RjW22), 36, 56, 76, 13},
    {"R'W4(2):", 2, OSTREL_PAIR(RjW42), 37, 57, 77, 18},
    {"R'Z2(2):", 2, OSTREL_PAIR(RjZ22), 38, 58, 78, 14},
    {"R'Z4(2):", 2, OSTREL_PAIR(RjZ42), 39, 59, 79, 19},
    {"R'B2(3):", 3, OSTREL_PAIR(RjB23), 40, 60, 80, 20},
    {"R'B4(3):", 3, OSTREL_PAIR(RjB43), 41, 61, 81, 25},
    {"R'C2(3):", 3, OSTREL_PAIR(RjC23), 42, 62, 82, 21},
    {"R'C4(3):", 3, OSTREL_PAIR(RjC43), 43, 63, 83, 26},
    {"R'V2(3):", 3, OSTREL_PAIR(RjV23), 44, 64, 84, 22},
    {"R'V4(3):", 3, OSTREL_PAIR(RjV43), 45, 65, 85, 27},
    {"R'W2(3):", 3, OSTREL_PAIR(RjW23), 46, 66, 86, 23},
    {"R'W4(3):", 3, OSTREL_PAIR(RjW43), 47, 67, 87, 28},
    {"R'Z2(3):", 3, OSTREL_PAIR(RjZ23), 48, 68, 88, 24},
    {"R'Z4(3):", 3, OSTREL_PAIR(RjZ43), 49, 69, 89, 29},
}};

// Line by line, within a line R'2 direct, R'4 direct, R'2 indirect, R'4 indirect,
// R'2 total, R'4 total: the order of display. The totals come in verdict order.
inline constexpr std::array<LineSumRow, 18> kLineSums{{
    {"Rj21dir", 1, OSTREL_PAIR(Rj21dir), 0, 1, 2, -1},
    {"Rj41dir", 1, OSTREL_PAIR(Rj41dir), 6, 13, 20, -1},
    {"Rj21indir", 1, OSTREL_PAIR(Rj21indir), 3, 10, 17, -1},
    {"Rj41indir", 1, OSTREL_PAIR(Rj41indir), 7, 14, 21, -1},
    {"Rj21", 1, OSTREL_PAIR(Rj21), 4, 11, 18, 0},
    {"Rj41", 1, OSTREL_PAIR(Rj41), 8, 15, 22, 1},
    {"Rj22dir", 2, OSTREL_PAIR(Rj22dir), 24, 32, 40, -1},
    {"Rj42dir", 2, OSTREL_PAIR(Rj42dir), 28, 36, 44, -1},
    {"Rj22indir", 2, OSTREL_PAIR(Rj22indir), 25, 33, 41, -1},
    {"Rj42indir", 2, OSTREL_PAIR(Rj42indir), 29, 37, 45, -1},
    {"Rj22", 2, OSTREL_PAIR(Rj22), 26, 34, 42, 2},
    {"Rj42", 2, OSTREL_PAIR(Rj42), 30, 38, 46, 3},
    {"Rj23dir", 3, OSTREL_PAIR(Rj23dir), 48, 56, 64, -1},
    {"Rj43dir", 3, OSTREL_PAIR(Rj43dir), 52, 60, 68, -1},
    {"Rj23indir", 3, OSTREL_PAIR(Rj23indir), 49, 57, 65, -1},
    {"Rj43indir", 3, OSTREL_PAIR(Rj43indir), 53, 61, 69, -1},
    {"Rj23", 3, OSTREL_PAIR(Rj23), 50, 58, 66, 4},
    {"Rj43", 3, OSTREL_PAIR(Rj43), 54, 62, 70, 5},
}};

#undef OSTREL_PAIR

inline constexpr std::array<LineTolerableCells, 3> kLineTolerableCells{{
    {1, 5, 12, 19, 9, 16, 23},
    {2, 27, 35, 43, 31, 39, 47},
    {3, 51, 59, 67, 55, 63, 71},
}};
inline constexpr std::string_view kLineR2TolerableMantissa = "1";
inline constexpr std::string_view kLineR2TolerableExponent = "-3";

// The display step of one risk: the mantissa field receives the value, then is split.
void DisplayValue(double value, double& mantissa, std::int16_t& exponent);

// True when a risk must be shown as too high.
bool Exceeds(double risk, double tolerable);

struct StructureVerdicts {
  std::array<bool, 4> exceeds{};  // loss types 1 to 4
};

// Loss types 1-3 and 4 against Rt4: what page 7.2 writes into the record, i.e. the
// display pairs of components, sums, totals and Rt4, and First..Fourth and All.
StructureVerdicts ShowStructureRisksRecord(Assessment& a);

struct ServiceVerdicts {
  std::array<bool, 6> exceeds{};  // Rj21, Rj41, Rj22, Rj42, Rj23, Rj43
};

// What page 7.3 writes into the record: All2 and the display pairs of the line
// components, sums and totals. Rt4_b and Rt4_p are read as the structure page left them.
ServiceVerdicts ShowServiceRisksRecord(Assessment& a);

// The three line frames of page 7.3 (power line 1, power line 2,
// telecommunication line): visible frames stack from the first top down, in line
// order, without gaps.
inline constexpr int kFirstLineFrameTop = 480;  // twips
inline constexpr int kLineFramePitch = 2400;    // twips

struct LineFrame {
  bool visible;
  int top;  // twips
};

std::array<LineFrame, 3> LineFrameLayout(const Choices& c);

}  // namespace ostrel
