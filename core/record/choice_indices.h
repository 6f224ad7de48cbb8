#pragma once

namespace ostrel {

// The indices of the choices the program acts on, as their option groups
// number them in the catalogue. Plain enums: a selection is an int.

// Answers of the yes/no groups: adjacent structure (Option30), second power
// line (Option37).
enum YesNo : int { kYes = 0, kNo = 1 };

// Shapes of a structure: Option99 (basic), Option34 (adjacent).
enum StructureShape : int { kFlatRoof = 0, kGabledRoof = 1, kCylindrical = 2, kComplexShape = 3 };

// Sources of the ground flash density: Option36.
enum NgSource : int { kTypedNg = 0, kTypedTd = 1, kCountyList = 2 };

// Types of service of a line: Option6 (line 1), Option40 (line 2, without
// kNoLine), Option44 (line 3).
enum LineType : int { kOverhead = 0, kBuried = 1, kNoLine = 2 };

// Cable of a line: Option7, Option9, Option10.
enum CableType : int { kScreened = 0, kUnscreened = 1 };

// Whether the screen resistance of a line is given: Option38, Option42, Option46.
enum ScreenResistance : int { kScreenUnknown = 0, kScreenGiven = 1 };

// Shield of a line: Option39, Option43, Option47.
enum ShieldContact : int { kShieldInSoil = 0, kShieldNotInSoil = 1 };

// The surge protection choice (Option13) that lowers every failure probability to PSPD.
inline constexpr int kBetterSpd = 4;

}  // namespace ostrel
