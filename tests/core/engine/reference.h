/*
 * Builds every risk component and total of an Assessment with straight-line formulas, and compares
 * two records field by field for tests. Risks overwrites each risk field from the record's numbers
 * of events, probabilities and loss factors. It writes the per-line products first, then their
 * sums, then the direct and indirect parts, and then each total from its parts, so every sum reads
 * only risk fields already written in the same call.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/record/assessment.h"

namespace ostrel::reference {

// Z-type component: only near strikes beyond the line's own strikes count.
inline double Near(double NI, double NL, double P, double L) {
  // The excess is checked before multiplying, so a shortfall never gives a negative risk, and
  // equal or fewer near strikes return a positive zero. For example, NI 12, NL 4, P 0.5 and L 1
  // give 8 x 0.5 x 1 = 4.
  if (NI - NL > 0) return (NI - NL) * P * L;
  return 0;
}

// Every risk of the record from its numbers of events, probabilities and loss factors,
// written out component by component in the order of the method.
inline void Risks(Assessment& e, bool line1, bool line2, bool line3) {
  // Loss type 1.
  e.RA1 = e.ND * e.PA * e.LA1;
  e.RB1 = e.ND * e.PB * e.LB1;
  e.RC1 = e.ND * e.PC * e.LC1;
  e.RM1 = e.NM * e.PM * e.LM1;
  e.RU11 = (e.NDa + e.NL1) * e.PU1 * e.LU1;
  e.RU12 = e.NL2 * e.PU2 * e.LU1;
  e.RU13 = e.NL3 * e.PU3 * e.LU1;
  e.RU1 = e.RU11 + e.RU12 + e.RU13;
  e.RV11 = (e.NDa + e.NL1) * e.PV1 * e.LV1;
  e.RV12 = e.NL2 * e.PV2 * e.LV1;
  e.RV13 = e.NL3 * e.PV3 * e.LV1;
  e.RV1 = e.RV11 + e.RV12 + e.RV13;
  e.RW11 = (e.NDa + e.NL1) * e.PW1 * e.LW1;
  e.RW12 = e.NL2 * e.PW2 * e.LW1;
  e.RW13 = e.NL3 * e.PW3 * e.LW1;
  e.RW1 = e.RW11 + e.RW12 + e.RW13;
  e.RZ11 = Near(e.NI1, e.NL1, e.PZ1, e.LZ1);
  e.RZ12 = Near(e.NI2, e.NL2, e.PZ2, e.LZ1);
  e.RZ13 = Near(e.NI3, e.NL3, e.PZ3, e.LZ1);
  e.RZ1 = e.RZ11 + e.RZ12 + e.RZ13;

  // Loss type 2.
  e.RB2 = e.ND * e.PB * e.LB2;
  e.RC2 = e.ND * e.PC * e.LC2;
  e.RM2 = e.NM * e.PM * e.LM2;
  e.RV21 = (e.NDa + e.NL1) * e.PV1 * e.LV2;
  e.RV22 = e.NL2 * e.PV2 * e.LV2;
  e.RV23 = e.NL3 * e.PV3 * e.LV2;
  e.RV2 = e.RV21 + e.RV22 + e.RV23;
  e.RW21 = (e.NDa + e.NL1) * e.PW1 * e.LW2;
  e.RW22 = e.NL2 * e.PW2 * e.LW2;
  e.RW23 = e.NL3 * e.PW3 * e.LW2;
  e.RW2 = e.RW21 + e.RW22 + e.RW23;
  e.RZ21 = Near(e.NI1, e.NL1, e.PZ1, e.LZ2);
  e.RZ22 = Near(e.NI2, e.NL2, e.PZ2, e.LZ2);
  e.RZ23 = Near(e.NI3, e.NL3, e.PZ3, e.LZ2);
  e.RZ2 = e.RZ21 + e.RZ22 + e.RZ23;

  // Loss type 3.
  e.RB3 = e.ND * e.PB * e.LB3;
  // Loss type 3 has only the B and V components.
  e.RV31 = (e.NDa + e.NL1) * e.PV1 * e.LV3;
  e.RV32 = e.NL2 * e.PV2 * e.LV3;
  e.RV33 = e.NL3 * e.PV3 * e.LV3;
  e.RV3 = e.RV31 + e.RV32 + e.RV33;

  // Loss type 4.
  e.RA4 = e.ND * e.PA * e.LA4;
  e.RB4 = e.ND * e.PB * e.LB4;
  e.RC4 = e.ND * e.PC * e.LC4;
  e.RM4 = e.NM * e.PM * e.LM4;
  e.RU41 = (e.NDa + e.NL1) * e.PU1 * e.LU4;
  e.RU42 = e.NL2 * e.PU2 * e.LU4;
  e.RU43 = e.NL3 * e.PU3 * e.LU4;
  e.RU4 = e.RU41 + e.RU42 + e.RU43;
  e.RV41 = (e.NDa + e.NL1) * e.PV1 * e.LV4;
  e.RV42 = e.NL2 * e.PV2 * e.LV4;
  e.RV43 = e.NL3 * e.PV3 * e.LV4;
  e.RV4 = e.RV41 + e.RV42 + e.RV43;
  e.RW41 = (e.NDa + e.NL1) * e.PW1 * e.LW4;
  e.RW42 = e.NL2 * e.PW2 * e.LW4;
  e.RW43 = e.NL3 * e.PW3 * e.LW4;
  e.RW4 = e.RW41 + e.RW42 + e.RW43;
  e.RZ41 = Near(e.NI1, e.NL1, e.PZ1, e.LZ4);
  e.RZ42 = Near(e.NI2, e.NL2, e.PZ2, e.LZ4);
  e.RZ43 = Near(e.NI3, e.NL3, e.PZ3, e.LZ4);
  e.RZ4 = e.RZ41 + e.RZ42 + e.RZ43;

  // The lines' own risks, type 2 then type 4; an absent line has none.
  if (line1) {
    // A line's own B and C use ND, but its V and W use only that line's NL, without NDa. The loss
    // factor is shared by the three lines, and only the probability carries the line number.
    e.RjB21 = e.ND * e.PjB1 * e.LjB2;
    e.RjC21 = e.ND * e.PjC1 * e.LjC2;
    e.RjV21 = e.NL1 * e.PjV1 * e.LjV2;
    e.RjW21 = e.NL1 * e.PjW1 * e.LjW2;
    e.RjZ21 = Near(e.NI1, e.NL1, e.PjZ1, e.LjZ2);
  } else {
    // These fields would otherwise keep their earlier values, and the totals below read them.
    e.RjB21 = e.RjC21 = e.RjV21 = e.RjW21 = e.RjZ21 = 0;
  }
  if (line2) {
    e.RjB22 = e.ND * e.PjB2 * e.LjB2;
    e.RjC22 = e.ND * e.PjC2 * e.LjC2;
    e.RjV22 = e.NL2 * e.PjV2 * e.LjV2;
    e.RjW22 = e.NL2 * e.PjW2 * e.LjW2;
    e.RjZ22 = Near(e.NI2, e.NL2, e.PjZ2, e.LjZ2);
  } else {
    e.RjB22 = e.RjC22 = e.RjV22 = e.RjW22 = e.RjZ22 = 0;
  }
  if (line3) {
    e.RjB23 = e.ND * e.PjB3 * e.LjB2;
    e.RjC23 = e.ND * e.PjC3 * e.LjC2;
    e.RjV23 = e.NL3 * e.PjV3 * e.LjV2;
    e.RjW23 = e.NL3 * e.PjW3 * e.LjW2;
    e.RjZ23 = Near(e.NI3, e.NL3, e.PjZ3, e.LjZ2);
  } else {
    e.RjB23 = e.RjC23 = e.RjV23 = e.RjW23 = e.RjZ23 = 0;
  }
  if (line1) {
    e.RjB41 = e.ND * e.PjB1 * e.LjB4;
    e.RjC41 = e.ND * e.PjC1 * e.LjC4;
    e.RjV41 = e.NL1 * e.PjV1 * e.LjV4;
    e.RjW41 = e.NL1 * e.PjW1 * e.LjW4;
    e.RjZ41 = Near(e.NI1, e.NL1, e.PjZ1, e.LjZ4);
  } else {
    e.RjB41 = e.RjC41 = e.RjV41 = e.RjW41 = e.RjZ41 = 0;
  }
  if (line2) {
    e.RjB42 = e.ND * e.PjB2 * e.LjB4;
    e.RjC42 = e.ND * e.PjC2 * e.LjC4;
    e.RjV42 = e.NL2 * e.PjV2 * e.LjV4;
    e.RjW42 = e.NL2 * e.PjW2 * e.LjW4;
    e.RjZ42 = Near(e.NI2, e.NL2, e.PjZ2, e.LjZ4);
  } else {
    e.RjB42 = e.RjC42 = e.RjV42 = e.RjW42 = e.RjZ42 = 0;
  }
  if (line3) {
    e.RjB43 = e.ND * e.PjB3 * e.LjB4;
    e.RjC43 = e.ND * e.PjC3 * e.LjC4;
    e.RjV43 = e.NL3 * e.PjV3 * e.LjV4;
    e.RjW43 = e.NL3 * e.PjW3 * e.LjW4;
    e.RjZ43 = Near(e.NI3, e.NL3, e.PjZ3, e.LjZ4);
  } else {
    e.RjB43 = e.RjC43 = e.RjV43 = e.RjW43 = e.RjZ43 = 0;
  }

  // Totals.
  e.R1dir = e.RA1 + e.RB1 + e.RC1;
  e.R1indir = e.RM1 + e.RU1 + e.RV1 + e.RW1 + e.RZ1;
  // Each total adds its indirect and direct parts, each summed on its own. This grouping can round
  // differently from adding all components in a row, so a record compared exactly against this one
  // has to group the same way.
  e.R1 = e.R1indir + e.R1dir;
  e.R2dir = e.RB2 + e.RC2;
  e.R2indir = e.RM2 + e.RV2 + e.RW2 + e.RZ2;
  e.R2 = e.R2indir + e.R2dir;
  e.R3dir = e.RB3;
  e.R3indir = e.RV3;
  e.R3 = e.R3indir + e.R3dir;
  e.R4dir = e.RA4 + e.RB4 + e.RC4;
  e.R4indir = e.RM4 + e.RU4 + e.RV4 + e.RW4 + e.RZ4;
  e.R4 = e.R4indir + e.R4dir;

  // A line's own risk splits differently from the structure's: V and W, from flashes to the line,
  // form the direct part, and B, C and Z form the indirect part.
  e.Rj21dir = e.RjV21 + e.RjW21;
  e.Rj21indir = e.RjB21 + e.RjC21 + e.RjZ21;
  e.Rj21 = e.Rj21indir + e.Rj21dir;
  e.Rj22dir = e.RjV22 + e.RjW22;
  e.Rj22indir = e.RjB22 + e.RjC22 + e.RjZ22;
  e.Rj22 = e.Rj22indir + e.Rj22dir;
  e.Rj23dir = e.RjV23 + e.RjW23;
  e.Rj23indir = e.RjB23 + e.RjC23 + e.RjZ23;
  e.Rj23 = e.Rj23indir + e.Rj23dir;
  e.Rj41dir = e.RjV41 + e.RjW41;
  e.Rj41indir = e.RjB41 + e.RjC41 + e.RjZ41;
  e.Rj41 = e.Rj41indir + e.Rj41dir;
  e.Rj42dir = e.RjV42 + e.RjW42;
  e.Rj42indir = e.RjB42 + e.RjC42 + e.RjZ42;
  e.Rj42 = e.Rj42indir + e.Rj42dir;
  e.Rj43dir = e.RjV43 + e.RjW43;
  e.Rj43indir = e.RjB43 + e.RjC43 + e.RjZ43;
  e.Rj43 = e.Rj43indir + e.Rj43dir;
}

// Every field of the two records, bit for bit; a stray write anywhere shows too.
inline void ExpectSameRecord(const Assessment& actual, const Assessment& expected) {
  // std::visit dereferences each member pointer with its own type, so each field is compared with
  // that type's ==, and doubles must match exactly. EXPECT_EQ is non-fatal, so every differing
  // field is reported by name in one run.
  for (const auto& f : AssessmentFields()) {
    std::visit([&](auto m) { EXPECT_EQ(actual.*m, expected.*m) << "field " << f.name; }, f.member);
  }
}

}  // namespace ostrel::reference
