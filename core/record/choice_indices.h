#pragma once

namespace ostrel {

// The values of the choices the program acts on, numbered as their option
// groups number the options in the catalogue, so that a group's selected index
// converts to them unchanged. Unscoped: the session holds selections as ints.

// Answers of the yes/no questions: whether an adjacent structure exists,
// whether a second power line exists.
enum YesNo : int { kYes = 0, kNo = 1 };

// Shape of a structure, the one assessed or the adjacent one.
enum StructureShape : int { kFlatRoof = 0, kGabledRoof = 1, kCylindrical = 2, kComplexShape = 3 };

// Where the ground flash density Ng comes from.
enum NgSource : int { kTypedNg = 0, kTypedTd = 1, kCountyList = 2 };

// How a service line reaches the structure. The second power line offers only
// the first two: its absence is a question of its own.
enum LineRoute : int { kOverhead = 0, kBuried = 1, kNoLine = 2 };

// The cable of a service line.
enum CableType : int { kScreened = 0, kUnscreened = 1 };

// Whether the screen resistance of a line is given.
enum ScreenResistance : int { kScreenUnknown = 0, kScreenGiven = 1 };

// Where the shield of a line is bonded.
enum ShieldContact : int { kShieldInSoil = 0, kShieldNotInSoil = 1 };

// The surge protection (SPD) of the structure. The better protection lowers
// every failure probability to PSPD.
enum SpdProtection : int {
  kNoSpd = 0,
  kSpdClassIIIorIV = 1,
  kSpdClassII = 2,
  kSpdClassI = 3,
  kBetterSpd = 4
};

}  // namespace ostrel
