#pragma once

// The pictures that the windows show, compiled into the program as Qt resources.

// Registers the pictures; call once, after the QApplication exists and before a
// window loads a picture. Calling it again does no harm.
void InitAssets();

namespace ostrel::assets {

// Shape sketches of the basic structure (page 1.1), 239 x 151.
inline constexpr char kShapeFlat[] = ":/shape-flat.png";          // Image3
inline constexpr char kShapeGabled[] = ":/shape-gabled.png";      // Image4
inline constexpr char kShapeCylinder[] = ":/shape-cylinder.png";  // Image2
inline constexpr char kShapeComplex[] = ":/shape-complex.png";    // Image1

// Shape sketches of the adjacent structure (page 1.2), 239 x 151.
inline constexpr char kAdjacentShapeFlat[] = ":/adjacent-shape-flat.png";          // Image6
inline constexpr char kAdjacentShapeGabled[] = ":/adjacent-shape-gabled.png";      // Image5
inline constexpr char kAdjacentShapeCylinder[] = ":/adjacent-shape-cylinder.png";  // Image7
inline constexpr char kAdjacentShapeComplex[] = ":/adjacent-shape-complex.png";    // Image8

// Plans of the collection areas, 436 x 152: the basic structure alone (page 1.1)...
inline constexpr char kAreaRectangular[] = ":/area-rectangular.png";  // Image9
inline constexpr char kAreaCylindrical[] = ":/area-cylindrical.png";  // Image16
// ...and the basic structure, the line and the adjacent structure (page 1.2).
inline constexpr char kLinesNeitherCylindrical[] = ":/lines-neither-cylindrical.png";    // Image13
inline constexpr char kLinesBasicCylindrical[] = ":/lines-basic-cylindrical.png";        // Image11
inline constexpr char kLinesAdjacentCylindrical[] = ":/lines-adjacent-cylindrical.png";  // Image15
inline constexpr char kLinesBothCylindrical[] = ":/lines-both-cylindrical.png";          // Image14

// Verdict marks, 24 x 24: red cross (Image17) and green tick (Image18).
inline constexpr char kVerdictCross[] = ":/verdict-cross.png";
inline constexpr char kVerdictTick[] = ":/verdict-tick.png";

// Title window: the picture (400 x 300) and the picture on its button (32 x 32).
inline constexpr char kTitle[] = ":/title.png";
inline constexpr char kTitleButton[] = ":/title-button.png";

// Map window: flash density classes of the Greek counties, 641 x 739.
inline constexpr char kMapGreece[] = ":/map-greece.png";

}  // namespace ostrel::assets
